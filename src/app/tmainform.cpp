#include "app/tmainform.h"

#include "app/appwindows.h"
#include "editor/tcolormemo.h"

TMainForm::TMainForm(AppWindows &windows)
    : m_windows(windows)
{
    setObjectName(QStringLiteral("MainForm"));
    ColorMemo1 = new TColorMemo(this);
    ColorMemo1->setObjectName(QStringLiteral("ColorMemo1"));
    setCentralWidget(ColorMemo1);
}
