/*
 * A frameless, always-on-top start screen. It shows itself on construction, animates a progress
 * strip over 30 ticks of 60 ms (about 1.8 s), and then closes itself; a mouse press closes it
 * sooner. It also registers a settings step. A "1" line re-centres and shows the screen, and a "0"
 * line closes it; each records the choice in the view states, and the writer saves it only once
 * that state is known.
 */
#include "app/tsplash.h"

#include "controls/artwork.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/viewstates.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TSplash::TSplash(SettingsModel &settings, ViewStates &views)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSplash"));
    setWindowTitle(QStringLiteral("Zentrel light v2.0"));
    setFixedSize(420, 200);
    m_timer = new QTimer(this);
    m_timer->setInterval(60);
    // The screen closes itself when its short animation has run.
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The repaint still follows the last tick, so the strip is drawn full before closing takes
        // effect.
        if (++m_step >= 30) {
            m_timer->stop();
            close();
        }
        update();
    });
    centreOnScreen();
    show();
    m_timer->start();

    const int line = SettingsLines::StartScreenShown;
    settings.registerLines(
        SettingsModel::Step::StartScreen,
        [this, &views, line](SettingsReader &lines) {
            const QString start = lines.line(line);
            if (start == QLatin1String("1")) {
                centreOnScreen();
                show();
                views.set(ViewStates::Switch::StartScreen, true, ViewStates::Origin::Settings);
            } else if (start == QLatin1String("0")) {
                close();
                views.set(ViewStates::Switch::StartScreen, false, ViewStates::Origin::Settings);
            }
        },
        [&views, line](SettingsFile &file) {
            // Written only once the line held a valid state (or the switch changed it).
            if (views.isKnown(ViewStates::Switch::StartScreen))
                file.setLine(line, views.isOn(ViewStates::Switch::StartScreen)
                                       ? QStringLiteral("1")
                                       : QStringLiteral("0"));
        });
}

bool TSplash::timerRunning() const
{
    return m_timer->isActive();
}

void TSplash::centreOnScreen()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Artwork::banner(width(), height() - 24));
    QRect bar(0, height() - 24, width(), 24);
    p.fillRect(bar, QColor(236, 240, 246));
    p.setPen(QColor(60, 60, 60));
    p.drawText(bar.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Käynnistetään..."));
    // A small progress strip while the animation runs.
    int w = (width() - 150) * std::min(m_step, 30) / 30;
    p.fillRect(QRect(140, height() - 15, w, 6), QColor(70, 130, 200));
    p.setPen(QColor(16, 42, 96));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Any click ends the screen early; the timer keeps ticking, but close() is called again at step
// 30.
void TSplash::mousePressEvent(QMouseEvent *)
{
    close();
}
