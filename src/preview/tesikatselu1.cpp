#include "preview/tesikatselu1.h"

#include "app/appwindows.h"
#include "app/documentfile.h"
#include "app/fileerrortext.h"
#include "app/prompts.h"
#include "app/appservices.h"
#include "app/textpositions.h"
#include "app/tmainform.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "editor/tcolormemo.h"
#include "preview/embeddedbrowser.h"
#include "preview/previewfile.h"
#include "settings/tasetukset.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const char *const PasteQuestion = "  Haluatko littää tallentamatta edellistä?";

void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    w->setStatusTip(hint.section(QLatin1Char('|'), -1));
}

} // namespace

TEsikatselu1::TEsikatselu1(AppWindows &windows)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TEsikatselu1"));
    setWindowTitle(QStringLiteral("Avattavan tiedoston esikatselu"));
    setModal(false);
    // Closing this window never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(true);
    resize(600, 400);
    setMinimumSize(400, 200);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    Views = named(new QStackedWidget(this), "Views");
    EsiRichEdit1 = named(new QPlainTextEdit(Views), "EsiRichEdit1");
    EsiRichEdit1->setReadOnly(true);
    EsiRichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    BrowserPlace = named(new BrowserHost(Views), "BrowserPlace");
    Views->addWidget(EsiRichEdit1);
    Views->addWidget(BrowserPlace);
    v->addWidget(Views, 1);
    connect(BrowserPlace, &BrowserHost::browserCreated, this, [this](EmbeddedBrowser *b) {
        connect(b, &EmbeddedBrowser::doubleClicked, this, &TEsikatselu1::toggleMaximized);
    });

    auto *info = new QHBoxLayout;
    Label1 = named(new QLabel(QStringLiteral("Tiedosto:"), this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    setHint(Label2, QStringLiteral("Esikatseltavan tiedoston polku"));
    // A long path is cut at the window's edge rather than widening the window.
    Label2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Esikatselu"), this), "CheckBox1");
    setHint(CheckBox1, QStringLiteral("Esikatselu päällä/pois"));
    info->addWidget(Label1);
    info->addWidget(Label2, 1);
    info->addWidget(CheckBox1);
    v->addLayout(info);

    TEnhPanel *bar = TEnhPanel::buttonBar(this, "Panel1");
    auto button = [bar](const char *name, const QString &caption, const char *icon,
                        const QString &hint) {
        auto *b = named(new QPushButton(appIcon(icon), caption, bar), name);
        setHint(b, hint);
        b->setAutoDefault(false);
        bar->layout()->addWidget(b);
        return b;
    };
    BitBtn3 = button("BitBtn3", QStringLiteral("&Liitä"), "paste",
                     QStringLiteral("Liitä tiedosto nykyiseen dokumenttiin"));
    BitBtn2 = button("BitBtn2", QStringLiteral("&Avaa"), "open", QStringLiteral("Avaa tiedosto"));
    BitBtn1 = button("BitBtn1", QStringLiteral("&Sulje"), "close", QStringLiteral("Sulje"));
    BitBtn4 = button("BitBtn4", QStringLiteral("&Uusi sivu"), "new",
                     QStringLiteral("Avaa esikatseltava tiedosto uudella sivulla"));
    if (auto *row = qobject_cast<QBoxLayout *>(bar->layout()))
        row->addStretch(1);
    v->addWidget(bar);

    connect(BitBtn3, &QPushButton::clicked, this, &TEsikatselu1::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TEsikatselu1::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TEsikatselu1::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TEsikatselu1::BitBtn4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TEsikatselu1::CheckBox1Click);

    // The text takes the editor's font and colours.
    TMainForm *main = m_windows.MainForm;
    auto followFont = [this](const QFont &font, const QColor &colour) {
        EsiRichEdit1->setFont(font);
        QPalette p = EsiRichEdit1->palette();
        p.setColor(QPalette::Text, colour);
        EsiRichEdit1->setPalette(p);
    };
    auto followBackground = [this](const QColor &colour) {
        QPalette p = EsiRichEdit1->palette();
        p.setColor(QPalette::Base, colour);
        EsiRichEdit1->setPalette(p);
    };
    followFont(main->ColorMemo1->font(), main->editorTextColour());
    followBackground(main->editorBackground());
    connect(main, &TMainForm::editorFontChanged, this, followFont);
    connect(main, &TMainForm::editorBackgroundChanged, this, followBackground);
    connect(main, &TMainForm::previewBeforeOpenCloseRequested, this, &QWidget::close);
}

EmbeddedBrowser *TEsikatselu1::WebBrowser1()
{
    return BrowserPlace->browser();
}

void TEsikatselu1::showText(bool text)
{
    Views->setCurrentWidget(text ? static_cast<QWidget *>(EsiRichEdit1) : BrowserPlace);
}

// Shows the window with f and hands f to the main window's file dialogs.
void TEsikatselu1::announce(const QString &f)
{
    Label2->setText(f);
    show();
    raise();
    TMainForm *main = m_windows.MainForm;
    main->OpenDialog.fileName = main->SaveDialog.fileName = f;
    main->RefreshFileMenu();
}

void TEsikatselu1::ShowPreviewBeforeOpen(const QString &f)
{
    if (f.isEmpty())
        return;
    m_path = f;
    TMainForm *main = m_windows.MainForm;
    if (!CheckBox1->isChecked()) {
        main->OpenDialog.fileName = main->SaveDialog.fileName = f;
        main->RefreshFileMenu();
        BitBtn2Click();
        return;
    }
    // Nothing to show: say so instead of showing the previous file under a new name. A pipe
    // or a device is refused before anything tries to read it.
    const bool image = PreviewFile::isImage(f);
    DocumentFile::Loaded loaded;
    if (image)
        loaded.ok = DocumentFile::isRegularFile(f, &loaded.error);
    else
        loaded = DocumentFile::load(f);
    if (!loaded.ok) {
        m_windows.services.prompts.message(this, FileErrorText::readMessage(loaded.error),
                                           QStringLiteral("Zentrel light"), Prompts::Icon::Error,
                                           Prompts::Ok);
        return;
    }
    if (image) {
        showText(false);
        m_image = true;
        WebBrowser1()->load(QUrl::fromLocalFile(f));
        announce(f);
        BitBtn2->setEnabled(false);
        BitBtn4->setEnabled(false);
        return;
    }
    showText(true);
    m_image = false;
    EsiRichEdit1->setPlainText(TextPositions::toEditorText(loaded.text));
    announce(f);
    BitBtn2->setEnabled(true);
    BitBtn4->setEnabled(true);
}

void TEsikatselu1::BitBtn3Click()
{
    TMainForm *main = m_windows.MainForm;
    if (m_image) {
        main->editor().insertAtCaret(PreviewFile::imageTag(m_path));
        close();
        m_image = false;
        return;
    }
    if (main->Documents[main->CurrentSlot()].Modified
        && m_windows.services.prompts.message(this, QString::fromUtf8(PasteQuestion),
                                              QStringLiteral("!"), Prompts::Icon::Warning,
                                              Prompts::Ok | Prompts::Cancel)
               != Prompts::Ok)
        return;
    main->editor().insertAtCaret(TextPositions::crlfText(EsiRichEdit1->document()));
    close();
}

void TEsikatselu1::BitBtn2Click()
{
    m_windows.MainForm->OpenSelectedFile(m_path);
    close();
}

void TEsikatselu1::BitBtn1Click()
{
    close();
}

void TEsikatselu1::BitBtn4Click()
{
    m_windows.MainForm->OpenSelectedFileInNewTab(m_path);
    close();
}

void TEsikatselu1::CheckBox1Click(bool checked)
{
    if (m_windows.Asetukset)
        m_windows.Asetukset->setPreviewOnOpenLabel(checked);
}

void TEsikatselu1::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}
