#include "wizards/ttaulukkovelho.h"

TTaulukkovelho::TTaulukkovelho(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TTaulukkovelho"));
    setWindowTitle(QStringLiteral("Taulukon luominen sivulle"));
}
