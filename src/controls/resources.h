#pragma once

// Icons and cursors drawn for the program, compiled in from resources/zentrel.qrc.
//
// appIcon("save")            -> the toolbar icon :/icons/save.svg (any size; greyed by Qt when disabled)
// arrowCursor("yla", 16, 2)  -> the cursor :/cursors/yla.svg at 32 x 32 with the given hot spot
//
// Cursor hot spots (the tip of the arrow or finger, in the 32 x 32 image):
//   yla (up) 16,2   ala (down) 16,29   oik (right) 29,16   vas (left) 2,16   hand 12,3

#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>

// The resource file lives in a static library, so its registration is not linked in
// unless something refers to it; this does, once, before the first look-up.
inline void initAppResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(zentrel);
        return true;
    }();
    (void)registered;
}

inline QIcon appIcon(const char *name)
{
    initAppResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

// The program's window icon (the product logo).
inline QIcon appWindowIcon()
{
    initAppResources();
    return QIcon(QStringLiteral(":/zentrel.svg"));
}

inline QCursor arrowCursor(const char *name, int hotX, int hotY)
{
    initAppResources();
    const QIcon image(QStringLiteral(":/cursors/%1.svg").arg(QLatin1String(name)));
    return QCursor(image.pixmap(32, 32), hotX, hotY);
}

// A small square of a colour with a grey edge, shown beside colour names.
inline QIcon colourSwatch(const QColor &colour)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(colour);
    p.drawRect(0, 0, 11, 11);
    return QIcon(pm);
}
