/*
 * Converts positions between QTextDocument counting, where a line break is one character, and CR
 * LF counting, where it is two, and converts text between the two break styles.
 */
#include "base/textpositions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// CR LF position of the start of block n.
int crlfStart(const QTextDocument *doc, int n)
{
    // Block n follows n breaks, each one character longer in CR LF counting: in "ab\ncd", block 1
    // starts at 3 in the document and at 4 here.
    return doc->findBlockByNumber(n).position() + n;
}

} // namespace

int TextPositions::toDocument(const QTextDocument *doc, int crlfPos)
{
    if (crlfPos <= 0)
        return 0;
    // Last block whose CR LF start is not after crlfPos.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        // Rounding mid up keeps the loop moving when lo and hi are adjacent and lo = mid is taken.
        int mid = (lo + hi + 1) / 2;
        if (crlfStart(doc, mid) <= crlfPos)
            lo = mid;
        else
            hi = mid - 1;
    }
    QTextBlock b = doc->findBlockByNumber(lo);
    int inLine = crlfPos - (b.position() + lo);
    int lineLen = b.length() - 1; // without its break
    // In "ab\ncd", CR LF position 3 lies between CR and LF: block 0, inLine 3 and line length 2,
    // so it becomes document position 2.
    return b.position() + std::min(inLine, lineLen);
}

int TextPositions::toCrlf(const QTextDocument *doc, int docPos)
{
    docPos = std::clamp(docPos, 0, std::max(0, doc->characterCount() - 1));
    return docPos + doc->findBlock(docPos).blockNumber();
}

int TextPositions::crlfLength(const QTextDocument *doc)
{
    // characterCount includes the document's final separator, hence the first -1; each of the
    // blockCount - 1 breaks then adds one.
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

QString TextPositions::crlfText(const QTextDocument *doc)
{
    return toCrlfText(doc->toRawText());
}

QString TextPositions::toEditorText(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out;
    out.reserve(text.size());
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    for (; p < end; ++p) {
        if (*p == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            if (p + 1 < end && p[1] == QLatin1Char('\n'))
                ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

QString TextPositions::toCrlfText(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    const QChar *run = p;
    for (; p < end; ++p) {
        ushort u = p->unicode();
        if (u == '\n' || u == 0x2029) {
            out.append(run, p - run);
            out += QLatin1String("\r\n");
            run = p + 1;
        }
    }
    out.append(run, p - run);
    return out;
}
