#include "project/tprojekti.h"

#include "app/appwindows.h"
#include "controls/named.h"

#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

TProjekti::TProjekti(AppWindows &windows)
    : QWidget(nullptr, Qt::Tool | Qt::WindowCloseButtonHint)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TProjekti"));
    setWindowTitle(QStringLiteral("Projekti"));
    resize(184, 302);
    setMinimumSize(141, 200);
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    ListBox4 = named(new QListWidget(this), "ListBox4");
    ListBox4->setToolTip(QStringLiteral("Tiedostot"));
    ListBox4->setStatusTip(
        QStringLiteral("Kaikki tällähetkellä avatut tiedostot, valitse hiiren tuplapainalluksella"));
    ListBox4->addItem(QStringLiteral("Nimetön"));
    for (int i = 1; i < 100; ++i)
        ListBox4->addItem(QString());
    PageControl1->addTab(ListBox4, QStringLiteral("Dokumentit"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
}
