#include "wizards/tsivuvelho_sivu3.h"

TSivuvelho_sivu3::TSivuvelho_sivu3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu3"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen : Fontit ja värit"));
}
