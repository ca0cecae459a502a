#include "preview/tesikatselu1.h"

TEsikatselu1::TEsikatselu1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TEsikatselu1"));
    setWindowTitle(QStringLiteral("Avattavan tiedoston esikatselu"));
}
