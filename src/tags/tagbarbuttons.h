#pragma once
// The small picture buttons of the gradient bars of the tag panel and the tag editors.
#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

class TagBarButtons
{
public:
    static constexpr int Size = 25;

    // A 25 x 25 button; the hint is "short|long" (one part serves as both).
    static QToolButton *make(QWidget *parent, const char *objectName, const QIcon &icon,
                             const QString &hint);
    // Pictures of the library's two forms: arrows pointing in (to the narrower pairs) and
    // out (to the wider pairs).
    static QIcon narrowerIcon();
    static QIcon widerIcon();
};
