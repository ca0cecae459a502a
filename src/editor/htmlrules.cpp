/*
 * Fills a rule collection with six HTML colouring rules, added in the order of HtmlRules::Index,
 * and reads or writes one rule's default key colour by that index.
 */
#include "editor/htmlrules.h"

#include "editor/htmlentities.h"

namespace HtmlRules {

void apply(TDrawRules &rules, bool withEuro)
{
    using namespace Colors;
    // Clearing first makes the six rules added below take indexes 0 to 5, the indexes that
    // ruleColor and setRuleColor rely on.
    rules.Clear();

    TColorRule *r = rules.Add(); // comments
    r->setZOrder(2);
    r->setDefKeyColor(clYellow);
    // The begin key and the end key sit on either side of the ';'.
    r->setKeyBegEndLst({QStringLiteral("<!--;-->")});

    r = rules.Add(); // entities
    QStringList entities = htmlRuleEntities();
    // Only the local copy loses the entry; the shared list keeps all 99.
    if (!withEuro)
        entities.removeAll(QStringLiteral("&euro;"));
    r->setKeyDrawingType(dtKeyShow);
    r->setPartWord(true);
    r->setDefKeyColor(clGreen);
    r->setKeywords(entities);

    r = rules.Add(); // tags
    r->setDefKeyColor(clNavy);
    r->setKeyBegEndLst({QStringLiteral("<;>"), QString()});

    r = rules.Add(); // tables
    r->setZOrder(2);
    r->setKeyMaxHeight(2);
    r->setDefKeyColor(clMaroon);
    r->setKeywords({QString()});
    r->setKeyBegEndLst({QStringLiteral("<TABLE;TABLE>")});

    r = rules.Add(); // quoted values
    r->setDefKeyColor(clBlue);
    r->setKeyBegEndLst({QStringLiteral("\";\"")});

    r = rules.Add(); // hexadecimal values
    r->setZOrder(3);
    r->setKeyBegEndLst({QStringLiteral("\"#;\"")});
}

TColor ruleColor(const TDrawRules &rules, int index)
{
    // A negative or too-large index reads clNone instead of touching the collection.
    if (index < 0 || index >= rules.Count())
        return Colors::clNone;
    return rules.Items(index)->DefKeyColor();
}

void setRuleColor(TDrawRules &rules, int index, TColor color)
{
    // An out-of-range index is ignored, with no rule added.
    if (index >= 0 && index < rules.Count())
        rules.Items(index)->setDefKeyColor(color);
}

} // namespace HtmlRules
