#include "wizards/tsivuvelho_sivu4.h"

TSivuvelho_sivu4::TSivuvelho_sivu4(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu4"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen: Kuvat & teksti"));
}
