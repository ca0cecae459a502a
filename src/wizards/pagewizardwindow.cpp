/*
 * Builds the frame that every page wizard window shares: a modal tool window with a painted
 * picture strip on the left and, on the right, the instruction memo, the page's own content layout
 * and a button bar. Subclasses pass their name, caption and instruction lines to the protected
 * constructor and then fill content() with their groups. The shared buttons are public so the
 * wizard can connect them to its moves. The first time a window is shown it is centred on the
 * screen.
 */
#include "wizards/pagewizardwindow.h"

#include "controls/centring.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The picture at the left of every page: our wizard drawing on a blue ground that
// continues it when the window is taller than the picture.
class PictureStrip : public QWidget
{
public:
    explicit PictureStrip(QWidget *parent) : QWidget(parent)
    {
        initAppResources();
        setFixedWidth(120);
        setObjectName(QStringLiteral("PictureStrip"));
    }

protected:
    // Paints a vertical gradient from dark blue at the top to light blue at the bottom, so the
    // strip stays filled however tall the window is. The picture is then drawn centred on it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient ground(0, 0, 0, height());
        ground.setColorAt(0, QColor(0x10, 0x2a, 0x60));
        ground.setColorAt(1, QColor(0x7f, 0xa9, 0xd8));
        p.fillRect(rect(), ground);
        const QIcon picture(QStringLiteral(":/pagewizard.svg"));
        // Asks for twice the height, then bounds the result to the strip's size, so the picture
        // keeps its aspect ratio and is never drawn larger than the strip.
        const QSize size = picture.actualSize(QSize(width(), height() * 2));
        const QPixmap pm = picture.pixmap(size.boundedTo(QSize(width(), height())));
        p.drawPixmap((width() - pm.width()) / 2, (height() - pm.height()) / 2, pm);
    }
};

QPushButton *barButton(QWidget *bar, const char *name, const char *icon, const QString &caption,
                       const QString &hint)
{
    auto *b = named(new QPushButton(appIcon(icon), caption, bar), name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    // Turning off auto-default keeps Enter bound to the one default button, Button2, whichever
    // button has focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

PageWizardWindow::PageWizardWindow(const char *name, const QString &caption,
                                   const QStringList &instructions, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_instructions(instructions)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setModal(true);

    auto *strip = new PictureStrip(this);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Gives the memo the dialog's palette and window background, so the instructions read as text
    // on the window, not as an edit box.
    Memo1->setPalette(palette());
    Memo1->setBackgroundRole(QPalette::Window);
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Joined with no separator, so each line must carry its own spacing for the text to flow as
    // one paragraph.
    Memo1->setPlainText(instructions.join(QString()));
    // Room for the longest instructions at the usual font sizes.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 4 + 12);

    EnhPanel1 = TEnhPanel::buttonBar(this, "EnhPanel1");
    Button1 = barButton(EnhPanel1, "Button1", "previous", QStringLiteral("&Edellinen"),
                        QStringLiteral("Edellinen"));
    Button2 = barButton(EnhPanel1, "Button2", "next", QStringLiteral("&Seuraava"),
                        QStringLiteral("Seuraava"));
    Button3 = barButton(EnhPanel1, "Button3", "close", QStringLiteral("&Sulje"),
                        QStringLiteral("Sulje"));
    Button2->setDefault(true);
    // Relies on TEnhPanel::buttonBar having given the panel a horizontal box layout. The leading
    // stretch pushes the three buttons to the right end.
    auto *row = static_cast<QHBoxLayout *>(EnhPanel1->layout());
    row->addStretch(1);
    row->addWidget(Button1);
    row->addWidget(Button2);
    row->addWidget(Button3);

    m_content = new QVBoxLayout;
    m_content->setContentsMargins(10, 4, 10, 8);
    m_content->setSpacing(8);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto *memoRow = new QHBoxLayout;
    memoRow->setContentsMargins(10, 8, 10, 0);
    memoRow->addWidget(Memo1);
    right->addLayout(memoRow);
    // The content layout gets the only stretch factor, so extra height goes to the page's groups
    // while the memo and button bar keep their size.
    right->addLayout(m_content, 1);
    right->addWidget(EnhPanel1);

    auto *all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(strip);
    all->addLayout(right, 1);
}

void PageWizardWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres only on the first show, so a window the user has moved stays where it was when it is
    // shown again.
    if (m_centred)
        return;
    m_centred = true;
    centreOnScreen(this);
}
