/*
 * Provides the settings dialog with three pages: view switches and browser fields, colours of the
 * document parts with a sample, and the raw text of the working copy. It registers apply and
 * gather steps with SettingsModel for the browser lines and the six rule-colour lines. It does not
 * touch the view lines itself: the switch buttons go through ViewStates, whose signals relabel the
 * buttons. Edits on the raw page go straight into the working copy, and showWorkingCopy refreshes
 * that page under m_syncingMemo so it does not write back. The open, save and restore buttons
 * drive load, gather, save and apply on the model.
 */
#include "settings/tasetukset.h"

#include "base/colortext.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "editor/tcolormemo.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/basiccolours.h"
#include "settings/defaultsettings.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/viewstates.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Names of the six parts; radio button i stands for rule colour i, kept on settings line
// RuleColorFirst + i.
const char *const PartNames[] = {"Kommentit", "Entiteetit", "Tagit", "Taulukot", "Lainausmerkit",
                                 "Heksadesimaalit"};

QIcon swatch(const QColor &colour)
{
    // Same size as the combo's icon size set in buildColourPage, so the swatch is not scaled.
    QPixmap pm(28, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Inset by one pixel, so the one-pixel black frame drawn next stays inside the pixmap.
    p.fillRect(pm.rect().adjusted(0, 0, -1, -1), colour);
    p.setPen(Qt::black);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return QIcon(pm);
}

} // namespace

TAsetukset::TAsetukset(Host &host, Prompts &prompts, SettingsModel &settings, ViewStates &views)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_prompts(prompts)
    , m_model(settings)
    , m_settings(settings.file())
    , m_views(views)
{
    setObjectName(QStringLiteral("TAsetukset"));
    setWindowTitle(QStringLiteral("Asetukset"));
    // Modal, yet a tool window with no parent.
    setModal(true);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget(PageControl1), "TabSheet1");
    TabSheet2 = named(new QWidget(PageControl1), "TabSheet2");
    TabSheet3 = named(new QWidget(PageControl1), "TabSheet3");
    PageControl1->addTab(TabSheet1, QStringLiteral("Yleiset"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Värikoodaus"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Zentrel_dat.dat"));
    buildGeneralPage();
    buildColourPage();
    buildRawPage();

    TEnhPanel *bar = TEnhPanel::buttonBar(this, "Panel1");
    BitBtn1 = named(new QPushButton(appIcon("close"), QStringLiteral("Sulje"), bar), "BitBtn1");
    BitBtn1->setToolTip(QStringLiteral("Sulje"));
    static_cast<QHBoxLayout *>(bar->layout())->addStretch(1);
    bar->layout()->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TAsetukset::BitBtn1Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(bar);
    setMinimumSize(497, 315);

    // Keeps the sample's text and background in step with the main editor's font colour and
    // background.
    connect(&host, &Host::editorFontChanged, this, &TAsetukset::followEditorFont);
    connect(&host, &Host::editorBackgroundChanged, this, &TAsetukset::followEditorBackground);

    // The labels show the switches as the settings or the user set them; a window's own
    // control (the project window's close box) leaves them as they were.
    connect(&views, &ViewStates::toolbarChanged, this,
            [this](ViewStates::Toolbar state, ViewStates::Origin origin) {
                const QString text = ViewStates::toolbarText(state, origin);
                // Changes caused by a window's own control, and states with no text, leave the
                // label as it was.
                if (origin != ViewStates::Origin::Window && !text.isEmpty())
                    Label1->setText(text);
            });
    connect(&views, &ViewStates::changed, this,
            [this](ViewStates::Switch which, bool on, ViewStates::Origin origin) {
                if (origin == ViewStates::Origin::Window)
                    return;
                QLabel *label = nullptr;
                switch (which) {
                case ViewStates::Switch::TagBar: label = Label14; break;
                case ViewStates::Switch::FileManager: label = Label2; break;
                case ViewStates::Switch::TagPanel: label = Label3; break;
                case ViewStates::Switch::StatusBar: label = Label5; break;
                case ViewStates::Switch::ProjectWindow: label = Label4; break;
                case ViewStates::Switch::PreviewOnOpen: label = Label13; break;
                case ViewStates::Switch::StartScreen: label = Label6; break;
                }
                label->setText(ViewStates::text(which, on));
            });
    // Registered in the constructor, so the steps exist before the queued load below applies
    // anything.
    registerLines();

    // The settings are loaded once the event loop runs, after every window exists.
    QMetaObject::invokeMethod(this, &TAsetukset::BitBtn2Click, Qt::QueuedConnection);
}

