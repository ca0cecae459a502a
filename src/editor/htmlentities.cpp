/*
 * Supplies the character entities the HTML rule set colours, as one list built on the first call
 * and shared by every later one. Callers get a constant reference, so a caller that needs a
 * different list copies it first, as HtmlRules::apply does when it drops "&euro;".
 */
#include "editor/htmlentities.h"

const QStringList &htmlRuleEntities()
{
    // A function-local static is initialised once, on first use, and the language makes that
    // initialisation thread-safe; the order of the entries is the order the rule receives them.
    static const QStringList list = {
        "&euro;",   "&nbsp;",   "&auml;",   "&Auml;",   "&ouml;",   "&Ouml;",   "&aring;",
        "&Aring;",  "&quot;",   "&amp;",    "&lt;",     "&gt;",     "&plusmn;", "&times;",
        "&divide;", "&iexcl;",  "&cent;",   "&pound;",  "&curren;", "&yen;",    "&brvbar;",
        "&sect;",   "&copy;",   "&reg;",    "&sup1;",   "&sup2;",   "&sup3;",   "&frac14;",
        "&frac12;", "&frac34;", "&laquo;",  "&raquo;",  "&uml;",    "&not;",    "&shy;",
        "&ordf;",   "&macr;",   "&deg;",    "&acute;",  "&micro;",  "&para;",   "&middot;",
        "&cedil;",  "&ordm;",   "&iquest;", "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;",
        "&AElig;",  "&Ccedil;", "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",   "&Igrave;",
        "&Iacute;", "&Icirc;",  "&Iuml;",   "&ETH;",    "&Ntilde;", "&Ograve;", "&Oacute;",
        "&Ocirc;",  "&Otilde;", "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",
        "&Yacute;", "&THORN;",  "&szlig;",  "&agrave;", "&aacute;", "&acirc;",  "&atilde;",
        "&aelig;",  "&ccedil;", "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;",
        "&iacute;", "&icirc;",  "&iuml;",   "&eth;",    "&ntilde;", "&ograve;", "&oacute;",
        "&ocirc;",  "&otilde;", "&oslash;", "&ugrave;", "&uacute;", "&ucirc;",  "&uuml;",
        "&yacute;",
    };
    // The reference stays valid for the rest of the program, since the list is static.
    return list;
}
