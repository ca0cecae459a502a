#include "wizards/tsivuvelho.h"

TSivuvelho::TSivuvelho(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSivuvelho"));
    setWindowTitle(QStringLiteral("Sivuvelho"));
}
