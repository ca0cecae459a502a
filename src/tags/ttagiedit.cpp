#include "tags/ttagiedit.h"

TTagiedit::TTagiedit(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TTagiedit"));
    setWindowTitle(QStringLiteral("Tagieditori"));
}
