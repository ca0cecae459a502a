#include "project/tinfoform.h"

TInfoform::TInfoform(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TInfoform"));
    setWindowTitle(QStringLiteral("Päivitetään tietoja, odota hetki..."));
}
