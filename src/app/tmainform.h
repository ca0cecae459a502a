#pragma once
#include <QMainWindow>

class AppWindows;
class TColorMemo;

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(AppWindows &windows);
    TColorMemo *ColorMemo1;

private:
    AppWindows &m_windows;
};
