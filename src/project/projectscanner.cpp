/*
 * Walks a document's text from one double quote to the next and classifies each quote by the few
 * characters just before it, as a link, an image or neither. Each quote is also checked for
 * opening a colour attribute. Each kind goes into its own list, capped at MaxEntries. Names come
 * from at most NameWindow characters before the quote, cut at the last separator. The optional
 * tick is called every QuotesPerTick quotes.
 */
#include "project/projectscanner.h"

namespace {

constexpr int NameWindow = 30;
constexpr int ColourLead = 20;

// The part of a window after its last separator, with the offset where that part starts.
int afterLast(const QString &window, QStringView separators)
{
    // Scans backwards, so the first hit is the last separator. A window with no separator is a
    // name in full, from offset 0.
    for (int i = window.size() - 1; i >= 0; --i) {
        if (separators.contains(window.at(i)))
            return i + 1;
    }
    return 0;
}

bool oneOf(QStringView s, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (s == QLatin1String(item))
            return true;
    }
    return false;
}

} // namespace

bool ProjectScanner::isColourAt(QStringView text, qsizetype at)
{
    if (at < 0 || at + 7 > text.size() || text.at(at) != QLatin1Char('#'))
        return false;
    for (qsizetype i = at + 1; i < at + 7; ++i) {
        const char16_t u = text.at(i).unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

void ProjectScanner::scan(const QString &text, const std::function<void()> &tick)
{
    m_images.clear();
    m_links.clear();
    m_colours.clear();
    const QChar quote = QLatin1Char('"');
    int quotes = 0;
    for (int p = text.indexOf(quote); p >= 0; p = text.indexOf(quote, p + 1)) {
        if (tick && ++quotes % QuotesPerTick == 0)
            tick();
        const int start = qMax(0, p - NameWindow);
        // Example: in 'SRC="talo.jpg"' the opening quote follows "SRC" and matches nothing, while
        // the closing quote follows "jpg". Its window ends in 'SRC="talo.jpg', which is cut after
        // the last '"' to "talo.jpg". A quote in the first three characters gets an empty view and
        // matches neither list.
        const QStringView ending = p >= 3 ? QStringView(text).mid(p - 3, 3) : QStringView();
        if (oneOf(ending, {"net", ".fi", "org", ".uk", "com", "htm", "asp"})) {
            if (m_links.size() < MaxEntries) {
                const QString window = text.mid(start, p - start);
                const int from = afterLast(window, u"/:\" ");
                const QString name = window.mid(from);
                m_links.append({QStringLiteral("linkki %1: %2").arg(m_links.size() + 1).arg(name),
                                name, start + from, int(name.size())});
            }
        } else if (oneOf(ending, {"bmp", "BMP", "jpg", "JPG", "gif", "GIF"})) {
            if (m_images.size() < MaxEntries) {
                const QString window = text.mid(start, p - start);
                const int from = afterLast(window, u"\"/\\");
                const QString name = window.mid(from);
                m_images.append({QStringLiteral("kuva %1: %2").arg(m_images.size() + 1).arg(name),
                                 name, start + from, int(name.size())});
            }
        }
        // Checked on every quote, whatever its kind. In 'BGCOLOR="#FFFFFF"' with the opening quote
        // at p, '#' is at p+1, the digits are at p+2 to p+7 and the closing quote is at p+8, so
        // the entry starts at p+2 with length 6.
        if (p + 8 < text.size() && isColourAt(text, p + 1) && text.at(p + 8) == quote
            && m_colours.size() < MaxEntries) {
            const int lead = qMax(0, p - ColourLead);
            const QString window = text.mid(lead, p + 9 - lead);
            // The window runs from up to ColourLead characters before the quote through the
            // closing quote. It is cut after the last space, '/' or '<', so 'BODY
            // BGCOLOR="#FFFFFF"' keeps 'BGCOLOR="#FFFFFF"'.
            const QString attribute = window.mid(afterLast(window, u" /<"));
            m_colours.append({QStringLiteral("hex %1: %2").arg(m_colours.size() + 1).arg(attribute),
                              attribute, p + 2, 6});
        }
    }
}

QString ProjectScanner::colourCode(const ProjectEntry &entry)
{
    // Takes up to six characters after the last '#' of the attribute text. A name without '#'
    // gives an empty string.
    const int hash = entry.name.lastIndexOf(QLatin1Char('#'));
    return hash < 0 ? QString() : entry.name.mid(hash + 1, 6);
}
