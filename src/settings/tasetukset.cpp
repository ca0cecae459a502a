#include "settings/tasetukset.h"

#include "host/appservices.h"
#include "app/appwindows.h"
#include "host/prompts.h"
#include "app/tmainform.h"
#include "app/tsplash.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "editor/tcolormemo.h"
#include "preview/tesikatselu1.h"
#include "project/tprojekti.h"
#include "settings/basiccolours.h"
#include "settings/defaultsettings.h"
#include "settings/settingsapplier.h"
#include "settings/settingslines.h"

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

const char *const PartNames[] = {"Kommentit", "Entiteetit", "Tagit", "Taulukot", "Lainausmerkit",
                                 "Heksadesimaalit"};

QString previewOnOpenText(bool on)
{
    return on ? QStringLiteral("Esikatselu avattaessa päällä")
              : QStringLiteral("Esikatselu avattaessa pois");
}

QIcon swatch(const QColor &colour)
{
    QPixmap pm(28, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(pm.rect().adjusted(0, 0, -1, -1), colour);
    p.setPen(Qt::black);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return QIcon(pm);
}

} // namespace

TAsetukset::TAsetukset(AppWindows &windows)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_windows(windows)
    , m_settings(windows.services.settingsFile)
{
    setObjectName(QStringLiteral("TAsetukset"));
    setWindowTitle(QStringLiteral("Asetukset"));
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

    m_applier = new SettingsApplier(windows, *this, m_settings);

    TMainForm *main = windows.MainForm;
    if (main) {
        // F2 to F8 run the switches here, which keep their labels for the settings file.
        main->takeOverViewSwitches();
        connect(main, &TMainForm::viewSwitch, this, &TAsetukset::viewSwitch);
        connect(main, &TMainForm::settingsSaveRequested, this, &TAsetukset::Button1Click);
        connect(main, &TMainForm::editorFontChanged, this, &TAsetukset::followEditorFont);
        connect(main, &TMainForm::editorBackgroundChanged, this,
                &TAsetukset::followEditorBackground);
        main->Asetukset1->setEnabled(true);
        connect(main->Asetukset1, &QAction::triggered, this, [this] { exec(); });
    }

    // The settings are loaded once the event loop runs, after every window exists.
    QMetaObject::invokeMethod(this, &TAsetukset::BitBtn2Click, Qt::QueuedConnection);
}

TAsetukset::~TAsetukset()
{
    delete m_applier;
}

// ---------------------------------------------------------------- building

void TAsetukset::buildGeneralPage()
{
    auto *grid = new QGridLayout(TabSheet1);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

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
        name = named(new QLineEdit(QStringLiteral("Selain%1").arg(row + 1), browsers), nameName);
        name->setToolTip(QStringLiteral("Kirjoita selaimen %1 nimi").arg(row + 1));
        name->setMinimumWidth(110);
        b->addWidget(name, row, 4);
    };
    makeBrowser(0, Edit1, "Edit1", SpeedButton9, "SpeedButton9", Edit3, "Edit3");
    makeBrowser(1, Edit2, "Edit2", SpeedButton10, "SpeedButton10", Edit4, "Edit4");
    b->setColumnStretch(1, 3);
    b->setColumnStretch(4, 1);
    grid->addWidget(browsers, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);

    connect(SpeedButton9, &QToolButton::clicked, this, &TAsetukset::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TAsetukset::SpeedButton10Click);
    // Names rename the browser menu items while typing; paths are the programs started.
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_windows.MainForm)
            m_windows.MainForm->setBrowserName(1, text);
    });
    connect(Edit4, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_windows.MainForm)
            m_windows.MainForm->setBrowserName(2, text);
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_windows.MainForm)
            m_windows.MainForm->browsers[0].program = text;
    });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_windows.MainForm)
            m_windows.MainForm->browsers[1].program = text;
    });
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
        if (index == 2)
            showWorkingCopy();
    });
}

void TAsetukset::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The tag editors may have changed the copy while the dialog was hidden.
    showWorkingCopy();
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TAsetukset::showWorkingCopy()
{
    const QString text = m_settings.text();
    if (Memo1->toPlainText() == text)
        return;
    m_syncingMemo = true;
    Memo1->setPlainText(text);
    m_syncingMemo = false;
}

// ---------------------------------------------------------------- load, save, defaults

void TAsetukset::BitBtn2Click()
{
    m_settings.load();
    showWorkingCopy();
    if (m_applier->apply())
        emit applied();
}

bool TAsetukset::gatherAndSave()
{
    m_applier->gather();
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
    text += QStringLiteral(".\nAiempi tiedosto on ennallaan; muutokset ovat voimassa, kunnes "
                           "ohjelma suljetaan.");
    m_windows.services.prompts.error(this, text);
}

void TAsetukset::BitBtn3Click()
{
    // Reloading after a failed save would throw the changes away.
    if (!gatherAndSave())
        return;
    BitBtn2Click();
    closeStartScreenWhenIdle();
}

void TAsetukset::Button1Click()
{
    gatherAndSave();
}

void TAsetukset::BitBtn5Click()
{
    QString error;
    if (!m_settings.restoreDefaults(&error))
        reportSaveError(error);
    showWorkingCopy();
    if (m_applier->apply())
        emit applied();
    if (m_windows.Splash)
        m_windows.Splash->close();
}

void TAsetukset::closeStartScreenWhenIdle()
{
    if (m_windows.Splash && !m_windows.Splash->timerRunning())
        m_windows.Splash->close();
}

