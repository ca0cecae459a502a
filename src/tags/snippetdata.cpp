/*
 * Builds the fixed list of snippet templates in the groups Pohjat, Lomake and Plus, twelve rows
 * each, in that order. Each template carries its group, row, name and text, and a placement: Caret
 * with a back-count, Select with a back-count and a length, NewDocuments with a list of whole
 * documents, or None. A back-count counts characters from the caret or selection start to the end
 * of the text, with each CR LF counting two. Any change to a text therefore needs new counts,
 * unless selectText derives them. The add functions append to one list, which build returns.
 */
#include "tags/snippetdata.h"

#include <initializer_list>

namespace {

// Every line break in the texts is this pair, which is why each one adds two to the back-counts.
const QString CRLF = QStringLiteral("\r\n");

// Lines joined by CR LF; with `terminated` the last line ends in CR LF as well.
QString lines(std::initializer_list<const char *> items, bool terminated)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    // join puts CRLF only between items, and an empty item yields an empty line: {"a", "", "b"}
    // becomes "a\r\n\r\nb", 6 characters, and terminated makes it 8.
    QString text = list.join(CRLF);
    if (terminated)
        text += CRLF;
    return text;
}

QString str(const char *text)
{
    // The literals are UTF-8, so names like "Tiedoston lähetys" keep "ä" as one character.
    return QString::fromUtf8(text);
}

SnippetTemplate caret(const QString &group, int row, const char *name, const QString &text,
                      int back)
{
    SnippetTemplate t;
    t.group = group;
    t.row = row;
    t.name = str(name);
    t.text = text;
    // length is not set here, because a Caret template needs only back.
    t.placement = SnippetPlacement::Caret;
    t.back = back;
    return t;
}

SnippetTemplate select(const QString &group, int row, const char *name, const QString &text,
                       int back, int length)
{
    // Starts from a caret template, so group, row, name, text and back are set the same way.
    SnippetTemplate t = caret(group, row, name, text, back);
    t.placement = SnippetPlacement::Select;
    t.length = length;
    return t;
}

// A selection given by its text: the first occurrence at or after `from`. Used where the
// text holds sample values, so the counts follow whatever the samples are.
SnippetTemplate selectText(const QString &group, int row, const char *name, const QString &text,
                           const QString &placeholder, int from = 0)
{
    // Example: the feedback form starts with `<FORM METHOD=POST ACTION="`, 26 characters, so the
    // target is found at 26. back becomes the text's size minus 26, and length becomes the
    // target's size.
    const int at = text.indexOf(placeholder, from);
    // The placeholder must occur in the text at or after `from`.
    Q_ASSERT(at >= 0);
    return select(group, row, name, text, int(text.size()) - at, int(placeholder.size()));
}

SnippetTemplate frames(const QString &group, int row, const char *name, const QStringList &docs)
{
    // Such a template sets no text, back or length; its content is the documents list.
    SnippetTemplate t;
    t.group = group;
    t.row = row;
    t.name = str(name);
    t.placement = SnippetPlacement::NewDocuments;
    t.documents = docs;
    return t;
}

// ---------------------------------------------------------------------------------------
// Pohjat

QString anchorIndex()
{
    // The text opens with an empty line, then one bracketed link per letter A to Z, then an empty
    // line, then a heading with its anchor for each letter.
    QString text = CRLF;
    for (char c = 'A'; c <= 'Z'; ++c)
        text += QStringLiteral("[<A HREF=\"#%1\">%1</A>]").arg(QLatin1Char(c)) + CRLF;
    text += CRLF;
    for (char c = 'A'; c <= 'Z'; ++c) {
        // The anchors are left open, as the page has always had them.
        text += QStringLiteral("<H2><B><A NAME=\"%1\">%1</B></H2>").arg(QLatin1Char(c)) + CRLF + CRLF;
        // Only heading A gets a third line break; the caret of "Ankkuri" lands under it.
        if (c == 'A')
            text += CRLF;
    }
    return text;
}

