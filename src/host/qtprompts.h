/*
 * Declares the Prompts implementation that shows real Qt dialogs modally over the given parent.
 * Each override returns the user's answer and fills its in-out arguments. The one piece of state,
 * the folder of the last chosen file, carries over between the open, save and picture dialogs.
 */
#pragma once
#include "host/prompts.h"

// Shows the real Qt dialogs.
class QtPrompts : public Prompts
{
public:
    Button message(QWidget *parent, const QString &text, const QString &caption, Icon icon,
                   Buttons buttons) override;
    bool openFile(QWidget *parent, FileDialog &dialog) override;
    bool saveFile(QWidget *parent, FileDialog &dialog) override;
    bool openPicture(QWidget *parent, FileDialog &dialog) override;
    bool folder(QWidget *parent, const QString &caption, QString &path) override;
    bool font(QWidget *parent, QFont &font, QColor &colour) override;
    bool colour(QWidget *parent, QColor &colour) override;
    bool print(QWidget *parent, QPrinter &printer) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;
    bool input(QWidget *parent, const QString &caption, const QString &label,
               QString &value) override;

private:
    // The folder of the file last chosen in a file dialog.
    QString m_lastFolder;
};