void TAsetukset::BitBtn1Click()
{
    PageControl1->setCurrentIndex(0);
    if (isModal() && isVisible())
        accept();
    else
        hide();
}

// ---------------------------------------------------------------- switches

void TAsetukset::viewSwitch(int functionKey)
{
    switch (functionKey) {
    case 2: SpeedButton1Click(); break;
    case 3: SpeedButton12Click(); break;
    case 4: SpeedButton2Click(); break;
    case 5: SpeedButton3Click(); break;
    case 6: SpeedButton5Click(); break;
    case 7: SpeedButton6Click(); break;
    case 8: SpeedButton7Click(); break;
    }
}

void TAsetukset::SpeedButton1Click()
{
    const QString status = m_windows.MainForm->ToolbarCycle();
    if (!status.isEmpty())
        Label1->setText(status);
}

void TAsetukset::SpeedButton12Click()
{
    Label14->setText(m_windows.MainForm->ToggleTagBar());
}

void TAsetukset::SpeedButton2Click()
{
    Label2->setText(m_windows.MainForm->ToggleFileManager());
}

void TAsetukset::SpeedButton3Click()
{
    Label3->setText(m_windows.MainForm->ToggleTagPanel());
}

void TAsetukset::SpeedButton5Click()
{
    Label5->setText(m_windows.MainForm->ToggleStatusBar());
}

void TAsetukset::setPreviewOnOpenLabel(bool on)
{
    Label13->setText(previewOnOpenText(on));
}

void TAsetukset::SpeedButton11Click()
{
    const bool turnOn = Label13->text() != previewOnOpenText(true);
    setPreviewOnOpenLabel(turnOn);
    if (m_windows.Esikatselu1)
        if (auto *box = m_windows.Esikatselu1->findChild<QCheckBox *>(QStringLiteral("CheckBox1")))
            box->setChecked(turnOn);
}

void TAsetukset::setProjectLabel(bool shown)
{
    Label4->setText(shown ? QStringLiteral("Projekti-ikkuna päällä")
                          : QStringLiteral("Projekti-ikkuna pois"));
}

void TAsetukset::SpeedButton4Click()
{
    m_windows.MainForm->Projektipuu1->trigger();
    if (m_windows.Projekti)
        setProjectLabel(m_windows.Projekti->isVisible());
}

void TAsetukset::SpeedButton8Click()
{
    const int line = SettingsLines::StartScreenShown;
    const QString value = m_settings.line(line);
    if (value == QLatin1String("1")) {
        m_settings.setLine(line, QStringLiteral("0"));
        Label6->setText(QStringLiteral("Alkuruutu pois"));
    } else if (value == QLatin1String("0")) {
        m_settings.setLine(line, QStringLiteral("1"));
        Label6->setText(QStringLiteral("Alkuruutu päällä"));
    }
    showWorkingCopy();
}

void TAsetukset::SpeedButton6Click()
{
    // The editor's signal carries the new font and colour to the sample and the preview.
    m_windows.MainForm->ChooseEditorFont();
}

void TAsetukset::SpeedButton7Click()
{
    m_windows.MainForm->ChooseEditorBackground();
}

void TAsetukset::followEditorFont(const QFont &font, const QColor &colour)
{
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Text, colour);
    ColorMemo1->setPalette(pal);
    if (m_windows.Esikatselu1) {
        if (auto *text = m_windows.Esikatselu1->findChild<QWidget *>(QStringLiteral("EsiRichEdit1"))) {
            text->setFont(font);
            QPalette p = text->palette();
            p.setColor(QPalette::Text, colour);
            text->setPalette(p);
        }
    }
}

void TAsetukset::followEditorBackground(const QColor &colour)
{
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Base, colour);
    ColorMemo1->setPalette(pal);
    if (m_windows.Esikatselu1) {
        if (auto *text = m_windows.Esikatselu1->findChild<QWidget *>(QStringLiteral("EsiRichEdit1"))) {
            QPalette p = text->palette();
            p.setColor(QPalette::Base, colour);
            text->setPalette(p);
        }
    }
}

// ---------------------------------------------------------------- browsers

void TAsetukset::SpeedButton9Click()
{
    Prompts::FileDialog dialog;
    dialog.caption = QStringLiteral("Selaimen 1 ohjelma");
    dialog.filters = {QStringLiteral("Ohjelmatiedostot (*)")};
    dialog.fileName = Edit1->text();
    if (!m_windows.services.prompts.openFile(this, dialog))
        return;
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
    if (!m_windows.services.prompts.openFile(this, dialog))
        return;
    Edit2->setText(dialog.fileName);
    m_settings.setLine(SettingsLines::Browser2Path, dialog.fileName);
    showWorkingCopy();
}

// ---------------------------------------------------------------- colour page

int TAsetukset::currentPart() const
{
    const int id = RadioGroup1Items->checkedId();
    return id < 0 ? 0 : id;
}

void TAsetukset::RadioGroup1Click()
{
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
    if (index < 0)
        return;
    ColorMemo1->setRuleColor(currentPart(), BasicColours::all().at(index).color);
    copyRuleColoursToMainEditor();
    ColorMemo1->viewport()->update();
}

void TAsetukset::copyRuleColoursToMainEditor()
{
    TMainForm *main = m_windows.MainForm;
    if (!main)
        return;
    for (int i = 0; i < SettingsLines::RuleColorCount; ++i)
        main->ColorMemo1->setRuleColor(i, ColorMemo1->ruleColor(i));
    main->ColorMemo1->viewport()->update();
}
