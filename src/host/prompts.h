#pragma once
// Every modal question and common dialog of the program goes through this one interface,
// so tests can answer them from a script.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;
class QPrinter;

class Prompts
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
    using Buttons = int;

    struct FileDialog {
        QString caption;
        QStringList filters;        // "HTML-dokumentit (*.htm)", ...
        int filterIndex = 0;        // chosen filter, read back after the dialog
        QString fileName;           // starting name; the chosen one afterwards
        QString defaultSuffix;      // without the dot, completed when the user types none
        QString directory;
    };

    virtual ~Prompts() = default;

    // A message box; returns the pressed button.
    virtual Button message(QWidget *parent, const QString &text, const QString &caption,
                           Icon icon, Buttons buttons) = 0;
    // Open and save file dialogs: true when the user chose a file (dialog.fileName holds it).
    virtual bool openFile(QWidget *parent, FileDialog &dialog) = 0;
    virtual bool saveFile(QWidget *parent, FileDialog &dialog) = 0;
    // A picture chooser with a preview.
    virtual bool openPicture(QWidget *parent, FileDialog &dialog) = 0;
    virtual bool folder(QWidget *parent, const QString &caption, QString &path) = 0;
    // Font with its colour, as the old font dialogs offered.
    virtual bool font(QWidget *parent, QFont &font, QColor &colour) = 0;
    virtual bool colour(QWidget *parent, QColor &colour) = 0;
    virtual bool print(QWidget *parent, QPrinter &printer) = 0;
    virtual bool printerSetup(QWidget *parent, QPrinter &printer) = 0;
    virtual bool input(QWidget *parent, const QString &caption, const QString &label,
                       QString &value) = 0;

    // Convenience wrappers for the common shapes.
    void error(QWidget *parent, const QString &text)
    {
        message(parent, text, QString(), Icon::Error, Ok);
    }
    void info(QWidget *parent, const QString &text, const QString &caption = QString())
    {
        message(parent, text, caption, Icon::Information, Ok);
    }
};
