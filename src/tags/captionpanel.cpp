/*
 * Holds a caption, repaints only when it changes, and draws the caption centred inside a sunken
 * frame after its ampersand markers are resolved.
 */
#include "tags/captionpanel.h"

#include <QPainter>

CaptionPanel::CaptionPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void CaptionPanel::setCaption(const QString &caption)
{
    // Setting the same caption again triggers no repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

// For example "&Lisää && muut" is shown as "Lisää & muut"; a trailing single "&" is dropped as
// well.
QString CaptionPanel::shownText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // The bounds check stops a final "&" from reading past the end.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

QString CaptionPanel::shownText() const
{
    return shownText(m_caption);
}

QSize CaptionPanel::sizeHint() const
{
    return QSize(14, 21);
}

void CaptionPanel::paintEvent(QPaintEvent *event)
{
    // The frame is painted first and the text goes on top, inside contentsRect so it never covers
    // the border.
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter, shownText());
}
