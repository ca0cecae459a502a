#include "tags/thakutiedot.h"

THakutiedot::THakutiedot(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("THakutiedot"));
    setWindowTitle(QStringLiteral("Hakutietojen lisäys"));
}
