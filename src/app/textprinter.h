#pragma once
// Prints plain text: one printed line per text line (CR LF breaks; a final break adds no
// line), long lines wrapped anywhere at the page width, a new page whenever the next line
// does not fit.
#include <QString>

class QFont;
class QPagedPaintDevice;

class TextPrinter
{
public:
    // The number of pages printed; 0 when the device could not be opened.
    static int print(QPagedPaintDevice *device, const QString &text, const QFont &font);
    // Lines of the font that fit on one page of the device.
    static int linesPerPage(QPagedPaintDevice *device, const QFont &font);
};