QString frameMain()
{
    // Each frame page names in its comment the file it is meant to be saved as. The frameset pages
    // load those same names: main.htm, titles.htm and up.htm.
    return lines({"<HTML>",
                  "",
                  "<!-- Pääkehys -->",
                  "",
                  "<!-- Tallenna nimellä main.htm -->",
                  "",
                  "<HEAD><TITLE>Main</TITLE></HEAD>",
                  "",
                  "<BODY BGCOLOR=\"#155475\" link=\"#0000FF\" vlink=\"#000080\" alink=\"#00FFFF\">",
                  "<FONT COLOR=\"#00BAFF\" FONT FACE=\"Arial\" FONT SIZE=\"2\">",
                  "",
                  "</BODY>",
                  "",
                  "</HTML>"},
                 true);
}

QString frameUp()
{
    return lines({"<HTML>",
                  "",
                  "<!-- Yläkehys -->",
                  "",
                  "<!-- Tallenna nimellä up.htm -->",
                  "",
                  "<HEAD><TITLE>Up</TITLE></HEAD>",
                  "",
                  "<BODY BGCOLOR=\"#155475\" link=\"#0000FF\" vlink=\"#000080\" alink=\"#00FFFF\">",
                  "<FONT COLOR=\"#00BAFF\" FONT FACE=\"Arial\" FONT SIZE=\"2\">",
                  "",
                  "</BODY>",
                  "",
                  "</HTML>"},
                 true);
}

QString frameTitles()
{
    return lines({"<HTML>",
                  "",
                  "<!-- Otsikot -->",
                  "",
                  "<!-- Tallenna nimellä titles.htm -->",
                  "",
                  "<HEAD><TITLE>Titles</TITLE></HEAD>",
                  "",
                  "<BODY BGCOLOR=\"#155475\" link=\"#0000FF\" vlink=\"#000080\" alink=\"#00FFFF\">",
                  "<FONT COLOR=\"#00BAFF\" FONT FACE=\"Arial\" FONT SIZE=\"2\">",
                  "",
                  "<A HREF=\"main.htm\" TARGET=\"main\"> Perustoiminnot</A><BR><BR>",
                  "",
                  "</BODY>",
                  "",
                  "</HTML>"},
                 true);
}

QString frameSetCols()
{
    // The frameset of row 7 has a 20 % titles column and an 80 % main column, loading titles.htm
    // and main.htm, which are the other documents of that row.
    return lines({"<HTML>",
                  "",
                  "<!-- Tallenna nimellä index.htm -->",
                  "",
                  "<HEAD><TITLE>Index</TITLE></HEAD>",
                  "",
                  "<FRAMESET framespacing=\"1\" frameborder=\"yes\" border=\"1\" COLS=\"20%, 80%\">",
                  "",
                  "   <FRAME SRC=\"titles.htm\"  name=\"titles\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"10\">",
                  "",
                  "   <FRAME SRC=\"main.htm\"  name=\"main\" MARGINWIDTH=\"4\" MARGINHEIGHT=\"3\">",
                  "",
                  "</FRAMESET> ",
                  "",
                  "</HTML>"},
                 true);
}

QString frameSetRows()
{
    // Row 8 nests the column frameset inside a 10 %/90 % row frameset whose top frame loads
    // up.htm, so that row also produces frameUp.
    return lines({"<HTML>",
                  "",
                  "<!-- Tallenna nimellä index.htm -->",
                  "",
                  "<HEAD><TITLE>Index</TITLE></HEAD>",
                  "",
                  "<FRAMESET framespacing=\"1\" frameborder=\"yes\" border=\"1\" ROWS=\"10%,90%\">",
                  "",
                  "   <FRAME SRC=\"up.htm\" name=\"up\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"1\">",
                  "",
                  "<FRAMESET framespacing=\"1\" frameborder=\"yes\" border=\"1\" COLS=\"20%, 80%\">",
                  "",
                  "   <FRAME SRC=\"titles.htm\"  name=\"titles\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"10\">",
                  "",
                  "   <FRAME SRC=\"main.htm\"  name=\"main\" MARGINWIDTH=\"4\" MARGINHEIGHT=\"3\">",
                  "",
                  "</FRAMESET> ",
                  "</FRAMESET> ",
                  "",
                  "</HTML>"},
                 true);
}

