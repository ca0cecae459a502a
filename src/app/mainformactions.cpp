/*
 * Holds every action of the main window in one constant table and hands it out as a read-only
 * span. The table is grouped by the menu, drop-down or toolbar each action belongs to. Each row
 * ties a QAction pointer member of TMainForm to its object name, caption, icon name, shortcut and
 * hint. Through the member pointer, code that walks the rows can store the action it makes for a
 * row straight into the form's field, as form.*row.member. The rows are in the order the actions
 * are made. The table is const and has no other state, so it reads the same on every call.
 */
#include "app/mainformactions.h"

#include "app/tmainform.h"

namespace {

// Each TMainForm member appears in exactly one row, but captions, icon names and shortcut texts
// recur across groups. For example, FileNewItem and Uusityhjdokumentti1 both carry Ctrl+N and the
// icon new. A row with no caption takes the short part of its hint: ToolButton1, with hint
// Uusi|Uusi dokumentti, gets the caption Uusi, and Uusi dokumentti is the long part. The shortcuts
// here are also written out as fixed text in QuickHelp::text. A shortcut changed in this table
// keeps its old text on the quick-help page until that page is edited as well.
const MainFormAction Actions[] = {
    // File menu
    {&TMainForm::FileNewItem, "FileNewItem", "&Uusi tyhjä sivu", "new", "Ctrl+N", "Uusi sivu"},
    {&TMainForm::UusiHTMLDokumentti1, "UusiHTMLDokumentti1", "Uusi &HTML-dokumentti", "newhtml", "Ctrl+H", "Uusi sivu jolle asetetaan HTML-runko"},
    {&TMainForm::FileOpenItem, "FileOpenItem", "&Avaa...", "open", "Ctrl+O", "Avaa tallennettu dokumentti"},
    {&TMainForm::Suljedokumentti1, "Suljedokumentti1", "&Sulje", "clear", "Ctrl+Q", "Sulje dokumentti"},
    {&TMainForm::FileSaveItem, "FileSaveItem", "&Tallenna", "save", "Ctrl+S", "Tallenna nykyinen dokumentti"},
    {&TMainForm::FileSaveAsItem, "FileSaveAsItem", "Tallenna &nimellä...", "saveas", nullptr, "Tallenna nykyinen dokumentti uudella nimellä"},
    {&TMainForm::FilePrintItem, "FilePrintItem", "T&ulosta", "print", "Ctrl+P", "Tulosta"},
    {&TMainForm::FilePrintSetupItem, "FilePrintSetupItem", "&Kirjoittimen asetukset...", "printsetup", nullptr, "Tulostimen asetukset"},
    {&TMainForm::FileExitItem, "FileExitItem", "&Lopeta", "exit", nullptr, "Sulje ohjelma"},

    // Edit menu
    {&TMainForm::EditUndoItem, "EditUndoItem", "&Kumoa", "undo", "Ctrl+Z", "Kumoa edellinen toiminto"},
    {&TMainForm::EditCutItem, "EditCutItem", "&Leikkaa", "cut", "Ctrl+X", "Leikkaa valittu alue"},
    {&TMainForm::EditCopyItem, "EditCopyItem", "K&opioi", "copy", "Ctrl+C", "Kopioi valittu alue leikepöydälle"},
    {&TMainForm::EditPasteItem, "EditPasteItem", "L&iitä", "paste", "Ctrl+V", "Liitä leikepöydän sisältö"},
    {&TMainForm::Poista1, "Poista1", "&Poista", "delete", "Ctrl+Del", "Poista valittu alue"},
    {&TMainForm::Valitsekaikki1, "Valitsekaikki1", "&Valitse kaikki", "selectall", "Ctrl+A", "Valitse koko dokumentti"},

    // Insert menu: its dialogs come with the insert commands
    {&TMainForm::Lishakutiedot1, "Lishakutiedot1", "&Hakutiedot", "meta", "Ctrl+M", nullptr},
    {&TMainForm::Shkposti1, "Shkposti1", "&Sähköposti", "email", "Ctrl+T", nullptr},
    {&TMainForm::klo1, "klo1", "klo", nullptr, nullptr, nullptr},
    {&TMainForm::pvm1, "pvm1", "pvm", nullptr, nullptr, nullptr},
    {&TMainForm::pvmklo2, "pvmklo2", "pvm/klo", nullptr, nullptr, nullptr},
    {&TMainForm::Zentrellogo1, "Zentrellogo1", "Made with &Zentrel - logo", "logo", nullptr, nullptr},

    // Search menu
    {&TMainForm::Etsi2, "Etsi2", "&Etsi", "find", "Ctrl+F", nullptr},
    {&TMainForm::Etsikorvaa1, "Etsikorvaa1", "Etsi ja &korvaa", "replace", "Ctrl+R", nullptr},

    // Tools menu
    {&TMainForm::Esikatseleselaimessa1, "Esikatseleselaimessa1", "&Esikatsele selaimessa", "browser1", "Ctrl+B", "Siirrä talletettu dokumentti selaimeen"},
    {&TMainForm::Projektipuu1, "Projektipuu1", "&Projekti-ikkuna", "project", "Ctrl+I", "Projekti-ikkuna päällä/pois"},
    {&TMainForm::Lispohja1, "Lispohja1", "&Sivuvelho", "wizard", "Ctrl+W", "Käynnistä Sivuvelhon ohjatut toiminnot"},
    {&TMainForm::RGBsekoitin1, "RGBsekoitin1", "&RGB-laskuri", "rgb", "Ctrl+L", "Käynnistä RGB-laskuri"},
    {&TMainForm::Asetukset1, "Asetukset1", "&Asetukset", "settings", nullptr, "Editorin asetukset"},

    // Help menu
    {&TMainForm::HelpAboutItem, "HelpAboutItem", "&Tiedot...", "about", nullptr, "Tiedot Zentrel light ohjelmasta"},
    {&TMainForm::Onlineohje1, "Onlineohje1", "&Online ohje", "help", nullptr, "Avaa esikatselun selaimeen online ohje"},
    {&TMainForm::Linkit1, "Linkit1", "&Linkkilista", "web", nullptr, "Avaa esikatselun selaimeen Zentrel light linkkilista"},
    {&TMainForm::Kotisivu1, "Kotisivu1", "&Zentrel light kotisivu", "home", nullptr, "Avaa esikatselun selaimeen Zentrel light kotisivu"},

    // View menu; its function keys work anywhere in the main window
    {&TMainForm::N14, "N14", "&Editointi", "editpage", "F10", nullptr},
    {&TMainForm::N21, "N21", "E&sikatselu", "previewpage", "F11", nullptr},
    {&TMainForm::N31, "N31", "&Pikaohje", "quickhelp", "F12", nullptr},
    {&TMainForm::Onlineohje2, "Onlineohje2", "&Online ohje", "help", "F1", nullptr},
    {&TMainForm::Tykalupalkinasetukset1, "Tykalupalkinasetukset1", "&Työkalupalkki", "toolbar", "F2", nullptr},
    {&TMainForm::Projektiikkuna1, "Projektiikkuna1", "Tagipal&kki", "tagbar", "F3", nullptr},
    {&TMainForm::Tiedostonhallinta1, "Tiedostonhallinta1", "Tie&dostonhallinta", "filemanager", "F4", nullptr},
    {&TMainForm::Tagipaneli1, "Tagipaneli1", "T&agipaneli", "tagpanel", "F5", nullptr},
    {&TMainForm::Tilapaneli1, "Tilapaneli1", "Tilapa&neli", "statusbar", "F6", nullptr},
    {&TMainForm::Fontinasetukset1, "Fontinasetukset1", "&Fontti", "font", "F7", nullptr},
    {&TMainForm::Vri1, "Vri1", "&Väri", "colour", "F8", nullptr},
    {&TMainForm::Projektinpivitys1, "Projektinpivitys1", "Proje&ktin päivitys", "refresh", "F9", nullptr},

    // Tab strip menu
    {&TMainForm::Uusityhjsivu1, "Uusityhjsivu1", "&Uusi tyhjä sivu", "new", nullptr, nullptr},
    {&TMainForm::UusiHTMLdokumentti2, "UusiHTMLdokumentti2", "Uusi &HTML-dokumentti", "newhtml", nullptr, nullptr},
    {&TMainForm::Avaa2, "Avaa2", "&Avaa...", "open", nullptr, nullptr},
    {&TMainForm::Sulje1, "Sulje1", "S&ulje", "close", nullptr, nullptr},
    {&TMainForm::Seuraava1, "Seuraava1", "&Seuraava", "next", nullptr, nullptr},
    {&TMainForm::Edellinen1, "Edellinen1", "&Edellinen", "previous", nullptr, nullptr},
    {&TMainForm::Ensimminen1, "Ensimminen1", "E&nsimmäinen", "first", nullptr, nullptr},
    {&TMainForm::Viimeinen1, "Viimeinen1", "&Viimeinen", "last", nullptr, nullptr},

    // Editor menu
    {&TMainForm::Kumoa1, "Kumoa1", "&Kumoa", "undo", nullptr, nullptr},
    {&TMainForm::Leikkaa1, "Leikkaa1", "&Leikkaa", "cut", nullptr, nullptr},
    {&TMainForm::Kopioi1, "Kopioi1", "&Kopioi", "copy", nullptr, nullptr},
    {&TMainForm::iit1, "iit1", "&Liitä", "paste", nullptr, nullptr},
    {&TMainForm::Poista2, "Poista2", "&Poista", "delete", nullptr, nullptr},
    {&TMainForm::Valitsekaikki2, "Valitsekaikki2", "&Valitse kaikki", "selectall", nullptr, nullptr},

    // Drop-downs of the new and preview buttons
    {&TMainForm::Uusityhjdokumentti1, "Uusityhjdokumentti1", "&Uusi tyhjä sivu", "new", "Ctrl+N", nullptr},
    {&TMainForm::UusiHTMLdokumentti3, "UusiHTMLdokumentti3", "Uusi &HTML-dokumentti", "newhtml", "Ctrl+H", nullptr},
    {&TMainForm::InternetExplorer1, "InternetExplorer1", "Oletusselain", "browser1", nullptr, nullptr},
    {&TMainForm::NetscapeNavigator1, "NetscapeNavigator1", "Chromium", "browser2", nullptr, nullptr},

    // The large toolbar
    {&TMainForm::ToolButton1, "ToolButton1", nullptr, "new", nullptr, "Uusi|Uusi dokumentti"},
    {&TMainForm::ToolButton2, "ToolButton2", nullptr, "open", nullptr, "Avaa|Avaa tiedosto"},
    {&TMainForm::ToolButton3, "ToolButton3", nullptr, "close", nullptr, "Sulje|Sulje tiedosto"},
    {&TMainForm::ToolButton4, "ToolButton4", nullptr, "save", nullptr, "Tallenna|Tallenna tiedosto"},
    {&TMainForm::ToolButton5, "ToolButton5", nullptr, "print", nullptr, "Tulosta|Tulosta dokumentti"},
    {&TMainForm::ToolButton7, "ToolButton7", nullptr, "undo", nullptr, "Kumoa|Peru viimeisin toimenpide"},
    {&TMainForm::ToolButton8, "ToolButton8", nullptr, "cut", nullptr, "Leikkaa|Leikkaa alue"},
    {&TMainForm::ToolButton9, "ToolButton9", nullptr, "copy", nullptr, "Kopioi|Kopioi valittu alue leikepöydälle"},
    {&TMainForm::ToolButton10, "ToolButton10", nullptr, "paste", nullptr, "Liitä|Liitä dokumenttiin"},
    {&TMainForm::ToolButton64, "ToolButton64", nullptr, "find", nullptr, "Etsi|Etsi dokumentista"},
    {&TMainForm::ToolButton65, "ToolButton65", nullptr, "replace", nullptr, "Etsi ja korvaa|Etsi ja korvaa dokumentista"},
    {&TMainForm::ToolButton12, "ToolButton12", nullptr, "wizard", nullptr, "Sivuvelho|Sivuvelho"},
    {&TMainForm::ToolButton13, "ToolButton13", nullptr, "project", nullptr, "Projekti-ikkuna|Näytä projekti-ikkuna"},
    {&TMainForm::ToolButton14, "ToolButton14", nullptr, "rgb", nullptr, "RGB-laskuri|RGB-laskuri"},
    {&TMainForm::ToolButton15, "ToolButton15", nullptr, "meta", nullptr, "Hakutiedot|Lisää dokumenttiin hakutiedot"},
    {&TMainForm::ToolButton17, "ToolButton17", nullptr, "browser1", nullptr, "Esikatsele selaimessa|Esikatsele valitsemassasi selaimessa"},
    {&TMainForm::ToolButton19, "ToolButton19", nullptr, "exit", nullptr, "Lopeta|Sulje ohjelma"},

    // The small toolbar
    {&TMainForm::ToolButton20, "ToolButton20", nullptr, "new", nullptr, "Uusi|Uusi dokumentti"},
    {&TMainForm::ToolButton21, "ToolButton21", nullptr, "open", nullptr, "Avaa|Avaa tiedosto"},
    {&TMainForm::ToolButton22, "ToolButton22", nullptr, "close", nullptr, "Sulje|Sulje tiedosto"},
    {&TMainForm::ToolButton23, "ToolButton23", nullptr, "save", nullptr, "Tallenna|Tallenna tiedosto"},
    {&TMainForm::ToolButton24, "ToolButton24", nullptr, "print", nullptr, "Tulosta|Tulosta dokumentti"},
    {&TMainForm::ToolButton26, "ToolButton26", nullptr, "undo", nullptr, "Kumoa|Peru viimeisin toimenpide"},
    {&TMainForm::ToolButton27, "ToolButton27", nullptr, "cut", nullptr, "Leikkaa|Leikkaa alue"},
    {&TMainForm::ToolButton28, "ToolButton28", nullptr, "copy", nullptr, "Kopioi|Kopioi valittu alue leikepöydälle"},
    {&TMainForm::ToolButton29, "ToolButton29", nullptr, "paste", nullptr, "Liitä|Liitä dokumenttiin"},
    {&TMainForm::ToolButton60, "ToolButton60", nullptr, "find", nullptr, "Etsi|Etsi dokumentista"},
    {&TMainForm::ToolButton61, "ToolButton61", nullptr, "replace", nullptr, "Etsi ja korvaa|Etsi ja korvaa dokumentista"},
    {&TMainForm::ToolButton31, "ToolButton31", nullptr, "wizard", nullptr, "Sivuvelho|Sivuvelho"},
    {&TMainForm::ToolButton32, "ToolButton32", nullptr, "project", nullptr, "Projekti-ikkuna|Näytä projekti-ikkuna"},
    {&TMainForm::ToolButton33, "ToolButton33", nullptr, "rgb", nullptr, "RGB-laskuri|RGB-laskuri"},
    {&TMainForm::ToolButton34, "ToolButton34", nullptr, "meta", nullptr, "Hakutiedot|Lisää dokumenttiin hakutiedot"},
    {&TMainForm::ToolButton36, "ToolButton36", nullptr, "browser1", nullptr, "Esikatsele selaimessa|Esikatsele valitsemassasi selaimessa"},
    {&TMainForm::ToolButton38, "ToolButton38", nullptr, "exit", nullptr, "Lopeta|Sulje ohjelma"},
};

} // namespace

// Returns the whole table, from the first File menu row to the last small-toolbar button. The span
// views the static array itself, so no rows are copied. It stays valid for the life of the
// program, and its size is always the current row count.
std::span<const MainFormAction> mainFormActions()
{
    // The array converts to a span implicitly, so adding or removing a row needs no edit here.
    return Actions;
}