SettingsFile &TAsetukset::workingCopy()
{
    return m_settings;
}

void TAsetukset::registerLines()
{
    using namespace SettingsLines;
    // The browser fields; changing them renames the menu items and sets the programs.
    m_model.registerLines(
        SettingsModel::Step::Browsers,
        [this](SettingsReader &lines) {
            // Each line is read as it stands; none is a number, so this step cannot stop applying.
            Edit1->setText(lines.line(Browser1Path));
            Edit2->setText(lines.line(Browser2Path));
            Edit3->setText(lines.line(Browser1Name));
            Edit4->setText(lines.line(Browser2Name));
            // Emitted explicitly so the listeners get every value when lines are applied, besides
            // what the textChanged connections send.
            emit browserProgramChanged(1, Edit1->text());
            emit browserProgramChanged(2, Edit2->text());
            emit browserNameChanged(1, Edit3->text());
            emit browserNameChanged(2, Edit4->text());
        },
        [this](SettingsFile &file) {
            PageControl1->setCurrentIndex(0);
            file.setLine(Browser1Path, Edit1->text());
            file.setLine(Browser2Path, Edit2->text());
            file.setLine(Browser1Name, Edit3->text());
            file.setLine(Browser2Name, Edit4->text());
        });
    // The colours of the document's parts, the sample and the main editor.
    m_model.registerLines(
        SettingsModel::Step::RuleColours,
        [this](SettingsReader &lines) {
            // Hides the dialog.
            hide();
            QList<TColor> colours;
            // All six colours are read before any is used. If a line holds no colour, applying
            // stops here, and the sample and the listeners keep their previous colours.
            for (int i = 0; i < RuleColorCount; ++i)
                colours.append(lines.colour(RuleColorFirst + i));
            for (int i = 0; i < RuleColorCount; ++i)
                ColorMemo1->setRuleColor(i, colours[i]);
            emit ruleColoursChanged(colours);
            ColorMemo1->viewport()->update();
            // The colour page starts from the comments and their colour.
            if (QAbstractButton *first = RadioGroup1Items->button(0))
                first->setChecked(true);
            // A colour outside the basic list gives -1 and leaves the combo as it was. The signal
            // blocker keeps the combo from running ComboBox1Change and writing the colour back.
            const int index = BasicColours::indexOf(colours[0]);
            if (index >= 0) {
                const QSignalBlocker block(ComboBox1);
                ComboBox1->setCurrentIndex(index);
            }
            PageControl1->setCurrentIndex(0);
        },
        [this](SettingsFile &file) {
            // The colours come from the sample, which holds the current rule colours.
            for (int i = 0; i < RuleColorCount; ++i)
                file.setLine(RuleColorFirst + i, ColorText::toText(ColorMemo1->ruleColor(i)));
            // These three lines are always rewritten with the default values on save, whatever the
            // file held.
            file.setLine(Title, DefaultSettings::titleLine());
            file.setLine(HomePage, DefaultSettings::homePageLine());
            file.setLine(Email, DefaultSettings::emailLine());
        });
}

// ---------------------------------------------------------------- building

