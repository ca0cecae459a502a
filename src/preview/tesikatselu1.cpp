/*
 * A separate preview window, kept above the others, for a file chosen before it is opened.
 * ShowPreviewBeforeOpen reads the file, shows text in the read-only text view or an image in the
 * browser, and records m_path and m_image. The buttons close the window and then use those two:
 * they insert the text or an image tag at the editor's caret, or ask the host to open the file.
 * The check box, the settings line and the settings dialog's switch all meet in the PreviewOnOpen
 * switch of ViewStates.
 */
#include "preview/tesikatselu1.h"

#include "base/documentfile.h"
#include "base/fileerrortext.h"
#include "base/textpositions.h"
#include "controls/hints.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "host/editorops.h"
#include "host/host.h"
#include "host/prompts.h"
#include "preview/embeddedbrowser.h"
#include "preview/previewfile.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/viewstates.h"
#include "settings/windowplacement.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The question asked before pasting text while the current document is modified; its leading
// spaces are part of the text shown.
const char *const PasteQuestion = "  Haluatko littää tallentamatta edellistä?";

} // namespace

// A parentless tool window kept above others; the flags ask for a title bar with close and
// maximize buttons.
TEsikatselu1::TEsikatselu1(Host &host, Prompts &prompts, SettingsModel &settings,
                           ViewStates &views)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_host(host)
    , m_prompts(prompts)
    , m_views(views)
{
    setObjectName(QStringLiteral("TEsikatselu1"));
    setWindowTitle(QStringLiteral("Avattavan tiedoston esikatselu"));
    // Modeless: the main window stays usable while a preview is open.
    setModal(false);
    // Closing this window never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(true);
    // Starts at 600 by 400 and can shrink to 400 by 200.
    resize(600, 400);
    setMinimumSize(400, 200);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    // The stack holds the text view and the browser's place; showText switches between them by
    // widget, not by index.
    Views = named(new QStackedWidget(this), "Views");
    EsiRichEdit1 = named(new QPlainTextEdit(Views), "EsiRichEdit1");
    EsiRichEdit1->setReadOnly(true);
    EsiRichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    BrowserPlace = named(new BrowserHost(Views), "BrowserPlace");
    Views->addWidget(EsiRichEdit1);
    Views->addWidget(BrowserPlace);
    v->addWidget(Views, 1);
    // A double click in the browser toggles maximized; the connection is made when the browser is
    // created.
    connect(BrowserPlace, &BrowserHost::browserCreated, this, [this](EmbeddedBrowser *b) {
        connect(b, &EmbeddedBrowser::doubleClicked, this, &TEsikatselu1::toggleMaximized);
    });

    auto *info = new QHBoxLayout;
    Label1 = named(new QLabel(QStringLiteral("Tiedosto:"), this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    Hints::set(Label2, QStringLiteral("Esikatseltavan tiedoston polku"));
    // A long path is cut at the window's edge rather than widening the window.
    Label2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The path can be selected and copied but not edited.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Esikatselu"), this), "CheckBox1");
    Hints::set(CheckBox1, QStringLiteral("Esikatselu päällä/pois"));
    info->addWidget(Label1);
    info->addWidget(Label2, 1);
    info->addWidget(CheckBox1);
    v->addLayout(info);

    TEnhPanel *bar = TEnhPanel::buttonBar(this, "Panel1");
    auto button = [bar](const char *name, const QString &caption, const char *icon,
                        const QString &hint) {
        auto *b = named(new QPushButton(appIcon(icon), caption, bar), name);
        Hints::set(b, hint);
        // Not auto default, so Enter does not press one of these buttons by itself.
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
    // When the bar's layout is a box, a stretch after the buttons keeps them together at its
    // start.
    if (auto *row = qobject_cast<QBoxLayout *>(bar->layout()))
        row->addStretch(1);
    v->addWidget(bar);

    connect(BitBtn3, &QPushButton::clicked, this, &TEsikatselu1::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TEsikatselu1::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TEsikatselu1::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TEsikatselu1::BitBtn4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TEsikatselu1::CheckBox1Click);

    // The text takes the editor's font and colours.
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
    // Font and colours are copied from the editor now and later follow the host's change signals.
    const QPlainTextEdit *editor = host.editor().editor();
    followFont(editor->font(), editor->palette().color(QPalette::Text));
    followBackground(editor->palette().color(QPalette::Base));
    connect(&host, &Host::editorFontChanged, this, followFont);
    connect(&host, &Host::editorBackgroundChanged, this, followBackground);

    // The check box shows the switch; the settings dialog's switch turns it too.
    connect(&views, &ViewStates::changed, this,
            [this](ViewStates::Switch which, bool on, ViewStates::Origin) {
                if (which != ViewStates::Switch::PreviewOnOpen)
                    return;
                // Blocked so setChecked does not emit toggled, which would call CheckBox1Click and
                // set the switch again.
                const QSignalBlocker block(CheckBox1);
                CheckBox1->setChecked(on);
            });
    // The window's state, size and position are kept in the five settings lines given.
    WindowPlacement::registerWindow(settings, SettingsModel::Step::PreviewWindow, this,
                                    {SettingsLines::PreviewState, SettingsLines::PreviewWidth,
                                     SettingsLines::PreviewHeight, SettingsLines::PreviewTop,
                                     SettingsLines::PreviewLeft});
    settings.registerLines(
        SettingsModel::Step::PreviewOnOpen,
        [this](SettingsReader &lines) {
            const QString preview = lines.line(SettingsLines::PreviewOnOpen);
            // Only "1" or "0" changes the switch; any other value, such as "2", leaves it as it
            // was.
            if (preview == QLatin1String("1") || preview == QLatin1String("0"))
                m_views.set(ViewStates::Switch::PreviewOnOpen, preview == QLatin1String("1"),
                            ViewStates::Origin::Settings);
        },
        [this](SettingsFile &file) {
            // Always written as "1" or "0", the two values the reader above accepts.
            file.setLine(SettingsLines::PreviewOnOpen,
                         m_views.isOn(ViewStates::Switch::PreviewOnOpen) ? QStringLiteral("1")
                                                                         : QStringLiteral("0"));
        });
}

EmbeddedBrowser *TEsikatselu1::WebBrowser1()
{
    return BrowserPlace->browser();
}

void TEsikatselu1::showText(bool text)
{
    // True shows the text view, false the browser's place.
    Views->setCurrentWidget(text ? static_cast<QWidget *>(EsiRichEdit1) : BrowserPlace);
}

// Shows the window with f and hands f to the main window's file dialogs.
void TEsikatselu1::announce(const QString &f)
{
    Label2->setText(f);
    show();
    raise();
    // The host's file dialogs get f after the window is up.
    m_host.offerFileName(f);
}

void TEsikatselu1::ShowPreviewBeforeOpen(const QString &f)
{
    // An empty name changes nothing, not even m_path.
    if (f.isEmpty())
        return;
    // Set before the switch test, since BitBtn2Click opens m_path.
    m_path = f;
    if (!m_views.isOn(ViewStates::Switch::PreviewOnOpen)) {
        // With the preview off, the file is offered and opened at once, as the Open button would.
        m_host.offerFileName(f);
        BitBtn2Click();
        return;
    }
    // Nothing to show: say so instead of showing the previous file under a new name. A pipe
    // or a device is refused before anything tries to read it.
    const bool image = PreviewFile::isImage(f);
    // An image is only checked to be a regular file and its contents are left to the browser; a
    // text is read through DocumentFile::load.
    DocumentFile::Loaded loaded;
    if (image)
        loaded.ok = DocumentFile::isRegularFile(f, &loaded.error);
    else
        loaded = DocumentFile::load(f);
    if (!loaded.ok) {
        // On a read error a message is shown, and the window keeps its previous view and label.
        m_prompts.message(this, FileErrorText::readMessage(loaded.error),
                                           QStringLiteral("Zentrel light"), Prompts::Icon::Error,
                                           Prompts::Ok);
        return;
    }
    if (image) {
        showText(false);
        m_image = true;
        // The first image makes the browser, which loads the file as a local file URL.
        WebBrowser1()->load(QUrl::fromLocalFile(f));
        announce(f);
        // Open and New page are off for an image; Liitä inserts a tag for it instead.
        BitBtn2->setEnabled(false);
        BitBtn4->setEnabled(false);
        return;
    }
    showText(true);
    m_image = false;
    // The file's text is converted for the view; BitBtn3Click takes it back out through crlfText
    // when pasting.
    EsiRichEdit1->setPlainText(TextPositions::toEditorText(loaded.text));
    announce(f);
    // A text can be opened, so these buttons come back on after an image.
    BitBtn2->setEnabled(true);
    BitBtn4->setEnabled(true);
}

void TEsikatselu1::BitBtn3Click()
{
    // An image goes in as an <IMG> tag with its full path, with no question asked.
    if (m_image) {
        m_host.editor().insertAtCaret(PreviewFile::imageTag(m_path));
        close();
        // Cleared after closing, so imageFlag reads false once the image is inserted.
        m_image = false;
        return;
    }
    // With the current document modified, only Ok goes on; any other answer leaves everything as
    // it was.
    if (m_host.currentModified()
        && m_prompts.message(this, QString::fromUtf8(PasteQuestion), QStringLiteral("!"),
                             Prompts::Icon::Warning, Prompts::Ok | Prompts::Cancel)
               != Prompts::Ok)
        return;
    // The view's whole text is inserted at the caret through TextPositions::crlfText.
    m_host.editor().insertAtCaret(TextPositions::crlfText(EsiRichEdit1->document()));
    close();
}

void TEsikatselu1::BitBtn2Click()
{
    // Closed first: a question or an error of the open command would be hidden behind
    // this window, which stays on top.
    close();
    // false here, true in BitBtn4Click, whose button opens the file on a new page.
    m_host.openFile(m_path, false);
}

void TEsikatselu1::BitBtn1Click()
{
    close();
}

void TEsikatselu1::BitBtn4Click()
{
    // Closed first for the same reason as in BitBtn2Click.
    close();
    m_host.openFile(m_path, true);
}

void TEsikatselu1::CheckBox1Click(bool checked)
{
    // The switch's changed signal comes back to the check box under the blocker set in the
    // constructor.
    m_views.set(ViewStates::Switch::PreviewOnOpen, checked);
}

void TEsikatselu1::toggleMaximized()
{
    // Reached by a double click in the browser.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}