QString orderedList(char type)
{
    // With type 'A' the text is 54 characters. Back-count 27 puts the caret at 27, right after the
    // first "<LI>" (2 + 19 + 2 + 4).
    return QStringLiteral("\r\n<OL TYPE=%1 START=1>\r\n<LI>\r\n<LI>\r\n<LI>\r\n<LI>\r\n</OL>\r\n")
        .arg(QLatin1Char(type));
}

void addPohjat(QList<SnippetTemplate> &out)
{
    // Rows run from 1 to 12 within each group.
    const QString g = Snippets::Pohjat;
    // From the end of "<BODY>" to the end of the text there are 22 characters. Back-count 20
    // leaves the caret after the first CR LF following "<BODY>", on the empty line inside the
    // body.
    out << caret(g, 1, "HTML-Runko",
                 lines({"<HTML>", "", "<HEAD>", "", "<TITLE>Zentrel light dokumentti</TITLE>", "",
                        "</HEAD>", "", "<BODY>", "", "</BODY>", "", "</HTML>"},
                       false),
                 20);
    // The list is 39 characters, and 39 − 27 = 12, right after the first "<LI>".
    out << caret(g, 2, "Luettelo", str("\r\n<UL>\r\n<LI>\r\n<LI>\r\n<LI>\r\n<LI>\r\n</UL>\r\n"), 27);
    // The heading part is 26 × 33 + 2 = 860 characters: each heading is 29 characters plus two CR
    // LF, with one extra CR LF after A. Back-count 829 puts the caret 31 characters into that
    // part, on the first empty line under heading A.
    out << caret(g, 3, "Ankkuri", anchorIndex(), 829);
    // The text is 102 characters and "Otsikko" starts at 6, since 102 − 96 = 6; the selection
    // covers its 7 characters.
    out << select(g, 4, "Sisennys",
                  str("\r\n<H2>Otsikko</H2>\r\n<UL><UL><UL>\r\n<P>Sisennett&auml;v&auml; kappale "
                      "t&auml;h&auml;n\r\n</UL></UL></UL>\r\n"),
                  96, 7);
    // The table text is 181 characters and "Otsikko" starts at 28, so back 153 and length 7 select
    // the heading.
    out << select(g, 5, "Taulukko 1 (2x2)",
                  lines({"", "<TABLE BORDER=1>", "<TR><TH>Otsikko</TH></TR>", "",
                         "<TR ALIGN=center>", "", "<TD>Solu1</TD>", "<TD>Solu2</TD>", "</TR>", "",
                         "<TR ALIGN=center>", "", "<TD>Solu3</TD>", "<TD>Solu4</TD>", "</TR>",
                         "</TABLE>"},
                        true),
                  153, 7);
    out << select(g, 6, "Taulukko 2 (3x4)",
                  lines({"", "<TABLE BORDER=1>", "<TR><TH>Otsikko</TH></TR>", "",
                         "<TR ALIGN=center>", "", "<TD>Solu1</TD>", "<TD>Solu2</TD>",
                         "<TD>Solu3</TD>", "<TD>Solu4</TD>", "</TR>", "", "<TR ALIGN=center>", "",
                         "<TD>Solu5</TD>", "<TD>Solu6</TD>", "<TD>Solu7</TD>", "<TD>Solu8</TD>",
                         "</TR>", "", "<TR ALIGN=center>", "", "<TD>Solu9</TD>",
                         "<TD>Solu10</TD>", "<TD>Solu11</TD>", "<TD>Solu12</TD>", "</TR>", "",
                         "</TABLE>"},
                        true),
                  316, 7);
    // The documents go in this order, the frameset first.
    out << frames(g, 7, "Kehykset 1 (20x80)", {frameSetCols(), frameMain(), frameTitles()});
    out << frames(g, 8, "Kehykset 2 (10/20/80)",
                  {frameSetRows(), frameMain(), frameUp(), frameTitles()});
    // All four lists share back-count 27, because TYPE takes one letter and the offset of the
    // first "<LI>" does not change.
    out << caret(g, 9, "Lista 1 (A)", orderedList('A'), 27);
    out << caret(g, 10, "Lista 2 (a)", orderedList('a'), 27);
    out << caret(g, 11, "Lista 3 (I)", orderedList('I'), 27);
    out << caret(g, 12, "Lista 4 (i)", orderedList('i'), 27);
}