void TAsetukset::buildGeneralPage()
{
    auto *grid = new QGridLayout(TabSheet1);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // Column k of switches takes grid columns 2k (the button) and 2k + 1 (the label). For example,
    // column 1 uses grid columns 2 and 3, which are the ones that stretch.
    auto makeSwitch = [this, grid](QToolButton *&button, const char *buttonName, QLabel *&label,
                                   const char *labelName, const char *icon, const char *hint,
                                   const char *caption, int row, int column) {
        button = named(new QToolButton(TabSheet1), buttonName);
        button->setFixedSize(25, 25);
        button->setIcon(appIcon(icon));
        button->setIconSize(QSize(18, 18));
        button->setToolTip(QString::fromUtf8(hint));
        label = named(new QLabel(QString::fromUtf8(caption), TabSheet1), labelName);
        label->setMinimumWidth(180);
        grid->addWidget(button, row, column * 2);
        grid->addWidget(label, row, column * 2 + 1);
    };
    makeSwitch(SpeedButton1, "SpeedButton1", Label1, "Label1", "toolbar",
               "Työkalupalkki päällä/pois", "Työkalupalkki", 0, 0);
    makeSwitch(SpeedButton12, "SpeedButton12", Label14, "Label14", "tagbar",
               "Tagipalkki päällä/pois", "Tagipalkki päällä/pois", 1, 0);
    makeSwitch(SpeedButton2, "SpeedButton2", Label2, "Label2", "filemanager",
               "Tiedostonhallinta päällä/pois", "Tiedostonhallinta päällä/pois", 2, 0);
    makeSwitch(SpeedButton3, "SpeedButton3", Label3, "Label3", "tagpanel",
               "Tagipaneli päällä/pois", "Tagipaneli päällä/pois", 3, 0);
    makeSwitch(SpeedButton5, "SpeedButton5", Label5, "Label5", "statusbar",
               "Tilapaneli päällä/pois", "Tilapaneli päällä/pois", 4, 0);
    makeSwitch(SpeedButton11, "SpeedButton11", Label13, "Label13", "previewpage",
               "Esikatselu päällä/pois", "Esikatselu avattaessa päällä/pois", 0, 1);
    makeSwitch(SpeedButton4, "SpeedButton4", Label4, "Label4", "project",
               "Projekti-ikkuna päällä/pois", "Projekti-ikkuna päällä/pois", 1, 1);
    makeSwitch(SpeedButton8, "SpeedButton8", Label6, "Label6", "about",
               "Alkuruutu päällä/pois", "Alkuruutu päällä/pois", 2, 1);
    makeSwitch(SpeedButton6, "SpeedButton6", Label7, "Label7", "font",
               "Muuta fontin ominaisuuksia", "Fontin ominaisuudet", 3, 1);
    makeSwitch(SpeedButton7, "SpeedButton7", Label8, "Label8", "colour",
               "Muistion taustan väri", "Muistion väri", 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &TAsetukset::SpeedButton1Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &TAsetukset::SpeedButton12Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TAsetukset::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TAsetukset::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TAsetukset::SpeedButton5Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &TAsetukset::SpeedButton11Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TAsetukset::SpeedButton4Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TAsetukset::SpeedButton8Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TAsetukset::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TAsetukset::SpeedButton7Click);

    // Browser rows: program path with its chooser, and the name.
    auto *browsers = named(new QGroupBox(QStringLiteral("Selaimet"), TabSheet1), "GroupBox1");
    auto *b = new QGridLayout(browsers);
    b->setHorizontalSpacing(6);
    auto makeBrowser = [this, browsers, b](int row, QLineEdit *&path, const char *pathName,
                                           QToolButton *&choose, const char *chooseName,
                                           QLineEdit *&name, const char *nameName) {
        b->addWidget(new QLabel(QStringLiteral("Selain %1:").arg(row + 1), browsers), row, 0);
        path = named(new QLineEdit(browsers), pathName);
        path->setMinimumWidth(200);
        b->addWidget(path, row, 1);
        choose = named(new QToolButton(browsers), chooseName);
        choose->setFixedSize(25, 25);
        choose->setIcon(appIcon("open"));
        choose->setToolTip(QStringLiteral("Etsi selaimen %1 polku").arg(row + 1));
        b->addWidget(choose, row, 2);
        b->addWidget(new QLabel(QStringLiteral("Nimi:"), browsers), row, 3);
        // The names start as "Selain1" and "Selain2" until the browser lines are applied.
        name = named(new QLineEdit(QStringLiteral("Selain%1").arg(row + 1), browsers), nameName);
        name->setToolTip(QStringLiteral("Kirjoita selaimen %1 nimi").arg(row + 1));
        name->setMinimumWidth(110);
        b->addWidget(name, row, 4);
    };
    makeBrowser(0, Edit1, "Edit1", SpeedButton9, "SpeedButton9", Edit3, "Edit3");
    makeBrowser(1, Edit2, "Edit2", SpeedButton10, "SpeedButton10", Edit4, "Edit4");
    b->setColumnStretch(1, 3);
    b->setColumnStretch(4, 1);
    // Spans all four grid columns under the switches. Row 6, which stretches, pushes the group to
    // the top.
    grid->addWidget(browsers, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);

    connect(SpeedButton9, &QToolButton::clicked, this, &TAsetukset::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TAsetukset::SpeedButton10Click);
    // Names rename the browser menu items while typing; paths are the programs started.
    connect(Edit3, &QLineEdit::textChanged, this,
            [this](const QString &text) { emit browserNameChanged(1, text); });
    connect(Edit4, &QLineEdit::textChanged, this,
            [this](const QString &text) { emit browserNameChanged(2, text); });
    // Every keystroke in a path field sends the program at once, not only on save.
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString &text) { emit browserProgramChanged(1, text); });
    connect(Edit2, &QLineEdit::textChanged, this,
            [this](const QString &text) { emit browserProgramChanged(2, text); });
}

