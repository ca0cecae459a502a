#pragma once
// The please-wait window shown while a long document is being scanned: a small borderless
// window with a searching animation.
#include <QDialog>

class QTimer;

class TInfoform : public QDialog
{
    Q_OBJECT
public:
    explicit TInfoform(QWidget *parent = nullptr);

    // Shows the window centred and starts the animation from its first frame.
    void start();
    // Stops the animation and closes the window.
    void stop();

    int frame() const { return m_frame; }
    bool animating() const;

    static constexpr int FirstFrame = 1;
    static constexpr int LastFrame = 10;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nextFrame();

    QTimer *m_timer;
    int m_frame = FirstFrame;
};