// ---------------------------------------------------------------------------------------
// Lomake

const char *const PostQueryForm = "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/post-query\">";

void addLomake(QList<SnippetTemplate> &out)
{
    const QString g = Snippets::Lomake;
    // The forms' target is "mailto:" plus the sample address, so a selection found by it covers
    // the whole target.
    const QString mailTarget = QStringLiteral("mailto:") + Snippets::SampleEmail;

    // Built from pieces because the sample address is not a literal here; selectText then finds
    // the target and counts from it.
    const QString feedback =
        QStringLiteral("<FORM METHOD=POST ACTION=\"") + mailTarget + QStringLiteral("\">") + CRLF
        + lines({"", "<P>Nimi:</BR>", "<INPUT TYPE=\"text\" NAME=\"Nimi\"><P>", "E-mail:<BR>",
                 "<INPUT TYPE=\"text\" NAME=\"Email\"><P>", "",
                 "<TEXTAREA ROWS=8 COLS=60 NAME=\"Palaute\">", "</TEXTAREA><P>", "",
                 "<INPUT TYPE=\"submit\" VALUE=\"L&auml;het&auml;\">",
                 "<INPUT TYPE=\"reset\" VALUE=\"Tyhjenn&auml;\">", "</FORM>"},
                false);
    out << selectText(g, 1, "Palautelomake", feedback, mailTarget);

    // selectText searches for "mailto:" plus the address. The comment line holds only the bare
    // address, so the first match is the ACTION target.
    const QString fileSend =
        str("<!--Lähettää tiedoston osoitteeseen ") + Snippets::SampleEmail + QStringLiteral("-->")
        + CRLF + CRLF + QStringLiteral("<FORM ENCTYPE=\"multipart/form-data\" ACTION=\"")
        + mailTarget + QStringLiteral("\" METHOD=POST>") + CRLF
        + lines({"Tiedoston nimi:", "<INPUT NAME=\"userfile\" TYPE=\"File\">",
                 "<INPUT TYPE=\"submit\" VALUE=\"L&auml;het&auml; tiedosto\">", "</FORM>"},
                false);
    // The address also stands in the comment line; the selection is the ACTION target.
    out << selectText(g, 2, "Tiedoston lähetys", fileSend, mailTarget);

    // Selects "vaihtoehto1". From its start to the end there are 11 + 2 + 4 × 23 + 11 + 7 = 123
    // characters.
    out << select(g, 3, "Luetteloruutu",
                  lines({PostQueryForm, "Valitse vaihtoehto:", "<SELECT NAME=\"vaihtoehto\">",
                         "  <OPTION>vaihtoehto1", "  <OPTION>vaihtoehto2", "  <OPTION>vaihtoehto3",
                         "  <OPTION>vaihtoehto4", "  <OPTION>vaihtoehto5", "</SELECT>", "</FORM>"},
                        false),
                  123, 11);
    // Selects "vaihtoehto1" in the first checkbox line. It, "<BR>", the second checkbox and the
    // closing lines make up 75 characters.
    out << select(g, 4, "Valintaruutu",
                  str("<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/post-query\">\r\n<INPUT "
                      "TYPE=\"checkbox\" NAME=\"v1\" CHECKED>\r\n   vaihtoehto1<BR>\r\n<INPUT "
                      "TYPE=\"checkbox\" NAME=\"v2\">\r\n   vaihtoehto2\r\n</FORM>"),
                  75, 11);
    // Selects "vaihtoehto1": 11 + 2, then six option lines of 34 with their CR LF, then
    // "</SELECT>", CR LF and "</FORM>", 235 in all.
    out << select(g, 5, "Monivalintaruutu",
                  lines({PostQueryForm, "Valitse vaihtoehto, useita ctrl-pohjassa:<BR>",
                         "<SELECT NAME=\"vaihtoehto\" MULTIPLE SIZE=\"5\">",
                         "  <OPTION VALUE=\"v1\" SELECTED>vaihtoehto1",
                         "  <OPTION VALUE=\"v2\">vaihtoehto2", "  <OPTION VALUE=\"v3\">vaihtoehto3",
                         "  <OPTION VALUE=\"v4\">vaihtoehto4", "  <OPTION VALUE=\"v5\">vaihtoehto5",
                         "  <OPTION VALUE=\"v6\">vaihtoehto6", "  <OPTION VALUE=\"v7\">vaihtoehto7",
                         "</SELECT>", "</FORM>"},
                        false),
                  235, 11);
    // Selects the field name "palaute" (7). The attributes, the sample sentence and the closing
    // tags make up the remaining 82 characters.
    out << select(g, 6, "Tekstialue",
                  str("<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/post-query\">\r\n<TEXTAREA "
                      "NAME=\"palaute\" ROWS=\"7\" COLS=\"40\">\r\nOlen sit&auml; mielt&auml;, "
                      "ett&auml;\r\n</TEXTAREA>\r\n</FORM>"),
                  89, 7);
    // Selects the sample value "Teppo": 5 characters followed by 36 more to the end, 41 in all.
    out << select(g, 7, "Tekstikenttä",
                  str("Mik&auml; on etunimesi?\r\n<FORM METHOD=\"POST\" "
                      "ACTION=\"/cgi-bin/post-query\">\r\n<INPUT TYPE=\"text\" "
                      "NAME=\"nimi\"\r\nVALUE=\"Teppo\" SIZE=\"10\" MAXLENGTH=\"15\">\r\n</FORM>"),
                  41, 5);
    // Selects the 45-character prompt at the very start, since the whole text is 165 characters.
    out << select(g, 8, "Salasanakenttä",
                  str("Sy&ouml;t&auml; salasana (max.8 merkki&auml;)\r\n<FORM METHOD=\"POST\" "
                      "ACTION=\"/cgi-bin/post-query\">\r\n<INPUT TYPE=\"password\" "
                      "NAME=\"oma\"\r\nSIZE=\"8\" MAXLENGTH=\"8\">\r\n</FORM>"),
                  165, 45);
    out << select(g, 9, "Valintanapit",
                  lines({PostQueryForm, "  Valitse vaihtoehto:<BR>", "  <DL>",
                         "    <DD>Vaihtoehdot:",
                         "      <INPUT TYPE=\"radio\" NAME=\"vaihtoehto\" VALUE=\"v1\">v1",
                         "      <INPUT TYPE=\"radio\" NAME=\"vaihtoehto\" VALUE=\"v2\">v2",
                         "      <INPUT TYPE=\"radio\" NAME=\"vaihtoehto\" VALUE=\"v3\">v3",
                         "      <INPUT TYPE=\"radio\" NAME=\"vaihtoehto\" VALUE=\"v4\">v4",
                         "    <BR><BR>", "    <DD>Ja lis&auml;ksi:",
                         "      <INPUT TYPE=\"radio\" NAME=\"lisaksi\" VALUE=\"l1\">l1",
                         "      <INPUT TYPE=\"radio\" NAME=\"lisaksi\" VALUE=\"l2\">l2", "    <DL>",
                         "</FORM>"},
                        false),
                  460, 19);

    // A template with placement None: neither back nor length is assigned.
    SnippetTemplate buttons;
    buttons.group = g;
    buttons.row = 10;
    buttons.name = QStringLiteral("Painikkeet");
    buttons.text = str("<FORM>\r\n<INPUT TYPE=\"submit\" VALUE=\"L&auml;het&auml;\">\r\n<INPUT "
                       "TYPE=\"reset\" VALUE=\"Tyhjenn&auml;\">\r\n</FORM>");
    buttons.placement = SnippetPlacement::None;
    out << buttons;

    // The postal town line is spliced in between two lines calls, so its value can change without
    // touching any count. The selection goes to the first "Henkil&ouml;tiedot".
    const QString order1 =
        lines({PostQueryForm, "", " <FIELDSET>", "  <LEGEND>Henkil&ouml;tiedot</LEGEND>",
               "  Etunimi: <INPUT TYPE=\"text\" NAME=\"enimi\"",
               "  VALUE=\"Teppo\" SIZE=\"10\" MAXLENGTH=\"15\">",
               "  Sukunimi: <INPUT TYPE=\"text\" NAME=\"snimi\"",
               "  VALUE=\"Ruohonen\" SIZE=\"20\" MAXLENGTH=\"15\">", "  <BR>",
               "  Katuosoite: <INPUT TYPE=\"text\" NAME=\"enimi\"",
               "  VALUE=\"Kotikatu 1\" SIZE=\"10\" MAXLENGTH=\"15\">",
               "  Postitoimipaikka: <INPUT TYPE=\"text\" NAME=\"snimi\""},
              true)
        + QStringLiteral("  VALUE=\"") + Snippets::SamplePostalTown
        + QStringLiteral("\" SIZE=\"20\" MAXLENGTH=\"15\">") + CRLF
        + lines({" </FIELDSET>", "<BR>", "", "<H2>Tilaan seuraavat tuotteet postiennakolla:</H2>",
                 PostQueryForm, "<SELECT NAME=\"vaihtoehto\" MULTIPLE SIZE=\"5\">",
                 "  <OPTION VALUE=\"v1\" SELECTED>Shamppanjavispil&auml;",
                 "  <OPTION VALUE=\"v2\">Ripsien kiharrin",
                 "  <OPTION VALUE=\"v3\">Pingispallon pumppu",
                 "  <OPTION VALUE=\"v4\">Silkkisandaalit", "  <OPTION VALUE=\"v5\">Cocktail setti",
                 "  <OPTION VALUE=\"v6\">50\" Plasman&auml;ytt&ouml;",
                 "  <OPTION VALUE=\"v7\">Porekylpyl&auml;n kausikortti", "</SELECT>", "<BR>",
                 "Valitse useita ctrl-n&auml;pp&auml;imell&auml;", "<BR>", "<BR>",
                 "<INPUT TYPE=\"submit\" VALUE=\"L&auml;het&auml;\">",
                 "<INPUT TYPE=\"reset\" VALUE=\"Tyhjenn&auml;\">", "</FORM>"},
                false);
    out << selectText(g, 11, "Tilauskaavake 1", order1, QStringLiteral("Henkil&ouml;tiedot"));

    out << select(
        g, 12, "Tilauskaavake 2",
        lines({"<FORM ACTION=\"/cgi-bin/post-query\" method=\"post\">", " <H2>Auton tilaus</H2>",
               " <FIELDSET>", "  <LEGEND>Henkil&ouml;tiedot</LEGEND>", "  Sukunimi:",
               " <INPUT NAME=\"sukunimi\" TYPE=\"text\" TABINDEX=\"1\">", "  Etunimi:",
               " <INPUT NAME=\"etunimi\" TYPE=\"text\" TABINDEX=\"2\">", "  Osoite: ",
               " <INPUT NAME=\"osoite\" TYPE=\"text\" TABINDEX=\"3\">", " </FIELDSET>",
               " <FIELDSET>", "  <LEGEND>Autovaihtoehdot</LEGEND>",
               "  <INPUT NAME=\"osto\" TYPE=\"radio\" VALUE=\"mersu\" TABINDEX=\"20\"> Mercedes Benz",
               "  <INPUT NAME=\"osto\" TYPE=\"radio\" VALUE=\"lada\" TABINDEX=\"21\"> Lada",
               "  <INPUT NAME=\"osto\" TYPE=\"radio\" VALUE=\"toyota\" TABINDEX=\"22\"> Toyota Corolla",
               "  <input NAME=\"osto\" TYPE=\"radio\" VALUE=\"escort\" TABINDEX=\"23\"> Ford Escort",
               "   <BR>Listatkaa haluamanne lis&auml;varusteet t&auml;h&auml;n:<BR>",
               "  <TEXTAREA NAME=\"toiveet\" ROWS=\"10\" COLS=\"76\" TABINDEX=\"40\">",
               "  </TEXTAREA>", " </FIELDSET>", " <FIELDSET>", "  <LEGEND>Nykyinen auto</LEGEND>",
               "  Omistatteko t&auml;ll&auml;hetkell&auml; autoa?",
               "   <INPUT NAME=\"nyk\" TYPE=\"radio\" VALUE=\"y\" TABINDEX=\"35\">Kyll&auml;",
               "   <INPUT NAME=\"nyk\" TYPE=\"radio\" VALUE=\"n\" TABINDEX=\"35\" CHECKED>En",
               "   <BR>Listatkaa autonne ominaisuudet t&auml;h&auml;n:<BR>",
               "  <TEXTAREA NAME=\"vanha\" ROWS=\"10\" COLS=\"76\" TABINDEX=\"40\">",
               "  </TEXTAREA>", " </FIELDSET>", "<INPUT TYPE=\"submit\" VALUE=\"L&auml;het&auml;\">",
               "<INPUT TYPE=\"reset\" VALUE=\"Tyhjenn&auml;\">", "</FORM>"},
              false),
        1272, 12);
}

