#pragma once
// The texts the tag bar puts into a document: the fixed tag pairs of its buttons, the font
// tags built from the two font boxes, and the line and empty-area tags of its menus.
#include <QList>
#include <QString>
#include <QStringList>

struct TagBarButton
{
    const char *name;     // object name of the button's action
    const char *icon;     // icon in the program's icon set
    QString toolTip;      // short hint
    QString statusTip;    // long hint
    QString open;
    QString close;
    bool separatorAfter;  // a separator follows the button on the bar
};

class TagBarTexts
{
public:
    // Bold to subscript, in their order on the bar.
    static const QList<TagBarButton> &buttons();

    static QString fontFaceOpening(const QString &face);
    static QString fontSizeOpening(const QString &size);
    static QString fontClosing();
    // The items of the two font boxes and their initial texts.
    static QStringList fontFaces();
    static QStringList fontSizes();
    static QString initialFontFace();
    static QString initialFontSize();

    static constexpr int ChoiceCount = 5;
    // Entries 1 to 5; anything else gives an empty text.
    static QString lineTag(int entry);
    static QString areaTag(int entry);
};
