#pragma once
#include <QWidget>

class AppWindows;
class QTimer;

// The start screen: shown at once, topmost and frameless, closed by the settings.
class TSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TSplash(AppWindows &windows);
    // The short animation timer; the screen is closed only when it has stopped.
    bool timerRunning() const;
    void centreOnScreen();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    QTimer *m_timer;
    int m_step = 0;
};