// ---------------------------------------------------------------------------------------
// Plus

QString textEffect(const char *filter, const char *sample)
{
    // The sample is followed by "</div>" and CR LF, so a Select placement over the sample needs
    // back = sample length + 8.
    return lines({"<!--HUOM!Toimii vain Internet Explorerissa!-->",
                  "<div STYLE=\"color:red;position:absolute;", "font-family:arial;font-size:30pt;"},
                 true)
        + QStringLiteral("left:150px;top:150px;filter:") + str(filter) + QStringLiteral("\">")
        + CRLF + str(sample) + QStringLiteral("</div>") + CRLF;
}

QString cssBox(const char *title, const char *boxLine)
{
    // After the box line come CR LF and 26 more characters of closing lines. For a box line ending
    // in "</div>", selecting the text before that tag needs back = length + 6 + 28.
    return lines({"<html>", "", "<head>", ""}, true) + str(title) + CRLF
        + lines({"", "<style type=\"text/css\">", "", "BODY {", "  background-color:maroon;",
                 "  color:white;", "  font-family:arial;", "}", "", ".laatikko {",
                 "  margin:10px 4px;", "  padding:4px 4px;", "  border-width:10pt;",
                 "  border-color:white;", "}", "", "</style>", "", "</head>", "", "<body>", ""},
                true)
        + str(boxLine) + CRLF + lines({"", "</div>", "</body>", "</html>"}, false);
}

