#include "wizards/tsivuvelho_sivu2.h"

TSivuvelho_sivu2::TSivuvelho_sivu2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu2"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen: Sivut"));
}