void TAsetukset::buildColourPage()
{
    auto *row = new QHBoxLayout(TabSheet2);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);

    RadioGroup1 = named(new QGroupBox(QStringLiteral("Dokumentin osat"), TabSheet2), "RadioGroup1");
    RadioGroup1->setToolTip(QStringLiteral("Muuta dokumentin eri osien värejä"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto *parts = new QVBoxLayout(RadioGroup1);
    parts->setSpacing(2);
    // The button id equals the part index that currentPart returns and setRuleColor uses.
    for (int i = 0; i < 6; ++i) {
        auto *radio = new QRadioButton(QString::fromUtf8(PartNames[i]), RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1Items->addButton(radio, i);
        parts->addWidget(radio);
    }
    RadioGroup1Items->button(0)->setChecked(true);
    left->addWidget(RadioGroup1);

    auto *colourGroup = named(new QGroupBox(QStringLiteral("Väri"), TabSheet2), "GroupBox2");
    auto *colourLayout = new QVBoxLayout(colourGroup);
    ComboBox1 = named(new QComboBox(colourGroup), "ComboBox1");
    ComboBox1->setToolTip(QStringLiteral("Valitse väri dokumentin osalle"));
    ComboBox1->setIconSize(QSize(28, 14));
    for (const BasicColour &c : BasicColours::all())
        ComboBox1->addItem(swatch(Colors::toQColor(c.color)), c.name, QVariant::fromValue(c.color));
    ComboBox1->setMinimumWidth(170);
    colourLayout->addWidget(ComboBox1);
    left->addWidget(colourGroup);
    left->addStretch(1);
    row->addLayout(left);

    ColorMemo1 = named(new TColorMemo(TabSheet2), "ColorMemo1");
    ColorMemo1->setToolTip(QStringLiteral("Esimerkki dokumentista"));
    ColorMemo1->setReadOnly(true);
    ColorMemo1->setFocusPolicy(Qt::ClickFocus);
    ColorMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    ColorMemo1->setFont(font);
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Base, Colors::toQColor(Colors::clSilver));
    ColorMemo1->setPalette(pal);
    // The sample uses the rule colours rather than the HTML rules.
    ColorMemo1->useHtmlRules(false);
    const QStringList sample = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<!--Tähän voi laittaa kommentin-->"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Zentrel light dokumentti</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<TABLE BORDER=1>"),
        QStringLiteral("<TR><TH>Otsikko</TH><TR>"),
        QStringLiteral("<TR ALIGN=center>"),
        QStringLiteral("<TD>Solu1</TD>"),
        QStringLiteral("<TD>Solu2</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("<IMG SRC=\"./Kuvat/kuva1.jpg\">"),
        QStringLiteral("Zentrel light sisält&auml;&auml; my&ouml;s "),
        QStringLiteral("v&auml;rikoodauksen"),
        QStringLiteral("<A HREF=\"http://%1\"></A>").arg(DefaultSettings::homePageHost()),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
        QString(), QString(), QString(),
    };
    // The three empty strings at the end give the sample trailing blank lines.
    ColorMemo1->setPlainText(sample.join(u'\n'));
    row->addWidget(ColorMemo1, 1);

    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, &TAsetukset::RadioGroup1Click);
    // A change from the keyboard and a click on the already chosen colour both count.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_choosingPart)
            ComboBox1Change();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (!m_choosingPart)
            ComboBox1Change();
    });
}

