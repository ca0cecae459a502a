#include "settings/tasetukset.h"

TAsetukset::TAsetukset(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAsetukset"));
    setWindowTitle(QStringLiteral("Asetukset"));
}
