#pragma once
#include <QWidget>

class QTimer;
class SettingsModel;
class ViewStates;

// The start screen: shown at once, topmost and frameless, closed by the settings. Line 35
// of the settings says whether it shows at the next start.
class TSplash : public QWidget
{
    Q_OBJECT
public:
    TSplash(SettingsModel &settings, ViewStates &views);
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
