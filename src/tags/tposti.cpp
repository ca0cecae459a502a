#include "tags/tposti.h"

TPosti::TPosti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TPosti"));
    setWindowTitle(QStringLiteral("Sähköpostin lisäys"));
}
