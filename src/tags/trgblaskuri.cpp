#include "tags/trgblaskuri.h"

TRGBlaskuri::TRGBlaskuri(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TRGBlaskuri"));
    setWindowTitle(QStringLiteral("RGB-laskuri"));
}
