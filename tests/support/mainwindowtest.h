/*
 * Helpers shared by the main-window tests: finding the main form and its actions by object name,
 * typing into the editor, and reading or writing test files.
 */
#pragma once
// Helpers for tests that drive the main window.
#include "app/tmainform.h"
#include "appfixture.h"
#include "editor/tcolormemo.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTest>

inline TMainForm *mainForm(AppFixture &f)
{
    return f.windows->MainForm;
}

inline QAction *actionNamed(TMainForm *w, const char *name)
{
    // Finds an action by object name and returns null when none matches.
    return w->findChild<QAction *>(QLatin1String(name));
}

// Types text key by key; letters outside ASCII go as key events that carry their text.
inline void typeInEditor(TMainForm *w, const QString &text)
{
    w->ColorMemo1->setFocus();
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(w->ColorMemo1, ch.toLatin1());
        } else {
            // The key code cannot express the character, so the event carries it as text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w->ColorMemo1, &press);
            QApplication::sendEvent(w->ColorMemo1, &release);
        }
    }
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A marker instead of empty bytes, so a missing file does not compare equal to an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
