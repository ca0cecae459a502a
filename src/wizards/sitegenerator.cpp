/*
 * Turns the page wizard's values into a list of named pages, each a list of lines, and then writes
 * them to a folder. build() clears the old pages, formats the date and time that head() reads, and
 * assembles each page from small block helpers. The chosen frame layout decides whether this
 * yields only Index or a set of framed pages. write() turns every character Windows-1252 cannot
 * encode into a numeric reference and saves the pages in order, stopping at the first failure.
 */
#include "wizards/sitegenerator.h"

#include "base/documentfile.h"
#include "base/datetimetext.h"

#include <QRegularExpression>
#include <cmath>
#include <QStringEncoder>

namespace {

// Ends with ">", which closes the BODY tag, so callers append it last, e.g. ` link="#0000FF"
// vlink="#000080" alink="#00FFFF">` for the defaults.
QString linkColours(const SiteValues &v)
{
    return QStringLiteral(" link=\"#%1\" vlink=\"#%2\" alink=\"#%3\">")
        .arg(SiteGenerator::colourText(v.link), SiteGenerator::colourText(v.visitedLink),
             SiteGenerator::colourText(v.activeLink));
}

enum class Style { None, Bold, Italic, BoldItalic };

// Only a plain bold, italic or bold italic font gets style tags; underline or strike-out
// with them leaves the text without any.
Style styleOf(const SiteValues &v)
{
    if (v.underline || v.strikeOut)
        return Style::None;
    if (v.bold && v.italic)
        return Style::BoldItalic;
    if (v.bold)
        return Style::Bold;
    if (v.italic)
        return Style::Italic;
    return Style::None;
}

// openStyle and closeStyle both choose their tags through styleOf, so a page gets closing tags
// exactly when it got opening ones.
void openStyle(QStringList &lines, const SiteValues &v)
{
    switch (styleOf(v)) {
    case Style::Bold: lines << QStringLiteral("<B>"); break;
    case Style::Italic: lines << QStringLiteral("<I>"); break;
    case Style::BoldItalic: lines << QStringLiteral("<B><I>"); break;
    case Style::None: break;
    }
}

void closeStyle(QStringList &lines, const SiteValues &v)
{
    switch (styleOf(v)) {
    case Style::Bold: lines << QStringLiteral("</B>"); break;
    case Style::Italic: lines << QStringLiteral("</I>"); break;
    case Style::BoldItalic: lines << QStringLiteral("</B></I>"); break;
    case Style::None: break;
    }
}

// A text typed in a memo may hold line breaks of any kind; each becomes a line of its own.
QStringList splitLines(const QString &text)
{
    // "\r\n" is tried first, so a CR LF pair counts as one break: "a\r\nb" gives ["a", "b"] rather
    // than ["a", "", "b"].
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return text.split(breaks);
}

bool frameLayout(const SiteValues &v)
{
    return v.layout != SiteValues::Layout::NoFrames;
}

QString framesetStart(const SiteValues &v)
{
    // Visible frames give framespacing "1" and frameborder "yes"; hidden ones give "0" and "no".
    // The border is always "1". The caller appends COLS or ROWS and the closing ">".
    return QStringLiteral("<FRAMESET framespacing=\"%1\" frameborder=\"%2\" border=\"1\"")
        .arg(v.framesVisible ? QStringLiteral("1") : QStringLiteral("0"),
             v.framesVisible ? QStringLiteral("yes") : QStringLiteral("no"));
}

// These names become the saved file names, and frameset() and the Titles page hard-code
// "Titles.htm", "Main.htm", "Links.htm" and "Up.htm" in their links, so the two must stay in step.
const QString Index = QStringLiteral("Index.htm");
const QString Main = QStringLiteral("Main.htm");
const QString Titles = QStringLiteral("Titles.htm");
const QString Links = QStringLiteral("Links.htm");
const QString Up = QStringLiteral("Up.htm");

} // namespace

// ---------------------------------------------------------------- small texts

QString SiteGenerator::pagePath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

QString SiteGenerator::linkTarget(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?://|ftp://|mailto:)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (scheme.match(address).hasMatch())
        return address;
    return QStringLiteral("HTTP://") + address;
}

