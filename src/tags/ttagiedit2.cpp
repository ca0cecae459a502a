#include "tags/ttagiedit2.h"

TTagiedit2::TTagiedit2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TTagiedit2"));
    setWindowTitle(QStringLiteral("Tagieditori"));
}
