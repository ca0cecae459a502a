#pragma once
// The HTML table that the table wizard builds from its values.
#include <QColor>
#include <QString>

struct TableValues {
    enum class Align { Left, Center, Right };

    int columns = 2;                    // 1 to 20
    int rows = 2;                       // 1 to 30
    int border = 1;                     // 0 to 5
    Align align = Align::Center;
    QString title = QStringLiteral("Zentrel light taulukko");
    QString cellText = QStringLiteral("Solu");
    bool numbered = true;               // ":" and the column number after the cell text
    QString fontFace = QStringLiteral("MS Sans Serif");
    QString fontSize = QStringLiteral("2");     // the FONT SIZE value, see fontSize()
    QColor fontColour = Qt::black;
    QColor background = Qt::white;
    QColor borderCentre = QColor(0xC0, 0xC0, 0xC0);
    QColor borderLight = Qt::white;
    QColor borderDark = QColor(0x80, 0x80, 0x80);
};

class TableGenerator
{
public:
    // The caret goes this many characters back from the end of the table (CR LF counts
    // two): onto the last row's "</TR>" line, after its first two blanks.
    static constexpr int CaretBack = 20;

    // The table text, every line ending in CR LF.
    static QString build(const TableValues &values);
    // The FONT SIZE value for a point size as the page wizard shows it: a quarter of it,
    // halves rounded up ("8" gives "2", "10" gives "3"). Text that holds no whole number
    // counts as the page wizard's first size, 8.
    static QString fontSize(const QString &points);
    // Six upper-case hexadecimal digits, red first.
    static QString colourText(const QColor &colour);
    // The alignment's ALIGN value and the word the window shows for it.
    static QString alignValue(TableValues::Align align);
    static QString alignWord(TableValues::Align align);
};
