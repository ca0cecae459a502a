/*
 * Prints text to a paged device. Each CR LF separated line is laid out with wrapping anywhere at
 * the viewport width, and every wrapped line takes one line height. A new page starts when the
 * next line would cross the bottom. linesPerPage gives the matching number of lines per page from
 * the same font metrics.
 */
#include "app/textprinter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

int TextPrinter::print(QPagedPaintDevice *device, const QString &text, const QFont &font)
{
    QPainter painter;
    if (!painter.begin(device))
        return 0;
    // The font is rebuilt for the device, so its metrics follow the printer's resolution rather
    // than the screen's.
    QFont printFont(font, device);
    const QRect page = painter.viewport();
    const qreal width = page.width();
    QFontMetricsF fm(printFont);
    const qreal lineHeight = fm.lineSpacing();
    int pages = 1;
    qreal y = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    // Tab stops fall every eight spaces of this font.
    option.setTabStopDistance(fm.horizontalAdvance(QLatin1Char(' ')) * 8);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    qsizetype count = lines.size();
    if (count > 0 && lines.last().isEmpty())
        --count; // a final line break adds no printed line
    for (qsizetype i = 0; i < count; ++i) {
        QTextLayout layout(lines.at(i), printFont, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
        }
        layout.endLayout();
        // An empty text line lays out zero lines. std::max still gives it one blank row.
        for (int l = 0; l < std::max(1, layout.lineCount()); ++l) {
            // The check runs before drawing, so a line that would cross the bottom goes to the new
            // page. pages starts at 1, even for empty text.
            if (y + lineHeight > page.height()) {
                device->newPage();
                ++pages;
                y = 0;
            }
            if (layout.lineCount() > 0) {
                QTextLine line = layout.lineAt(l);
                // line.y() is the line's offset within its own layout. Subtracting it places each
                // wrapped line at the running y instead.
                line.draw(&painter, QPointF(0, y - line.y()));
            }
            y += lineHeight;
        }
    }
    painter.end();
    return pages;
}

int TextPrinter::linesPerPage(QPagedPaintDevice *device, const QFont &font)
{
    // The painter's viewport on a page is the device's whole page.
    return int(device->height() / QFontMetricsF(QFont(font, device)).lineSpacing());
}