void addPlus(QList<SnippetTemplate> &out)
{
    const QString g = Snippets::Plus;
    // "Tekstin kova varjostus" is 22 characters, so back 30 = 22 + 8.
    out << select(g, 1, "Tekstiefekti 1 - varjo1",
                  textEffect("dropshadow()", "Tekstin kova varjostus"), 30, 22);
    // The entity counts as six characters, so the sample is 29 characters and 29 + 8 = 37.
    out << select(g, 2, "Tekstiefekti 2 - varjo2",
                  textEffect("shadow()", "Tekstin pehme&auml; varjostus"), 37, 29);
    out << select(g, 3, "Tekstiefekti 3 - Hehku", textEffect("glow()", "Hehkuva teksti"), 22, 14);
    out << select(g, 4, "Tekstiefekti 4 - Liike", textEffect("blur()", "Nopea liike"), 19, 11);
    out << select(g, 5, "Tekstiefekti 5 - Aalto", textEffect("wave()", "Aaltoefekti"), 19, 11);
    // Selects "Tekstin vieritys" (16), followed by CR LF, "</MARQUEE></H1>" and CR LF: 16 + 19 =
    // 35.
    out << select(g, 6, "Tekstin vieritys",
                  str("<!--HUOM!Toimii vain Internet Explorerissa!-->\r\n<H1><MARQUEE>\r\nTekstin "
                      "vieritys\r\n</MARQUEE></H1>\r\n"),
                  35, 16);
    // Selects the file name "multimediatiedosto.mid" (22) between the quotes; the rest of the tag
    // and CR LF add 42.
    out << select(g, 7, "Embed - multimedia",
                  str("<!--Sijoita lainausmerkkeihin tiedosto polkuineen-->\r\n<EMBED "
                      "SRC=\"multimediatiedosto.mid\" AUTOSTART=true HIDDEN=false LOOP=true>\r\n"),
                  64, 22);
    // Selects "index.htm" in the src attribute; the 70 characters after it end the tag and close
    // the frame.
    out << select(g, 8, "Inline - kehys",
                  str("<IFRAME name=\"inline_kehys\" scrolling=\"no\" "
                      "src=\"index.htm\"\r\nwidth=\"500\" height=\"300\" frameborder=\"1\" "
                      "align=\"left\">\r\n</IFRAME>\r\n"),
                  79, 9);
    // Selects "index.htm" in the window.open call; the 197 characters after it finish the script
    // and the page.
    out << select(g, 9, "Ikkuna",
                  lines({"<HTML>", "<HEAD><TITLE>Ikkunan avaus</TITLE>",
                         "<SCRIPT language=\"JavaScript\">", "",
                         "//Avaa ikkunan linkkiä klikkaamalla", "", "function ikkuna() {",
                         "ruutu=window.open(\"index.htm\",\"\",",
                         "\"status=no, toolbar=no, location=no, width=400, height=300\");", "}",
                         "</SCRIPT>", "", "</HEAD>", "<BODY>",
                         "<A HREF=\"#\"onClick=\"ikkuna();\">",
                         "Klikkaa linkki&auml; avataksesi ikkuna!</A>", "</BODY>", "</HTML>"},
                        false),
                  206, 9);
    // "Marginaaliasetuksia muuttava CSS-tyyli, double." is 47 characters, and 47 + 34 = 81.
    out << select(g, 10, "css-kehys 1 - double",
                  cssBox("<title>css-laatikko1</title>",
                         "<div class=\"laatikko\" style=\"border-style: double ;\">Marginaaliasetuksia "
                         "muuttava CSS-tyyli, double.</div>"),
                  81, 47);
    // Rows 11 and 12 carry the same title on purpose.
    out << select(g, 11, "css-kehys 2 - ridge",
                  cssBox("<title>css-laatikko2</title>",
                         "<div class=\"laatikko\" style=\"border-style: ridge ;\">Marginaaliasetuksia "
                         "muuttava CSS-tyyli, ridge.</div>"),
                  80, 46);
    out << select(g, 12, "css-kehys 3 - outset",
                  cssBox("<title>css-laatikko2</title>",
                         "<div class=\"laatikko\" style=\"border-style: outset ;\">Marginaaliasetuksia "
                         "muuttava CSS-tyyli, outset.</div>"),
                  81, 47);
}

} // namespace

namespace SnippetData {

QList<SnippetTemplate> build()
{
    QList<SnippetTemplate> out;
    // Three groups of twelve templates each.
    out.reserve(36);
    addPohjat(out);
    addLomake(out);
    addPlus(out);
    return out;
}

} // namespace SnippetData
