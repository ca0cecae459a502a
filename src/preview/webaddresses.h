#pragma once
// The product's own pages and the conversion between what the user types in the address
// field and what the browser loads.
#include <QString>
#include <QUrl>

class WebAddresses
{
public:
    // The folder of the product's pages, shipped with the program: "help" beside the
    // program (the build folder), else "share/zentrel/help" of the installation the program
    // runs from.
    static QString helpFolder();
    // The same look-up for a program in programFolder. When neither place holds the home
    // page, the folder beside the program, so the address field shows where it was looked for.
    static QString helpFolder(const QString &programFolder);

    // The folder of the product's pages, ending with "/". The pages are local paths, which
    // the address field shows as they are.
    static QString site();
    static QString home();      // the home page
    static QString help();      // the user guide
    static QString links();     // the link list

    // What the address field holds turned into an address: an absolute path is a local
    // file (spaces, '#' and '?' are part of its name), anything else a web address.
    // An empty text gives an empty address.
    static QUrl toUrl(const QString &typed);
    // The address as the field shows it: a local file as its path.
    static QString toText(const QUrl &url);
};
