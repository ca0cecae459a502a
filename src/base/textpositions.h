#pragma once
// Positions as the program counts them: a line break is two characters (CR LF).
// A QTextDocument counts it as one; these functions convert between the two.
#include <QString>

class QTextDocument;

class TextPositions
{
public:
    // Document position of a CR LF position; one inside a CR LF pair is the end of its line.
    static int toDocument(const QTextDocument *doc, int crlfPos);
    static int toCrlf(const QTextDocument *doc, int docPos);
    // Length of the whole text in CR LF counting.
    static int crlfLength(const QTextDocument *doc);

    // The document's text with CR LF line breaks, taken raw so no-break spaces survive.
    static QString crlfText(const QTextDocument *doc);
    // Text with CR LF, LF or CR line breaks turned into the editor's single '\n'.
    static QString toEditorText(const QString &text);
    // Text with '\n' (or U+2029) line breaks turned into CR LF.
    static QString toCrlfText(const QString &text);
};
