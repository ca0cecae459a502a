/*
 * Produces, from three literal tables, the four-lines-per-entry block that tests compare with the
 * program's own library defaults. kNames fixes the order of the 100 entries, and lines() walks
 * that order. For each entry it looks up the row in kRows whose position matches, and builds a
 * missing narrower form as a bare pair and a missing wider form as a copy of the narrower one. An
 * entry with no row must be listed in kBarePairs, and then gets the bare pair for both forms. A
 * row whose name disagrees with kNames, or an entry found in neither table, stops the whole run
 * through qFatal, so a table slip fails loudly instead of yielding shifted lines.
 */
#pragma once
// The tag library's default entries written out independently of the program's table:
// names in order, the elements whose both forms are the bare pair, and the other rows.
#include <QString>
#include <QStringList>

namespace LibraryReference {

// One entry that is not a plain bare pair; lines() finds it by r alone, so rows may skip
// positions, and the element text is only a check against kNames.
struct Row {
    // 1-based position in kNames, e.g. 2 for "<A>"; lines() compares it with its loop counter,
    // never with the row's index in kRows.
    int r;
    const char *element;
    const char *wider;      // nullptr: the same as the narrower form
    // How far the caret goes back from the end of the wider text, e.g. 24 for the "<A ...></A>"
    // row; it is ignored when wider is SAME.
    int widerBack;
    const char *narrower;   // nullptr: the bare pair with the caret between the tags
    int narrowerBack;
};
// SAME and PAIR are both nullptr; the two names only say which fallback lines() applies to the
// wider or narrower field.
constexpr const char *SAME = nullptr;
constexpr const char *PAIR = nullptr;

// The 100 entries in file order; lines() indexes this with r - 1 for r from 1 to 100, so the array
// must hold at least 100 names.
inline const char *const kNames[] = {
    "<!DOCTYPE>", "<A>", "<ADDRESS>", "<APPLET>", "<B>", "<BASE>",
    "<BASEFONT>", "<BDO>", "<BGSOUND>", "<BIG>", "<BLOCKQUOTE>", "<BODY>",
    "<BR>", "<BUTTON>", "<CAPTION>", "<CENTER>", "<CITE>", "<CODE>",
    "<COL>", "<COLGROUP>", "<COMMENT>", "<DD>", "<DEL>", "<DFN>",
    "<DIR>", "<DIV>", "<DL>", "<DT>", "<EM>", "<EMBED>",
    "<FIELDSET>", "<FONT>", "<FORM>", "<FRAME>", "<FRAMESET>", "<H1>",
    "<H2>", "<H3>", "<H4>", "<H5>", "<H6>", "<HEAD>",
    "<HR>", "<HTML>", "<I>", "<IFRAME>", "<IMG>", "<INPUT>",
    "<INS>", "<ISINDEX>", "<KBD>", "<LABEL>", "<LAYER>", "<LEGEND>",
    "<LI>", "<LINK>", "<LISTING>", "<MAP>", "<MARQUEE>", "<MENU>",
    "<META>", "<MULTICOL>", "<NOBR>", "<NOFRAMES>", "<NOSCRIPT>", "<OBJECT>",
    "<OL>", "<OPTGROUP>", "<OPTION>", "<P>", "<PARAM>", "<PLAINTEXT>",
    "<PRE>", "<Q>", "<SAMP>", "<SCRIPT>", "<SELECT>", "<SMALL>",
    "<SOUND>", "<SPACER>", "<SPAN>", "<STRIKE>", "<STRONG>", "<STYLE>",
    "<SUB>", "<SUP>", "<TABLE>", "<TBODY>", "<TD>", "<TEXTAREA>",
    "<TFOOT>", "<TH>", "<THEAD>", "<TITLE>", "<TR>", "<TT>",
    "<U>", "<UL>", "<VAR>", "<WBR>",
};
// Entries that have no row in kRows and whose wider and narrower forms are both the bare pair;
// lines() consults this list only for positions that no row claims.
inline const char *const kBarePairs[] = {
    "<ADDRESS>", "<B>", "<BIG>", "<CENTER>", "<CITE>", "<CODE>",
    "<COMMENT>", "<DD>", "<DFN>", "<DIR>", "<DL>", "<DT>",
    "<EM>", "<H4>", "<HEAD>", "<I>", "<KBD>", "<LABEL>",
    "<LISTING>", "<MENU>", "<NOSCRIPT>", "<SAMP>", "<SMALL>", "<SPAN>",
    "<STRIKE>", "<STRONG>", "<TITLE>", "<TT>", "<U>", "<UL>",
    "<VAR>",
};
// r, element, wider (or SAME), back, narrower (or PAIR), back
inline const Row kRows[] = {
    {1, "<!DOCTYPE>", SAME, 0, "<!DOCTYPE HTML PUBLIC\"-//IETF//DTD HTML 4.0//EN\">", 0},
    {2, "<A>", "<A href=\"\" name=\"\" target=\"\"></A>", 24, "<A href></A>", 4},
    {4, "<APPLET>", "<APPLET code=\"\" name=\"\" alt=\"\" width=\"\" height=\"\"></APPLET>", 45, PAIR, 0},
    {6, "<BASE>", SAME, 0, "<BASE href=\"\">", 2},
    {7, "<BASEFONT>", "<BASEFONT size=\"\" face=\"\" color=\"\">", 19, "<BASEFONT size=\"\">", 2},
    {8, "<BDO>", "<BDO dir=\"\"></BDO>", 8, PAIR, 0},
    {9, "<BGSOUND>", "<BGSOUND src=\"\" balance=\"\" loop=\"\" volume=\"\">", 31, "<BGSOUND src=\"\">", 2},
    {11, "<BLOCKQUOTE>", "<BLOCKQUOTE cite=\"\"></BLOCKQUOTE>", 15, PAIR, 0},
    {12, "<BODY>", "<BODY background=\"\" bgcolor=\"\" text=\"\" link=\"\" vlink=\"\" alink=\"\"></BODY>", 54, PAIR, 0},
    {13, "<BR>", "<BR clear>", 0, "<BR>", 0},
    {14, "<BUTTON>", "<BUTTON name=\"\" value=\"\" type=\"\"></BUTTON>", 9, PAIR, 0},
    {15, "<CAPTION>", "<CAPTION align=\"\" valign=\"\"></CAPTION>", 22, PAIR, 0},
    {19, "<COL>", "<COL span=\"\" width=\"\" align=\"\" valign=\"\"></COL>", 36, PAIR, 0},
    {20, "<COLGROUP>", "<COLGROUP span=\"\" width=\"\" align=\"\" valign=\"\" char=\"\" charoff=\"\"></COLGROUP>", 60, PAIR, 0},
    {23, "<DEL>", "<DEL cite=\"\" datetime=\"\"></DEL>", 20, PAIR, 0},
    {26, "<DIV>", "<DIV align=\"\" class=\"\" id=\"\" style=\"\"></DIV>", 32, PAIR, 0},
    {30, "<EMBED>", "<EMBED src=\"\" align=\"\" alt=\"\" border=\"\" frameborder=\"\" width=\"\" height=\"\" hspace=\"\" vspace=\"\"></EMBED>", 90, PAIR, 0},
    {31, "<FIELDSET>", "<FIELDSET align=\"\"></FIELDSET>", 13, PAIR, 0},
    {32, "<FONT>", "<FONT size=\"\" color=\"\" face=\"\"></FONT>", 26, PAIR, 0},
    {33, "<FORM>", "<FORM action=\"\" method=\"\" enctype=\"\" target=\"\" name=\"\"></FORM>", 48, PAIR, 0},
    {34, "<FRAME>", "<FRAME src=\"\" name=\"\" frameborder=\"\" bordercolor=\"\" width=\"\" height=\"\" marginwidth=\"\" marginheight=\"\" scrolling=\"\" noresize=\"\"></FRAME>", 123, PAIR, 0},
    {35, "<FRAMESET>", "<FRAMESET cols=\"\" rows=\"\" border=\"\" bordercolor=\"\" frameborder=\"\" framespacing=\"\"></FRAMESET>", 77, PAIR, 0},
    {36, "<H1>", "<H1 align=\"\"></H1>", 7, PAIR, 0},
    {37, "<H2>", "<H2 align=\"\"></H2>", 7, PAIR, 0},
    {38, "<H3>", "<H3 align=\"\"></H3>", 7, PAIR, 0},
    {40, "<H5>", "<H5 align=\"\"></H5>", 7, PAIR, 0},
    {41, "<H6>", "<H6 align=\"\"></H6>", 7, PAIR, 0},
    {43, "<HR>", "<HR align=\"\" noshade=\"\" size=\"\" width=\"\" color=\"\">", 39, "<HR>", 0},
    {44, "<HTML>", "<HTML lang=\"\"></HTML>", 9, PAIR, 0},
    {46, "<IFRAME>", "<IFRAME src=\"\" name=\"\" align=\"\" frameborder=\"\" width=\"\" height=\"\" marginwidth=\"\" marginheight=\"\" scrolling=\"\" longdesc=\"\"></IFRAME>", 118, PAIR, 0},
    {47, "<IMG>", "<IMG src=\"\" name=\"\" lowsrc=\"\" alt=\"\" align=\"\" border=\"\" width=\"\" height=\"\" hspace=\"\" vspace=\"\" suppress=\"\" longdesc=\"\">", 109, "<IMG src=\"\">", 0},
    {48, "<INPUT>", "<INPUT src=\"\" name=\"\" lowsrc=\"\" alt=\"\" align=\"\" border=\"\" size=\"\" type=\"\" value=\"\" checked=\"\" maxlength=\"\"></INPUT>", 103, PAIR, 0},
    {49, "<INS>", "<INS cite=\"\" datetime=\"\"></INS>", 20, PAIR, 0},
    {50, "<ISINDEX>", "<ISINDEX prompt=\"\" action=\"\">", 12, "<ISINDEX>", 0},
    {53, "<LAYER>", "<LAYER src=\"\" left=\"\" top=\"\" width=\"\" height=\"\" pagex=\"\" pagey=\"\" z-index=\"\" above=\"\" below=\"\" clip=\"\" bgcolor=\"\" background=\"\"></LAYER>", 124, PAIR, 0},
    {54, "<LEGEND>", "<LEGEND align=\"\"></LEGEND>", 11, PAIR, 0},
    {55, "<LI>", "<LI type=\"\" value=\"\"></LI>", 16, PAIR, 0},
    {56, "<LINK>", "<LINK src=\"\" href=\"\" target=\"\" rel=\"\" rev=\"\" type=\"\" media=\"\">", 51, "<LINK>", 0},
    {58, "<MAP>", "<MAP name=\"\"></MAP>", 8, PAIR, 0},
    {59, "<MARQUEE>", "<MARQUEE direction=\"\" loop=\"\" infinite=\"\" width=\"\" height=\"\" hspace=\"\"  vspace=\"\" scrollamount=\"\" scrolldelay=\"\" align=\"\" behavior=\"\" bgcolor=\"\"></MARQUEE>", 135, PAIR, 0},
    {61, "<META>", "<META http-equiv=\"\" name=\"\" content=\"\" scheme=\"\">", 31, "<META>", 0},
    {62, "<MULTICOL>", "<MULTICOL cols=\"\" gutter=\"\" width=\"\"></MULTICOL>", 32, PAIR, 0},
    {63, "<NOBR>", SAME, 0, "<NOBR>", 0},
    {64, "<NOFRAMES>", "<NOFRAMES src=\"\"></NOFRAMES>", 13, PAIR, 0},
    {66, "<OBJECT>", "<OBJECT name=\"\" border=\"\" width=\"\" height=\"\" hspace=\"\"  vspace=\"\" align=\"\" datasrc=\"\"></OBJECT>", 81, PAIR, 0},
    {67, "<OL>", "<OL start=\"\" type=\"\"></OL>", 15, PAIR, 0},
    {68, "<OPTGROUP>", "<OPTGROUP label=\"\" disabled=\"\"></OPTGROUP>", 25, PAIR, 0},
    {69, "<OPTION>", "<OPTION value=\"\" selected=\"\" label=\"\" disabled=\"\"></OPTION>", 44, PAIR, 0},
    {70, "<P>", "<P align=\"\"></P>", 6, PAIR, 0},
    {71, "<PARAM>", "<PARAM name=\"\" value=\"\" valuetype=\"\" type=\"\">", 32, "<PARAM>", 0},
    {72, "<PLAINTEXT>", SAME, 0, "<PLAINTEXT>", 0},
    {73, "<PRE>", "<PRE width=\"\" cols=\"\" wrap=\"\" clear=\"\"></PRE>", 33, PAIR, 0},
    {74, "<Q>", "<Q cite=\"\"></Q>", 6, PAIR, 0},
    {76, "<SCRIPT>", "<SCRIPT language=\"\" src=\"\" for=\"\" event=\" type=\"\"></SCRIPT>", 41, PAIR, 0},
    {77, "<SELECT>", "<SELECT datasrc=\"\" datafld=\"\" name=\"\" multiple=\"\" size=\"\" align=\"\" language=\"\"></SELECT>", 71, PAIR, 0},
    {79, "<SOUND>", "<SOUND src=\"\" loop=\"\" delay=\"\">", 19, "<SOUND src=\"\">", 2},
    {80, "<SPACER>", "<SPACER type=\"\" align=\"\" size=\"\" width=\"\" height=\"\"></SPACER>", 47, PAIR, 0},
    {84, "<STYLE>", "<STYLE type=\"\" media=\"\"></STYLE>", 19, PAIR, 0},
    {85, "<SUB>", "<SUB align=\"\"></SUB>", 8, PAIR, 0},
    {86, "<SUP>", "<SUP align=\"\"></SUP>", 8, PAIR, 0},
    {87, "<TABLE>", "<TABLE align=\"\" width=\"\" height=\"\" cellpadding=\"\" cellspacing=\"\" bgcolor=\"\" background=\"\" border=\"\" bordercolor=\"\" bordercolorlight=\"\" bordercolordark=\"\" frame=\"\" rules=\"\" cols=\"\" hspace=\"\" vspace=\"\" datasrc=\"\"></TABLE>", 205, PAIR, 0},
    {88, "<TBODY>", "<TBODY align=\"\" valign=\"\" char=\"\" charoff=\"\" bgcolor=\"\"></TBODY>", 50, PAIR, 0},
    {89, "<TD>", "<TD align=\"\" valign=\"\" bgcolor=\"\" background=\"\" bordercolor=\"\" bordercolordark=\"\" bordercolorlight=\"\" colspan=\"\" rowspan=\"\" width=\"\" height=\"\" nowrap=\"\" char=\"\" charoff=\"\" axis=\"\" axes=\"\" abbr=\"\" headers=\"\"></TD>", 201, PAIR, 0},
    {90, "<TEXTAREA>", "<TEXTAREA name=\"\" cols=\"\" rows=\"\" size=\"\" wrap=\"\" align=\"\" disabled=\"\" readonly=\"\" datasrc=\"\" datafld=\"\"></TEXTAREA>", 100, PAIR, 0},
    {91, "<TFOOT>", "<TFOOT align=\"\" valign=\"\" char=\"\" charoff=\"\" bgcolor=\"\"></TFOOT>", 50, PAIR, 0},
    {92, "<TH>", "<TH align=\"\" valign=\"\" bgcolor=\"\" background=\"\" bordercolor=\"\" bordercolordark=\"\" bordercolorlight=\"\" colspan=\"\" rowspan=\"\" width=\"\" height=\"\" nowrap=\"\" char=\"\" charoff=\"\" axis=\"\" axes=\"\" abbr=\"\" headers=\"\"></TH>", 201, PAIR, 0},
    {93, "<THEAD>", "<THEAD align=\"\" valign=\"\" char=\"\" charoff=\"\" bgcolor=\"\"></THEAD>", 50, PAIR, 0},
    {95, "<TR>", "<TR align=\"\" valign=\"\" bgcolor=\"\" bordercolor=\"\" bordercolordark=\"\" bordercolorlight=\"\" char=\"\" charoff=\"\"></TR>", 101, PAIR, 0},
    {100, "<WBR>", SAME, 0, "<WBR>", 0},
};

// The bare pair of an element and the back-count that puts the caret between the tags.
inline QPair<QString, int> barePair(const QString &element)
{
    // Drops the first and last character, e.g. "<B>" gives "B"; the element must therefore be
    // wrapped in one bracket at each end.
    const QString tag = element.mid(1, element.size() - 2);
    const QString closing = QStringLiteral("</%1>").arg(tag);
    // The back-count is the length of the closing tag, so for "<B>" the text is "<B></B>" with 4,
    // leaving the caret just after "<B>".
    return {QStringLiteral("<%1>").arg(tag) + closing, int(closing.size())};
}

// Lines 66 to 465 of the default settings file.
inline QStringList lines()
{
    // Gathers four lines per entry, 400 lines for the 100 entries.
    QStringList out;
    for (int r = 1; r <= 100; ++r) {
        const QString element = QLatin1String(kNames[r - 1]);
        QString wider, narrower;
        int widerBack = 0, narrowerBack = 0;
        bool found = false;
        // Scans every row for each entry instead of stopping at the first match, so if two rows
        // shared an r the later one would decide the values.
        for (const Row &row : kRows) {
            if (row.r != r)
                continue;
            found = true;
            // Catches a row whose r points at a different name, which would otherwise put its text
            // in the wrong entry without any error.
            if (element != QLatin1String(row.element))
                qFatal("reference rows out of step at %d", r);
            if (row.narrower) {
                narrower = QString::fromLatin1(row.narrower);
                narrowerBack = row.narrowerBack;
            } else {
                // PAIR row: e.g. "<APPLET>" gets "<APPLET></APPLET>" with 9 as its narrower form,
                // while its wider form comes from the row.
                std::tie(narrower, narrowerBack) = barePair(element);
            }
            // The narrower form is settled first because the SAME branch below copies it.
            if (row.wider) {
                wider = QString::fromLatin1(row.wider);
                widerBack = row.widerBack;
            } else {
                // SAME row: e.g. "<BASE>" gets "<BASE href=\"\">" with 2 for both forms;
                // "<!DOCTYPE>" gets its long narrower text with 0 for both.
                wider = narrower;
                widerBack = narrowerBack;
            }
        }
        // A position without a row is accepted only if kBarePairs names it, so a row dropped from
        // kRows by mistake is not quietly turned into a bare pair.
        if (!found) {
            bool bare = false;
            for (const char *b : kBarePairs)
                bare = bare || element == QLatin1String(b);
            if (!bare)
                qFatal("no reference for entry %d", r);
            // E.g. "<B>" yields "<B></B>", "4", "<B></B>", "4".
            std::tie(wider, widerBack) = barePair(element);
            narrower = wider;
            narrowerBack = widerBack;
        }
        // Order per entry is wider text, its back-count, narrower text, its back-count, with the
        // counts written as decimal strings.
        out << wider << QString::number(widerBack) << narrower << QString::number(narrowerBack);
    }
    return out;
}

} // namespace LibraryReference
