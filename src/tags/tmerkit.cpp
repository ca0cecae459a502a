#include "tags/tmerkit.h"

TMerkit::TMerkit(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TMerkit"));
    setWindowTitle(QStringLiteral(""));
}
