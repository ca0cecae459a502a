#include "wizards/tsivuvelho_sivu1.h"

TSivuvelho_sivu1::TSivuvelho_sivu1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu1"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen : Kehykset"));
}
