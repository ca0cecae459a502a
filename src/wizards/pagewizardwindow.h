#pragma once
// What the page wizard's windows share: a tool window of one size, centred on the
// screen, with the picture strip at the left, the read-only instruction memo at the top
// right, the page's own groups below it and the button bar at the bottom right.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TEnhPanel;

class PageWizardWindow : public QDialog
{
    Q_OBJECT
public:
    QPlainTextEdit *Memo1;      // the instructions
    TEnhPanel *EnhPanel1;       // the button bar
    QPushButton *Button1;       // "&Edellinen"
    QPushButton *Button2;       // "&Seuraava"
    QPushButton *Button3;       // "&Sulje"

    // The instruction lines; the memo shows them as one flowing paragraph.
    const QStringList &instructions() const { return m_instructions; }

protected:
    PageWizardWindow(const char *name, const QString &caption, const QStringList &instructions,
                     QWidget *parent);

    // Where a page puts its groups, below the instructions.
    QVBoxLayout *content() const { return m_content; }

    void showEvent(QShowEvent *event) override;

private:
    QStringList m_instructions;
    QVBoxLayout *m_content;
    bool m_centred = false;
};
