/*
 * Builds the quick-help page as fixed Finnish text. It covers the program's Ctrl and function-key
 * shortcuts, the editor's Alt keys, the twelve row names of each of the four tag panel pages, and
 * the RGB calculator's keys. pageNames supplies the row names, and text calls it once per page,
 * pairing each name with a letter key in order.
 */
#include "app/quickhelp.h"

#include <QStringList>

QStringList QuickHelp::pageNames(int page)
{
    // Four pages of twelve names each. Name i of a page is paired in text() with letters[i], so
    // reordering a page here changes which Alt letter its help line shows.
    static const char *names[4][12] = {
        {"Preset tagi 1", "Preset tagi 2", "Preset tagi 3", "Preset tagi 4", "Preset tagi 5",
         "Preset tagi 6", "Preset tagi 7", "Preset tagi 8", "Preset tagi 9", "Preset tagi 10",
         "Preset tagi 11", "Preset tagi 12"},
        {"HTML-Runko", "Luettelo", "Ankkuri", "Sisennys", "Taulukko 1 (2x2)", "Taulukko 2 (3x4)",
         "Kehykset 1 (20/80)", "Kehykset 2 (10/20/80)", "Lista 1 (A)", "Lista 2 (a)",
         "Lista 3 (I)", "Lista 4 (i)"},
        {"Palautelomake", "Tiedoston lähetys", "Luetteloruutu", "Valintaruutu",
         "Monivalintaruutu", "Tekstialue", "Tekstikenttä", "Salasanakenttä", "Valintanapit",
         "Painikkeet", "Tilauskaavake 1", "Tilauskaavake 2"},
        {"Tekstiefekti - varjo1", "Tekstiefekti - varjo2", "Tekstiefekti - hehku",
         "Tekstiefekti - liike", "Tekstiefekti - aalto", "Tekstin vieritys",
         "Embed - multimedia", "Inline - kehys", "Ikkuna", "css-kehys 1 - double",
         "css-kehys 2 - ridge", "css-kehys 3 - outset"}};
    QStringList out;
    // Pages are numbered from 1. Any other number, such as 0 or 5, yields an empty list instead of
    // reading outside the table.
    if (page < 1 || page > 4)
        return out;
    // The literals hold letters such as ä and are read as UTF-8.
    for (const char *n : names[page - 1])
        out << QString::fromUtf8(n);
    return out;
}

QString QuickHelp::text()
{
    QStringList l;
    // Empty strings become blank lines once the list is joined.
    l << QStringLiteral("Zentrel light pikanäppäimet ovat:") << QString();
    l << QStringLiteral("Ohjelmassa:") << QString();
    // These texts repeat the shortcuts of the main window's action table by hand, so the two must
    // be kept in step.
    const char *program[] = {
        "CTRL+N : Uusi tyhjä sivu", "CTRL+H : Uusi HTML-dokumentti", "CTRL+O : Avaa",
        "CTRL+Q : Tyhjennä/Sulje", "CTRL+S : Tallenna", "CTRL+P : Tulosta", "CTRL+Z : Kumoa",
        "CTRL+X : Leikkaa", "CTRL+C : Kopioi", "CTRL+V : Liitä", "CTRL+Del : Poista",
        "CTRL+A : Valitse kaikki", "CTRL+M : Lisää hakutiedot", "CTRL+T : Lisää sähköposti",
        "CTRL+F : Etsi", "CTRL+R : Etsi ja korvaa", "CTRL+B : Esikatsele selaimessa",
        "CTRL+I : Projekti-ikkuna", "CTRL+W : Sivuvelho", "CTRL+L : RGB-laskuri"};
    for (const char *s : program)
        l << QString::fromUtf8(s);
    l << QString();
    const char *keys[] = {
        "F2 : Työkalupalkki pois/pieni/suuri", "F3 : Tagipalkki päällä/pois",
        "F4 : Tiedostonhallinta päällä/pois", "F5 : Tagipaneli päällä/pois",
        "F6 : Tilapaneli päällä/pois", "F7 : Fontin ominaisuudet", "F8 : Taustan väri",
        "F9 : Projekti-ikkunan päivitys", "F10 : Editointi", "F11 : Esikatselu",
        "F12 : Pikaohje"};
    for (const char *s : keys)
        l << QString::fromUtf8(s);
    l << QString() << QString();
    l << QStringLiteral("Editorissa:") << QString();
    l << QStringLiteral("Alt+nuoli oikealle : Tagipanelin sivu +1")
      << QStringLiteral("Alt+nuoli vasemmalle : Tagipanelin sivu -1")
      << QStringLiteral("Alt+nuoli ylös : Editointi sivu +1")
      << QStringLiteral("Alt+nuoli alas : Editointi sivu -1");
    // One letter for each of the twelve rows. i stops at 11, so the literal's terminating zero is
    // never read.
    const char letters[] = "ASDFGHZXCVBN";
    for (int page = 1; page <= 4; ++page) {
        l << QString() << QString();
        l << QStringLiteral("Tagipanelin sivulla %1:").arg(page) << QString();
        QStringList names = pageNames(page);
        // This assumes pageNames returns twelve names for pages 1 to 4. For example, page 2 with i
        // = 4 gives Alt+G : Taulukko 1 (2x2).
        for (int i = 0; i < 12; ++i)
            l << QStringLiteral("Alt+%1 : %2").arg(QLatin1Char(letters[i])).arg(names.at(i));
    }
    l << QString() << QString();
    l << QStringLiteral("RGB-laskurissa:") << QString();
    l << QStringLiteral("Q/Numpad 7 : R-arvo alas") << QStringLiteral("A/Numpad 4 : G-arvo alas")
      << QStringLiteral("Z/Numpad 1 : B-arvo alas") << QStringLiteral("W/Numpad 8 : R-arvo ylös")
      << QStringLiteral("S/Numpad 5 : G-arvo ylös") << QStringLiteral("X/Numpad 2 : B-arvo ylös")
      << QStringLiteral("Enter/välilyönti : kopioi arvo") << QStringLiteral("Esc : Poistu");
    // One entry per line. The last line has no newline after it.
    return l.join(QLatin1Char('\n'));
}