void TAsetukset::buildRawPage()
{
    auto *v = new QVBoxLayout(TabSheet3);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);
    Memo1 = named(new QPlainTextEdit(TabSheet3), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setToolTip(QStringLiteral("HUOM! Zentrel_edit.dat - tiedoston muokkaaminen saattaa "
                                     "aiheuttaa virheita ohjelman toiminnassa!"));
    v->addWidget(Memo1, 1);
    // The page is the working copy itself: every edit goes straight into it.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Guarded so that showWorkingCopy's setPlainText does not write the same text back into
        // the copy.
        if (!m_syncingMemo)
            m_settings.setText(Memo1->document()->toRawText());
    });

    auto *buttons = new QHBoxLayout;
    BitBtn5 = named(new QPushButton(appIcon("undo"), QStringLiteral("Palauta"), TabSheet3), "BitBtn5");
    BitBtn5->setToolTip(QStringLiteral("Palauta alkuperäiset asetukset"));
    BitBtn2 = named(new QPushButton(appIcon("open"), QStringLiteral("Avaa"), TabSheet3), "BitBtn2");
    BitBtn2->setToolTip(QStringLiteral("Avaa levylle talletettu Zentrel_data.dat - tiedosto"));
    BitBtn3 = named(new QPushButton(appIcon("save"), QStringLiteral("Tallenna"), TabSheet3), "BitBtn3");
    BitBtn3->setToolTip(QStringLiteral("Talleta nykyiset asetukset Zentrel_data.dat - tiedostoon"));
    Button1 = named(new QPushButton(QStringLiteral("Button1"), TabSheet3), "Button1");
    // Hidden, so only a programmatic click runs its gather-and-save.
    Button1->hide();
    for (QPushButton *button : {BitBtn5, BitBtn2, BitBtn3}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);
    connect(BitBtn5, &QPushButton::clicked, this, &TAsetukset::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TAsetukset::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TAsetukset::BitBtn3Click);
    connect(Button1, &QPushButton::clicked, this, &TAsetukset::Button1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Index 2 is the raw page; switching to it shows the copy as it is now.
        if (index == 2)
            showWorkingCopy();
    });
}

void TAsetukset::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The tag editors may have changed the copy while the dialog was hidden.
    showWorkingCopy();
    // screen() can be null, and then the primary screen is used to centre the dialog.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TAsetukset::showWorkingCopy()
{
    const QString text = m_settings.text();
    // An unchanged text is left alone, so the caret and the scroll position of the raw page stay
    // put.
    if (Memo1->toPlainText() == text)
        return;
    m_syncingMemo = true;
    Memo1->setPlainText(text);
    m_syncingMemo = false;
}

// ---------------------------------------------------------------- load, save, defaults

void TAsetukset::BitBtn2Click()
{
    // The raw page is refreshed before applying. If a line stops applying, the page still shows
    // the file as read.
    m_model.load();
    showWorkingCopy();
    m_model.apply();
}

bool TAsetukset::gatherAndSave()
{
    // Gathering first puts the windows' current values in the copy. The raw page then shows
    // exactly what is written.
    m_model.gather();
    showWorkingCopy();
    QString error;
    if (m_settings.save(&error))
        return true;
    reportSaveError(error);
    return false;
}

void TAsetukset::reportSaveError(const QString &error)
{
    QString text = QStringLiteral("Virhe kirjoitettaessa tietoa\n\nAsetuksia ei voitu tallentaa "
                                  "tiedostoon %1")
                       .arg(QDir::toNativeSeparators(m_settings.path()));
    if (!error.isEmpty())
        text += QStringLiteral(" (%1)").arg(error);
    // Tells the user the earlier file is untouched and the changes last only until the program
    // closes.
    text += QStringLiteral(".\nAiempi tiedosto on ennallaan; muutokset ovat voimassa, kunnes "
                           "ohjelma suljetaan.");
    m_prompts.error(this, text);
}

void TAsetukset::BitBtn3Click()
{
    // Reloading after a failed save would throw the changes away.
    if (!gatherAndSave())
        return;
    // Reloads and applies what was just written, so the windows show the saved file.
    BitBtn2Click();
    emit savedSettingsApplied();
}

void TAsetukset::Button1Click()
{
    gatherAndSave();
}

void TAsetukset::BitBtn5Click()
{
    QString error;
    // The copy is still shown and applied when writing failed, using whatever the copy then holds.
    if (!m_model.restoreDefaults(&error))
        reportSaveError(error);
    showWorkingCopy();
    m_model.apply();
    emit restoredDefaultsApplied();
}

void TAsetukset::BitBtn1Click()
{
    PageControl1->setCurrentIndex(0);
    // Closes with accept when shown modally. Otherwise it only hides, which also covers a dialog
    // that is already hidden.
    if (isModal() && isVisible())
        accept();
    else
        hide();
}

// ---------------------------------------------------------------- switches

void TAsetukset::SpeedButton1Click()
{
    m_views.cycleToolbar();
}

void TAsetukset::SpeedButton12Click()
{
    m_views.toggle(ViewStates::Switch::TagBar);
}

void TAsetukset::SpeedButton2Click()
{
    m_views.toggle(ViewStates::Switch::FileManager);
}

void TAsetukset::SpeedButton3Click()
{
    m_views.toggle(ViewStates::Switch::TagPanel);
}

