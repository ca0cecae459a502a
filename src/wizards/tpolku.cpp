#include "wizards/tpolku.h"

TPolku::TPolku(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TPolku"));
    setWindowTitle(QStringLiteral("Polku"));
}
