#pragma once
// A small sunken panel that shows a caption the way menu and button captions are shown:
// "&&" stands for one ampersand, so a caption can be handed on to a status text unchanged.
#include <QFrame>
#include <QString>

class CaptionPanel : public QFrame
{
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The caption as it is shown: "&&" becomes "&", a single "&" is dropped.
    QString shownText() const;
    static QString shownText(const QString &caption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};
