#pragma once
#include <QWidget>

class AppWindows;
class QListWidget;
class QTabWidget;

// The project window. Its "Dokumentit" page lists the open documents, one row per slot.
class TProjekti : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekti(AppWindows &windows);

    QTabWidget *PageControl1;
    QListWidget *ListBox4;

private:
    AppWindows &m_windows;
};