void TAsetukset::SpeedButton5Click()
{
    m_views.toggle(ViewStates::Switch::StatusBar);
}

void TAsetukset::SpeedButton11Click()
{
    m_views.toggle(ViewStates::Switch::PreviewOnOpen);
}

void TAsetukset::SpeedButton4Click()
{
    m_views.toggle(ViewStates::Switch::ProjectWindow);
}

void TAsetukset::SpeedButton8Click()
{
    // For the next start: the line itself changes now.
    const int line = SettingsLines::StartScreenShown;
    // Only "0" and "1" are flipped. "0" makes on true and writes "1", and "1" writes "0". Any
    // other value leaves the line and the view state as they are, and the raw page is refreshed
    // anyway.
    const QString value = m_settings.line(line);
    if (value == QLatin1String("1") || value == QLatin1String("0")) {
        const bool on = value == QLatin1String("0");
        m_settings.setLine(line, on ? QStringLiteral("1") : QStringLiteral("0"));
        m_views.set(ViewStates::Switch::StartScreen, on);
    }
    showWorkingCopy();
}

void TAsetukset::SpeedButton6Click()
{
    // The editor's signal carries the new font and colour to the sample.
    emit editorFontWanted();
}

void TAsetukset::SpeedButton7Click()
{
    // The editor answers through editorBackgroundChanged, which followEditorBackground passes on
    // to the sample.
    emit editorBackgroundWanted();
}

void TAsetukset::followEditorFont(const QFont &font, const QColor &colour)
{
    Q_UNUSED(font);
    // Only the colour is used; the sample keeps its own 8-point font.
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Text, colour);
    ColorMemo1->setPalette(pal);
}

void TAsetukset::followEditorBackground(const QColor &colour)
{
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Base, colour);
    ColorMemo1->setPalette(pal);
}

// ---------------------------------------------------------------- browsers

void TAsetukset::SpeedButton9Click()
{
    Prompts::FileDialog dialog;
    dialog.caption = QStringLiteral("Selaimen 1 ohjelma");
    dialog.filters = {QStringLiteral("Ohjelmatiedostot (*)")};
    // Starts the chooser from the current path.
    dialog.fileName = Edit1->text();
    if (!m_prompts.openFile(this, dialog))
        return;
    // Setting the field also sends browserProgramChanged through textChanged. The line is written
    // at once, so the raw page shows it before any save.
    Edit1->setText(dialog.fileName);
    m_settings.setLine(SettingsLines::Browser1Path, dialog.fileName);
    showWorkingCopy();
}

void TAsetukset::SpeedButton10Click()
{
    Prompts::FileDialog dialog;
    dialog.caption = QStringLiteral("Selaimen 2 ohjelma");
    dialog.filters = {QStringLiteral("Ohjelmatiedostot (*)")};
    dialog.fileName = Edit2->text();
    if (!m_prompts.openFile(this, dialog))
        return;
    // Setting the field sends browserProgramChanged for browser 2. The line is written straight
    // into the copy, as for browser 1.
    Edit2->setText(dialog.fileName);
    m_settings.setLine(SettingsLines::Browser2Path, dialog.fileName);
    showWorkingCopy();
}

// ---------------------------------------------------------------- colour page

int TAsetukset::currentPart() const
{
    const int id = RadioGroup1Items->checkedId();
    // When no part is checked, checkedId gives -1, and the comments part (0) is used.
    return id < 0 ? 0 : id;
}

void TAsetukset::RadioGroup1Click()
{
    // Shows the chosen part's colour in the combo without changing it. A colour outside the basic
    // list leaves the combo as it was.
    const int index = BasicColours::indexOf(ColorMemo1->ruleColor(currentPart()));
    if (index < 0)
        return;
    m_choosingPart = true;
    ComboBox1->setCurrentIndex(index);
    m_choosingPart = false;
}

void TAsetukset::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    // An empty combo gives -1, and nothing changes.
    if (index < 0)
        return;
    ColorMemo1->setRuleColor(currentPart(), BasicColours::all().at(index).color);
    // Sends all six colours, not only the one that changed.
    emit ruleColoursChanged(ruleColours());
    ColorMemo1->viewport()->update();
}

QList<TColor> TAsetukset::ruleColours() const
{
    QList<TColor> colours;
    for (int i = 0; i < SettingsLines::RuleColorCount; ++i)
        colours.append(ColorMemo1->ruleColor(i));
    return colours;
}
