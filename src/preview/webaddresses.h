#pragma once
// The product's own web pages and the conversion between what the user types in the
// address field and what the browser loads.
#include <QString>
#include <QUrl>

class WebAddresses
{
public:
    // The product's web site, ending with "/".
    static QString site();
    static QString home();      // the home page
    static QString help();      // the online help
    static QString links();     // the link list

    // What the address field holds turned into an address: an absolute path is a local
    // file (spaces, '#' and '?' are part of its name), anything else a web address.
    // An empty text gives an empty address.
    static QUrl toUrl(const QString &typed);
    // The address as the field shows it: a local file as its path.
    static QString toText(const QUrl &url);
};
