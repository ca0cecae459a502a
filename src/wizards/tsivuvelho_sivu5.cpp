#include "wizards/tsivuvelho_sivu5.h"

TSivuvelho_sivu5::TSivuvelho_sivu5(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu5"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen: Linkit"));
}