int SiteGenerator::fontTagSize(int points)
{
    // A quarter rounded to the nearest whole number, halves upwards (also below zero).
    return int(std::floor((points + 2) / 4.0));
}

QString SiteGenerator::colourText(const QColor &colour)
{
    // Converts to RGB first, so colours held in another spec still give RGB components. Each
    // component is padded to two hex digits, so red 10 becomes "0A" and QColor(0,0,255) becomes
    // "0000FF".
    const QColor c = colour.toRgb();
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Face "Arial" with size "8" gives ` FONT FACE="Arial" FONT SIZE="2`. An empty face with size "12"
// gives ` FONT SIZE="3`. A size that is not a whole number is left out. If both are missing, the
// result is empty.
QString SiteGenerator::fontAttributes(const SiteValues &v)
{
    // The closing quote comes from the FONT line itself, after the last attribute.
    QString f;
    if (!v.fontFace.isEmpty())
        f += QStringLiteral(" FONT FACE=\"") + v.fontFace;
    bool isNumber = false;
    const int points = v.fontSize.trimmed().toInt(&isNumber);
    if (isNumber) {
        // The quote closing the face value is added only when a size follows; if none follows, the
        // face stays unclosed for the FONT line to close.
        if (!f.isEmpty())
            f += QLatin1Char('"');
        f += QStringLiteral(" FONT SIZE=\"") + QString::number(fontTagSize(points));
    }
    return f;
}

// ---------------------------------------------------------------- blocks

QStringList SiteGenerator::head() const
{
    return {QStringLiteral("<HTML>"),
            QString(),
            QStringLiteral("<!-- Zentrel light dokumentti -->"),
            QStringLiteral("<!-- Editointi aloitettu (pvm/klo):") + m_date + QStringLiteral(" / ")
                + m_time + QStringLiteral(" -->"),
            QString(),
            QStringLiteral("<HEAD>"),
            QStringLiteral("<TITLE>Zentrel light dokumentti</TITLE>"),
            QStringLiteral("</HEAD>"),
            QString()};
}

QStringList SiteGenerator::bodyOpening(const SiteValues &v) const
{
    QStringList lines;
    // In a frame layout a bare <BODY> line comes first. The coloured or background BODY lines, or
    // the plain one, still follow it.
    if (frameLayout(v))
        lines << QStringLiteral("<BODY>") << QString();
    bool backgroundBody = false;
    // A background colour and a background image each add a BODY line of their own. When neither
    // is set, a plain BODY carrying the link colours is added after the FONT line instead.
    if (v.background) {
        lines << QStringLiteral("<BODY BGCOLOR=\"#") + colourText(*v.background) + QLatin1Char('"')
                     + linkColours(v);
        backgroundBody = true;
    }
    if (!v.backgroundImage.isEmpty()) {
        lines << QStringLiteral("<BODY BACKGROUND=\"") + v.backgroundImage + QLatin1Char('"')
                     + linkColours(v);
        backgroundBody = true;
    }
    // With no text colour chosen, black is used.
    const QString colour = v.textColour ? colourText(*v.textColour) : QStringLiteral("000000");
    QString font = QStringLiteral("<FONT COLOR=\"#") + colour + QLatin1Char('"') + fontAttributes(v);
    // With no font attributes, the string already ends with the quote after the colour, so only
    // ">" is needed: `<FONT COLOR="#000000">`. Otherwise `">` closes the last attribute: `…FONT
    // SIZE="2">`.
    font += font.endsWith(QLatin1Char('"')) ? QStringLiteral(">") : QStringLiteral("\">");
    lines << font;
    if (!backgroundBody)
        lines << QStringLiteral("<BODY") + linkColours(v);
    lines << QString();
    return lines;
}

QStringList SiteGenerator::titleBlock(const SiteValues &v)
{
    if (v.title.isEmpty())
        return {};
    // The two-argument arg fills both %1 places in one pass: size "2" and title "Tervetuloa" give
    // <CENTER><H2>Tervetuloa</H2></CENTER>. A "%1" typed inside the title is left as it is.
    return {QStringLiteral("<CENTER><H%1>%2</H%1></CENTER>").arg(v.titleSize, v.title),
            QStringLiteral("<BR>")};
}

QStringList SiteGenerator::imageBlock(const SiteValues &v)
{
    if (v.startImage.isEmpty())
        return {};
    return {QStringLiteral("<CENTER><IMG SRC=\"") + v.startImage + QStringLiteral("\"></CENTER>"),
            QStringLiteral("<BR>"), QString()};
}

QStringList SiteGenerator::textBlock(const SiteValues &v)
{
    if (v.text.isEmpty())
        return {};
    // Wrapping before splitting puts <CENTER> at the start of the first line and </CENTER> at the
    // end of the last.
    QStringList lines = splitLines(QStringLiteral("<CENTER>") + v.text + QStringLiteral("</CENTER>"));
    lines << QStringLiteral("<BR>") << QString();
    return lines;
}

QStringList SiteGenerator::linkBlocks(const SiteValues &v)
{
    QStringList lines;
    for (const SiteValues::Link &link : v.links) {
        // A link without a description is skipped, even when its address is filled in.
        if (link.description.isEmpty())
            continue;
        lines << QStringLiteral("<CENTER><A HREF=\"") + linkTarget(link.address) + QStringLiteral("\">")
                     + link.description + QStringLiteral("</A></CENTER>")
              << QStringLiteral("<BR>") << QString();
    }
    return lines;
}

QStringList SiteGenerator::frameset(const SiteValues &v)
{
    const QString titles =
        QStringLiteral("   <FRAME SRC=\"Titles.htm\"  name=\"titles\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"10\">");
    const QString main =
        QStringLiteral("   <FRAME SRC=\"Main.htm\"  name=\"main\" MARGINWIDTH=\"4\" MARGINHEIGHT=\"3\">");
    const QString end = QStringLiteral("</FRAMESET>");
    // Frames1 puts titles and main side by side, and Frames2 stacks them. Frames3 nests the
    // columns inside a rows frameset with Up on top, which is why it has two closing tags.
    // NoFrames gives no lines.
    switch (v.layout) {
    case SiteValues::Layout::Frames1:
        return {framesetStart(v) + QStringLiteral(" COLS=\"20%, 80%\">"), titles, main, end};
    case SiteValues::Layout::Frames2:
        return {framesetStart(v) + QStringLiteral(" ROWS=\"20%, 80%\">"), titles, main, end};
    case SiteValues::Layout::Frames3:
        // The frame sources name the files exactly as they are saved.
        return {framesetStart(v) + QStringLiteral(" ROWS=\"10%,90%\">"),
                QStringLiteral("   <FRAME SRC=\"Up.htm\" name=\"up\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"1\">"),
                framesetStart(v) + QStringLiteral(" COLS=\"20%, 80%\">"),
                titles, main, end, end};
    case SiteValues::Layout::NoFrames:
        break;
    }
    return {};
}

QStringList SiteGenerator::ending()
{
    return {QStringLiteral("</BODY>"), QString(), QStringLiteral("</HTML>")};
}

// ---------------------------------------------------------------- pages

void SiteGenerator::build(const SiteValues &v, const QDateTime &now, const QLocale &locale)
{
    // Clearing first keeps repeated builds from piling up pages. The date and time must be set
    // before any head() call, because head() reads them.
    m_pages.clear();
    m_date = DateTimeText::shortDate(now.date(), locale);
    m_time = DateTimeText::longTime(now.time(), locale);

    if (!frameLayout(v)) {
        // Without frames everything goes into Index, with the links below the text and inside the
        // style tags.
        QStringList index = head() + bodyOpening(v) + titleBlock(v);
        openStyle(index, v);
        index << imageBlock(v) << textBlock(v) << linkBlocks(v);
        closeStyle(index, v);
        m_pages.append({Index, index + ending()});
        return;
    }

    // The framed Index holds only the frameset, with no BODY.
    m_pages.append({Index, head() + frameset(v) + QStringList{QString(), QStringLiteral("</HTML>")}});

    // In a framed site, Main holds the title, image and text; the links go to Links.htm, which the
    // Titles page points to.
    QStringList main = head() + bodyOpening(v) + titleBlock(v);
    openStyle(main, v);
    main << imageBlock(v) << textBlock(v);
    closeStyle(main, v);
    m_pages.append({Main, main + ending()});

    QStringList titles = head() + bodyOpening(v);
    titles << QStringLiteral("<CENTER>") << QStringLiteral("<BR>")
           << QStringLiteral("<A HREF=\"Main.htm\" TARGET=\"main\">P&auml;&auml;sivu</A>")
           << QStringLiteral("<BR>") << QStringLiteral("<BR>")
           << QStringLiteral("<A HREF=\"Links.htm\" TARGET=\"main\">Linkit</A>")
           << QStringLiteral("<BR>") << QStringLiteral("<BR>");
    // Only checked pages are listed, and arg(own.name) fills both the file name and the link text.
    for (const SiteValues::OwnPage &own : v.ownPages) {
        if (!own.checked)
            continue;
        titles << QStringLiteral("<A HREF=\"%1.htm\" TARGET=\"main\">%1</A>").arg(own.name)
               << QStringLiteral("<BR>") << QStringLiteral("<BR>");
    }
    titles << QStringLiteral("</CENTER>") << QStringLiteral("<BR>") << QString();
    m_pages.append({Titles, titles + ending()});

    m_pages.append({Links, head() + bodyOpening(v) + linkBlocks(v) + ending()});

    // Up.htm is built only for Frames3, the one layout whose frameset refers to it.
    if (v.layout == SiteValues::Layout::Frames3)
        m_pages.append({Up, head() + bodyOpening(v)
                                + QStringList{QStringLiteral("<CENTER><H2>Minun kotisivuni!</H2></CENTER>")}
                                + ending()});

    // The index, not the name, numbers the fixed text: a checked second page named "Koti" is saved
    // as Koti.htm and says "Oma2".
    for (int i = 0; i < int(v.ownPages.size()); ++i) {
        const SiteValues::OwnPage &own = v.ownPages[i];
        if (!own.checked)
            continue;
        QStringList page = head() + bodyOpening(v);
        openStyle(page, v);
        closeStyle(page, v);
        // The fixed text names the page by its number, whatever the user called it.
        page << QStringLiteral("Omaa teksti&auml; sivulle Oma%1").arg(i + 1);
        m_pages.append({own.name + QStringLiteral(".htm"), page + ending()});
    }
}

// ---------------------------------------------------------------- writing

QString SiteGenerator::withReferences(const QString &line)
{
    // Builds a fresh stateless encoder on each call, so hasError reports only on the text just
    // given.
    auto encodes = [](QStringView text) {
        QStringEncoder encoder("windows-1252", QStringEncoder::Flag::Stateless);
        const QByteArray bytes = encoder(text);
        Q_UNUSED(bytes)
        return !encoder.hasError();
    };
    // Most lines encode as they stand and are returned unchanged, without the
    // character-by-character pass.
    if (encodes(line))
        return line;
    QString out;
    out.reserve(line.size() + 16);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Surrogates skip the single-character test. A proper pair is joined into one code point,
        // so U+1F600 becomes "&#128512;". A lone half becomes "&#65533;". A character outside
        // Windows-1252 such as U+0101 becomes "&#257;".
        if (!c.isSurrogate() && encodes(QStringView(&c, 1))) {
            out += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, line.at(++i));
        else if (c.isSurrogate())
            code = QChar::ReplacementCharacter;
        out += QStringLiteral("&#%1;").arg(uint(code));
    }
    return out;
}

// Pages are saved in the order build() produced them. On the first failed save, the result holds
// that path and the reason, and written counts only the pages saved before it.
SiteGenerator::WriteResult SiteGenerator::write(const QString &folder) const
{
    WriteResult result;
    for (const Page &page : m_pages) {
        QStringList lines;
        lines.reserve(page.lines.size());
        for (const QString &line : page.lines)
            lines << withReferences(line);
        const QString path = pagePath(folder, page.name);
        QString reason;
        if (DocumentFile::save(path, lines.join(QLatin1Char('\n')),
                               DocumentFile::Encoding::Windows1252, &reason)
            != DocumentFile::SaveResult::Ok) {
            result.failedPath = path;
            result.reason = reason;
            return result;
        }
        ++result.written;
    }
    return result;
}
