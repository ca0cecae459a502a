#pragma once
// A Prompts that answers from a queue and records every question.
// A question with no queued answer fails the running test.
#include "host/prompts.h"

#include <QList>
#include <QPrinter>
#include <deque>
#include <functional>
#include <variant>

class ScriptedPrompts : public Prompts
{
public:
    enum class Kind { Message, OpenFile, SaveFile, OpenPicture, Folder, Font, Colour, Print,
                      PrinterSetup, Input };

    struct Asked {
        Kind kind;
        QString text;       // message text, or dialog caption
        QString caption;    // message caption, or input label
        Icon icon = Icon::None;
        Buttons buttons = 0;
        FileDialog file;    // file dialogs: what the dialog was given
    };

    // One queued answer: the expected kind and what to answer.
    struct Answer {
        Kind kind;
        Button button = Ok;                 // Message
        bool accept = true;                 // dialogs: false cancels
        QString value;                      // file name, folder, input text
        QFont font;
        QColor colour;
        std::function<void(QPrinter &)> setupPrinter; // Print: e.g. set a PDF output file
    };

    // Queue helpers.
    ScriptedPrompts &answer(Button b) { m_queue.push_back({Kind::Message, b}); return *this; }
    ScriptedPrompts &openFile(const QString &path) { return push(Kind::OpenFile, path); }
    ScriptedPrompts &saveFile(const QString &path) { return push(Kind::SaveFile, path); }
    ScriptedPrompts &openPicture(const QString &path) { return push(Kind::OpenPicture, path); }
    ScriptedPrompts &folder(const QString &path) { return push(Kind::Folder, path); }
    ScriptedPrompts &input(const QString &text) { return push(Kind::Input, text); }
    ScriptedPrompts &cancel(Kind kind) { m_queue.push_back({kind, Cancel, false}); return *this; }
    ScriptedPrompts &font(const QFont &f, const QColor &c)
    {
        Answer a{Kind::Font};
        a.font = f;
        a.colour = c;
        m_queue.push_back(a);
        return *this;
    }
    ScriptedPrompts &colour(const QColor &c)
    {
        Answer a{Kind::Colour};
        a.colour = c;
        m_queue.push_back(a);
        return *this;
    }
    // Print into a PDF file.
    ScriptedPrompts &printToPdf(const QString &pdfPath);
    ScriptedPrompts &printerSetup() { m_queue.push_back({Kind::PrinterSetup}); return *this; }

    // Runs as each message box is asked, before its answer: what the user sees meanwhile.
    std::function<void(const Asked &)> whileAsking;

    const QList<Asked> &asked() const { return m_asked; }
    QStringList messages() const;       // the texts of the message boxes asked so far
    int pending() const { return int(m_queue.size()); }
    void clear() { m_queue.clear(); m_asked.clear(); }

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
    ScriptedPrompts &push(Kind k, const QString &v)
    {
        Answer a{k};
        a.value = v;
        m_queue.push_back(a);
        return *this;
    }
    // Takes the next answer; fails the test when none of that kind is queued.
    bool take(Kind kind, const QString &what, Answer &out);
    bool fileDialog(Kind kind, FileDialog &dialog);

    std::deque<Answer> m_queue;
    QList<Asked> m_asked;
};
