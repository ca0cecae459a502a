/*
 * Serves each prompt from the front of a queue of answers. Every question is first recorded in
 * m_asked. take then removes the next answer, but only if it is of the same kind; otherwise the
 * running test is marked failed and the prompt acts as cancelled. A dialog answer with accept
 * false is consumed and makes the call return false. An accepted answer writes its value, font,
 * colour or printer setup back through the caller's references.
 */
#include "scriptedprompts.h"

#include <QTest>

ScriptedPrompts &ScriptedPrompts::printToPdf(const QString &pdfPath)
{
    Answer a{Kind::Print};
    // The path is captured by value because the function runs later, when print takes this answer.
    a.setupPrinter = [pdfPath](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdfPath);
    };
    m_queue.push_back(a);
    return *this;
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    for (const Asked &a : m_asked)
        if (a.kind == Kind::Message)
            out << a.text;
    return out;
}

bool ScriptedPrompts::take(Kind kind, const QString &what, Answer &out)
{
    // Order matters: an answer of another kind at the front fails the test, even if a matching
    // answer waits further back.
    if (m_queue.empty() || m_queue.front().kind != kind) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: ") + what), __FILE__, __LINE__);
        // qFail only records the failure; the caller still gets false and carries on.
        return false;
    }
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

Prompts::Button ScriptedPrompts::message(QWidget *, const QString &text, const QString &caption,
                                         Icon icon, Buttons buttons)
{
    Asked q{Kind::Message, text, caption, icon, buttons};
    m_asked << q;
    // whileAsking sees the question before its answer is taken, while the caller waits on the
    // message box.
    if (whileAsking)
        whileAsking(q);
    Answer a;
    // With no answer, the box closes as Cancel if Cancel was offered, and as Ok otherwise.
    if (!take(Kind::Message, text, a))
        return (buttons & Cancel) ? Cancel : Ok;
    return a.button;
}

bool ScriptedPrompts::fileDialog(Kind kind, FileDialog &dialog)
{
    Asked q{kind, dialog.caption};
    // The whole dialog description is kept, so a test can check what the program passed in.
    q.file = dialog;
    m_asked << q;
    Answer a;
    if (!take(kind, QStringLiteral("file dialog ") + dialog.caption, a) || !a.accept)
        return false;
    // Only the file name is written back into the caller's dialog.
    dialog.fileName = a.value;
    return true;
}

bool ScriptedPrompts::openFile(QWidget *, FileDialog &dialog)
{
    return fileDialog(Kind::OpenFile, dialog);
}

bool ScriptedPrompts::saveFile(QWidget *, FileDialog &dialog)
{
    return fileDialog(Kind::SaveFile, dialog);
}

bool ScriptedPrompts::openPicture(QWidget *, FileDialog &dialog)
{
    return fileDialog(Kind::OpenPicture, dialog);
}

bool ScriptedPrompts::folder(QWidget *, const QString &caption, QString &path)
{
    m_asked << Asked{Kind::Folder, caption};
    Answer a;
    if (!take(Kind::Folder, QStringLiteral("folder ") + caption, a) || !a.accept)
        return false;
    path = a.value;
    return true;
}

bool ScriptedPrompts::font(QWidget *, QFont &font, QColor &colour)
{
    m_asked << Asked{Kind::Font, font.family()};
    Answer a;
    if (!take(Kind::Font, QStringLiteral("font"), a) || !a.accept)
        return false;
    font = a.font;
    colour = a.colour;
    return true;
}

bool ScriptedPrompts::colour(QWidget *, QColor &colour)
{
    m_asked << Asked{Kind::Colour, colour.name()};
    Answer a;
    if (!take(Kind::Colour, QStringLiteral("colour"), a) || !a.accept)
        return false;
    colour = a.colour;
    return true;
}

bool ScriptedPrompts::print(QWidget *, QPrinter &printer)
{
    m_asked << Asked{Kind::Print};
    Answer a;
    if (!take(Kind::Print, QStringLiteral("print"), a) || !a.accept)
        return false;
    // Without a setup function the printer stays as the program prepared it.
    if (a.setupPrinter)
        a.setupPrinter(printer);
    return true;
}

bool ScriptedPrompts::printerSetup(QWidget *, QPrinter &)
{
    m_asked << Asked{Kind::PrinterSetup};
    Answer a;
    // The printer is never touched; the call only reports acceptance.
    return take(Kind::PrinterSetup, QStringLiteral("printer setup"), a) && a.accept;
}

bool ScriptedPrompts::input(QWidget *, const QString &caption, const QString &label,
                            QString &value)
{
    m_asked << Asked{Kind::Input, caption, label};
    Answer a;
    if (!take(Kind::Input, QStringLiteral("input ") + caption, a) || !a.accept)
        return false;
    value = a.value;
    return true;
}
