/*
 * Shows a fixed-size please-wait tool window whose magnifier animation advances one frame every
 * 100 ms on a timer. start resets the frame, centres the window on the primary screen, shows it
 * and starts the timer. stop halts the timer and closes the window. paintEvent reads only the
 * frame number.
 */
#include "project/tinfoform.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TInfoform::TInfoform(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowStaysOnTopHint)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TInfoform"));
    setWindowTitle(QStringLiteral("Päivitetään tietoja, odota hetki..."));
    setFixedSize(260, 80);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TInfoform::nextFrame);
}

void TInfoform::start()
{
    m_frame = FirstFrame;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    m_timer->start();
    // repaint paints at once instead of queuing, so the first frame shows even if the caller then
    // works without returning to the event loop.
    repaint();
}

void TInfoform::stop()
{
    m_timer->stop();
    close();
}

bool TInfoform::animating() const
{
    return m_timer->isActive();
}

void TInfoform::nextFrame()
{
    m_frame = m_frame >= LastFrame ? FirstFrame : m_frame + 1;
    update();
}

void TInfoform::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    // A computer screen with a magnifying glass sweeping over it.
    const QRect screenRect(20, 16, 64, 44);
    painter.setPen(QPen(palette().windowText(), 2));
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRect(screenRect);
    painter.drawLine(40, 64, 64, 64);
    // t runs from 0 to 1 across the frames, and the magnifier goes out and back. Frame 1 gives x
    // 112, frame 5 gives t 4/9 and x about 201, and frame 10 is back at 112.
    const double t = double(m_frame - FirstFrame) / double(LastFrame - FirstFrame);
    const QPointF centre(112 + 100 * (t < 0.5 ? t * 2 : 2 - t * 2), 36);
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(centre, 12, 12);
    painter.drawLine(centre + QPointF(9, 9), centre + QPointF(20, 20));
}
