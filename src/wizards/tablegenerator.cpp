/*
 * Builds the text of an HTML table from the table wizard's values: a title row, then the given
 * number of rows, each with the same cell text repeated across the columns. Lines end in CR LF,
 * with blank lines between rows. Small helpers turn the font size, colours and alignment into the
 * text the table uses.
 */
#include "wizards/tablegenerator.h"

namespace {
const QString Crlf = QStringLiteral("\r\n");
}

QString TableGenerator::build(const TableValues &v)
{
    // The FONT attributes lack their closing quote: every use is followed by "\">".
    const QString fontColour = colourText(v.fontColour);
    const QString font = QStringLiteral("<FONT COLOR=\"#") + fontColour + QStringLiteral("\" FONT FACE=\"")
        + v.fontFace + QStringLiteral("\" FONT SIZE=\"") + v.fontSize + QStringLiteral("\">");

    QString out;
    out += QStringLiteral("<TABLE BORDER=\"") + QString::number(v.border) + QStringLiteral("\" BGCOLOR=\"#")
        + colourText(v.background) + QStringLiteral("\" BORDERCOLOR=\"#") + colourText(v.borderCentre)
        + QStringLiteral("\" BORDERCOLORLIGHT=\"#") + colourText(v.borderLight)
        + QStringLiteral("\" BORDERCOLORDARK=\"#") + colourText(v.borderDark) + QStringLiteral("\">")
        + Crlf + Crlf;
    out += QStringLiteral("   <TR><TH>") + font + v.title + QStringLiteral("</TH></TR>") + Crlf + Crlf;
    const QString rowStart = QStringLiteral("   <TR ALIGN=\"") + alignValue(v.align) + QStringLiteral("\">")
        + Crlf + Crlf;
    const QString cell = QStringLiteral("       <TD>") + font + v.cellText;
    // Zero or negative rows or columns give a table holding only its title row.
    for (int r = 0; r < v.rows; ++r) {
        out += rowStart;
        for (int c = 1; c <= v.columns; ++c) {
            out += cell;
            // Numbering starts at 1 and is appended to the cell text, e.g. "Solu:1", "Solu:2".
            if (v.numbered)
                out += QLatin1Char(':') + QString::number(c);
            out += QStringLiteral("</TD>") + Crlf;
        }
        out += Crlf + QStringLiteral("   </TR>") + Crlf + Crlf;
    }
    out += QStringLiteral("</TABLE>") + Crlf;
    return out;
}

// Text that is not a whole number, or is negative, counts as 8 points. The size is then rounded to
// the nearest quarter with halves up: "10" gives 3, and "8" or "abc" gives 2.
QString TableGenerator::fontSize(const QString &points)
{
    bool ok = false;
    qint64 n = points.trimmed().toLongLong(&ok);
    if (!ok || n < 0)
        n = 8;
    return QString::number((n + 2) / 4);
}

QString TableGenerator::colourText(const QColor &colour)
{
    // name() gives "#rrggbb"; dropping the "#" and upper-casing makes QColor(0,0,255) into
    // "0000FF".
    return colour.name(QColor::HexRgb).mid(1).toUpper();
}

QString TableGenerator::alignValue(TableValues::Align align)
{
    // Center, and any value not listed, gives "center".
    switch (align) {
    case TableValues::Align::Left: return QStringLiteral("left");
    case TableValues::Align::Right: return QStringLiteral("right");
    case TableValues::Align::Center: break;
    }
    return QStringLiteral("center");
}

QString TableGenerator::alignWord(TableValues::Align align)
{
    // The Finnish name of the alignment; Center, and any unlisted value, gives "Keskelle".
    switch (align) {
    case TableValues::Align::Left: return QStringLiteral("Vasemmalle");
    case TableValues::Align::Right: return QStringLiteral("Oikealle");
    case TableValues::Align::Center: break;
    }
    return QStringLiteral("Keskelle");
}
