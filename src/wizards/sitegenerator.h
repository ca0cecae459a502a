#pragma once
// The pages of a home page, or of a small framed site, built from the page wizard's
// values. Every page is a list of lines. The pages carry no character-set declaration,
// so they are written in Windows-1252 (what browsers assume for such pages), every line
// followed by CR LF, and a character Windows-1252 cannot hold as a numeric reference.
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct SiteValues
{
    enum class Layout { NoFrames, Frames1, Frames2, Frames3 };
    struct OwnPage {
        bool checked = false;
        QString name;
    };
    struct Link {
        QString description;
        QString address;
    };

    // Frames page
    Layout layout = Layout::NoFrames;
    bool framesVisible = true;
    QString folder;
    // Pages page
    std::array<OwnPage, 3> ownPages{{{false, QStringLiteral("Oma1")},
                                     {false, QStringLiteral("Oma2")},
                                     {false, QStringLiteral("Oma3")}}};
    // Fonts page: the texts shown after "fontti:" and "koko:" (whole points), the font's
    // style, and the colours. No text colour means the default one; no background colour
    // means none was chosen.
    QString fontFace = QStringLiteral("Arial");
    QString fontSize = QStringLiteral("8");
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<QColor> textColour;
    std::optional<QColor> background;
    QColor link = QColor(0x00, 0x00, 0xFF);
    QColor visitedLink = QColor(0x00, 0x00, 0x80);
    QColor activeLink = QColor(0x00, 0xFF, 0xFF);
    // Images page; an empty picture name means no picture.
    QString startImage;
    QString backgroundImage;
    QString title;
    QString titleSize = QStringLiteral("2");
    QString text;
    // Links page
    std::array<Link, 5> links;
};

class SiteGenerator
{
public:
    struct Page {
        QString name;           // file name inside the folder, e.g. "Index.htm"
        QStringList lines;
    };

    struct WriteResult {
        int written = 0;        // pages written, from the first
        QString failedPath;     // empty when every page was written
        QString reason;         // the system's reason for the failure
        bool ok() const { return failedPath.isEmpty(); }
    };

    // Builds the pages in the order they are saved: Index, Main, Titles, Links, Up, then
    // the checked own pages. Without frames there is only Index. The date and time in
    // each page's comment are now's, written as locale writes them.
    void build(const SiteValues &values, const QDateTime &now,
               const QLocale &locale = QLocale());
    const QList<Page> &pages() const { return m_pages; }
    // Forgets the pages built last.
    void clear() { m_pages.clear(); }

    // Writes the pages into folder, each safely (a temporary file, then a rename), and
    // stops at the first that cannot be written; those written before it stay.
    WriteResult write(const QString &folder) const;

    // The path of a page in folder; a folder ending in "/" gives "//", which is harmless.
    static QString pagePath(const QString &folder, const QString &name);
    // The line with every character that Windows-1252 cannot hold as "&#N;".
    static QString withReferences(const QString &line);
    // An address as a link target: one with its own scheme stays as typed, any other
    // gets "HTTP://" in front.
    static QString linkTarget(const QString &address);
    // A point size as a FONT tag size: a quarter, halves rounded upwards.
    static int fontTagSize(int points);
    // Six upper-case hexadecimal digits, red first.
    static QString colourText(const QColor &colour);

private:
    QStringList head() const;
    QStringList bodyOpening(const SiteValues &v) const;
    static QStringList titleBlock(const SiteValues &v);
    static QStringList imageBlock(const SiteValues &v);
    static QStringList textBlock(const SiteValues &v);
    static QStringList linkBlocks(const SiteValues &v);
    static QStringList frameset(const SiteValues &v);
    static QStringList ending();
    static QString fontAttributes(const SiteValues &v);

    QString m_date, m_time;
    QList<Page> m_pages;
};
