#include "tags/tvarit.h"

TVarit::TVarit(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TVarit"));
    setWindowTitle(QStringLiteral(""));
}
