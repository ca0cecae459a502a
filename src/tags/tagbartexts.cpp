/*
 * Holds the fixed texts of the tag bar: the button table is created once on first use, while the
 * font, line and area tags are put together from the chosen value each time they are asked for.
 */
#include "tags/tagbartexts.h"

const QList<TagBarButton> &TagBarTexts::buttons()
{
    // Each entry gives the action's object name, its icon, the short and long hint, then the
    // opening and closing tags; the true flags split the bar into groups after strikethrough,
    // right alignment, smaller text and subscript.
    static const QList<TagBarButton> table = {
        {"ToolButton41", "tag_bold", QStringLiteral("Valitun tekstin lihavointi"),
         QStringLiteral("Valitun tekstin lihavointi"), QStringLiteral("<B>"), QStringLiteral("</B>"), false},
        {"ToolButton40", "tag_italic", QStringLiteral("Valitun tekstin kursivointi"),
         QStringLiteral("Valitun alueen kursivointi"), QStringLiteral("<I>"), QStringLiteral("</I>"), false},
        {"ToolButton39", "tag_underline", QStringLiteral("Valitun tekstin alleviivaus"),
         QStringLiteral("Valitun tekstin alleviivaus"), QStringLiteral("<U>"), QStringLiteral("</U>"), false},
        {"ToolButton53", "tag_strike", QStringLiteral("Valitun tekstin yliviivaus"),
         QStringLiteral("Valitun tekstin yliviivaus"), QStringLiteral("<S>"), QStringLiteral("</S>"), true},
        {"ToolButton45", "align_left", QStringLiteral("Valitun teksitin keskitys vasemmalle"),
         QStringLiteral("Valitun tekstin keskitys vasemmalle"), QStringLiteral("<P ALIGN=\"left\">"),
         QStringLiteral("</P>"), false},
        {"ToolButton46", "align_center", QStringLiteral("Valitun tekstin keskitys"),
         QStringLiteral("Valitun tekstin keskitys"), QStringLiteral("<P ALIGN=\"center\">"),
         QStringLiteral("</P>"), false},
        {"ToolButton47", "align_right", QStringLiteral("Valitun tekstin keskitys oikealle"),
         QStringLiteral("Valitun tekstin keskitys oikealle"), QStringLiteral("<P ALIGN=\"right\">"),
         QStringLiteral("</P>"), true},
        {"ToolButton51", "tag_bigger", QStringLiteral("Suurenna valittu teksti"),
         QStringLiteral("Suurenna valittu teksti"), QStringLiteral("<BIG>"), QStringLiteral("</BIG>"), false},
        {"ToolButton52", "tag_smaller", QStringLiteral("Pienennä valittu teksti"),
         QStringLiteral("Pienennä valittu teksti"), QStringLiteral("<SMALL>"), QStringLiteral("</SMALL>"), true},
        {"ToolButton55", "tag_sup", QStringLiteral("Lisää yläindeksi"), QStringLiteral("Lisää yläindeksi"),
         QStringLiteral("<SUP>"), QStringLiteral("</SUP>"), false},
        {"ToolButton56", "tag_sub", QStringLiteral("Lisää alaindeksi"), QStringLiteral("Lisää alaindeksi"),
         QStringLiteral("<SUB>"), QStringLiteral("</SUB>"), true},
    };
    return table;
}

QString TagBarTexts::fontFaceOpening(const QString &face)
{
    // The face goes between the quotes as given, so "Arial" gives <FONT FACE="Arial">.
    return QStringLiteral("<FONT FACE=\"") + face + QStringLiteral("\">");
}

QString TagBarTexts::fontSizeOpening(const QString &size)
{
    return QStringLiteral("<FONT SIZE=\"") + size + QStringLiteral("\">");
}

QString TagBarTexts::fontClosing()
{
    // One closing tag serves both the face opening and the size opening.
    return QStringLiteral("</FONT>");
}

QStringList TagBarTexts::fontFaces()
{
    // The initial face returned by initialFontFace is one of these items.
    return {QStringLiteral("Arial"),         QStringLiteral("Arial Black"),
            QStringLiteral("Arial Narrow"),  QStringLiteral("Comic Sans MS"),
            QStringLiteral("Courier"),       QStringLiteral("Courier New"),
            QStringLiteral("Fixedsys"),      QStringLiteral("Helvetica"),
            QStringLiteral("Impact"),        QStringLiteral("MS Sans Serif"),
            QStringLiteral("Symbol"),        QStringLiteral("Times New Roman"),
            QStringLiteral("Verdana"),       QStringLiteral("Wingdings")};
}

QStringList TagBarTexts::fontSizes()
{
    // Sizes 2 to 7 as text, ready to go between the quotes of fontSizeOpening; the initial size 2
    // is the first item.
    return {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
}

QString TagBarTexts::initialFontFace()
{
    return QStringLiteral("MS Sans Serif");
}

QString TagBarTexts::initialFontSize()
{
    return QStringLiteral("2");
}

QString TagBarTexts::lineTag(int entry)
{
    // Checked against ChoiceCount, so entry 0 or 6 returns an empty string rather than a tag.
    if (entry < 1 || entry > ChoiceCount)
        return {};
    // The thickness is twice the entry: entry 3 gives SIZE="6", entry 5 gives SIZE="10".
    return QStringLiteral("<HR SIZE=\"%1\" WIDTH=\"100%\" COLOR=\"silver\">").arg(2 * entry);
}

QString TagBarTexts::areaTag(int entry)
{
    if (entry < 1 || entry > ChoiceCount)
        return {};
    // The hidden object shows nothing but keeps its vertical spacing, 10 per entry: entry 2 gives
    // vspace="20".
    return QStringLiteral("<OBJECT style=\"visibility:hidden\" vspace=\"%1\"></OBJECT>").arg(10 * entry);
}
