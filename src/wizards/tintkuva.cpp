#include "wizards/tintkuva.h"

Tintkuva::Tintkuva(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tintkuva"));
    setWindowTitle(QStringLiteral("Kuvakartoitin"));
}
