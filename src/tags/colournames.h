#pragma once
// The 140 colour names of the colour picker and the RGB calculator, in alphabetical order.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

struct ColourName
{
    QString name;    // "aliceblue" ...
    QRgb rgb = 0;    // 0xRRGGBB

    // Six upper-case hexadecimal digits, red first: "F0F8FF".
    QString hex() const;
    QColor colour() const { return QColor::fromRgb(rgb); }
};

class ColourNames
{
public:
    static const QList<ColourName> &all();
    static QStringList names();
    // By name, ignoring case ("White" finds "white"); nullptr when unknown.
    static const ColourName *find(const QString &name);
    // The calculator's list: name and value alternating, 280 lines; the value of entry i
    // is line 2i + 1.
    static QStringList calculatorLines();
};
