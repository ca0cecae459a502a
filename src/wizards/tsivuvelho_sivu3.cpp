/*
 * The fonts and colours page of the page wizard keeps the chosen font, font colour, text colour,
 * background and three link colours as members. Each change goes through a Prompts chooser and
 * then showPreview, which paints Memo2 with the font, background and text colour and Label1 to
 * Label3 with the link colours. The font button copies the chooser's colour into both the font
 * colour and the text colour, while the background button and the link combo box each open a
 * colour chooser. Text and background start at the application palette's Text and Base colours,
 * which textColourChosen and backgroundChosen compare against.
 */
#include "wizards/tsivuvelho_sivu3.h"

#include "host/prompts.h"
#include "controls/named.h"
#include "controls/resources.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSivuvelho_sivu3::TSivuvelho_sivu3(Prompts &prompts, QWidget *parent)
    : PageWizardWindow("TSivuvelho_sivu3", QStringLiteral("Ohjattu sivun luominen : Fontit ja värit"),
                       {QStringLiteral("Valitse sivullesi haluamasi fontti, fontin koko ja tehosteet painamalla ko.nappia sivulla. Voit myös "),
                        QStringLiteral("määrittää aktiivisen, passiivisen ja vieraillun linkin värit valitsemalla ko.linkin alasvetovalikosta ja "),
                        QStringLiteral("valitsemalla linkin värin ilmestyvästä värivalikosta. ")},
                       parent),
      m_prompts(prompts),
      m_font(QStringLiteral("Arial"), 8),
      m_fontColour(windowTextColour()),
      m_textColour(windowTextColour()),
      m_background(windowColour()),
      m_links{QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x00, 0x80), QColor(0x00, 0xFF, 0xFF)},
      m_linkChooserColour(Qt::black)
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Esikatselu"), this), "GroupBox1");
    auto *preview = new QGridLayout(GroupBox1);
    preview->setHorizontalSpacing(8);
    Memo2 = named(new QPlainTextEdit(QStringLiteral("Teksti näyttää tältä"), GroupBox1), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMinimumHeight(60);
    Label9 = named(new QLabel(QStringLiteral("fontti:"), GroupBox1), "Label9");
    Label11 = named(new QLabel(QStringLiteral("Arial"), GroupBox1), "Label11");
    Label10 = named(new QLabel(QStringLiteral("koko:"), GroupBox1), "Label10");
    Label12 = named(new QLabel(QStringLiteral("8"), GroupBox1), "Label12");
    Label1 = named(new QLabel(QStringLiteral("Passiivinen linkki"), GroupBox1), "Label1");
    Label2 = named(new QLabel(QStringLiteral("Vierailtu linkki"), GroupBox1), "Label2");
    Label3 = named(new QLabel(QStringLiteral("Aktiivinen linkki"), GroupBox1), "Label3");
    // Underlined so the three samples look like links.
    for (QLabel *l : {Label1, Label2, Label3}) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }
    auto *fontRow = new QHBoxLayout;
    fontRow->setSpacing(6);
    fontRow->addWidget(Label9);
    fontRow->addWidget(Label11);
    fontRow->addSpacing(12);
    fontRow->addWidget(Label10);
    fontRow->addWidget(Label12);
    fontRow->addStretch(1);
    auto *linkColumn = new QVBoxLayout;
    linkColumn->addWidget(Label1);
    linkColumn->addWidget(Label2);
    linkColumn->addWidget(Label3);
    linkColumn->addStretch(1);
    preview->addWidget(Memo2, 0, 0);
    preview->addLayout(linkColumn, 0, 1);
    preview->addLayout(fontRow, 1, 0, 1, 2);
    preview->setColumnStretch(0, 1);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Valintakontrollit"), this), "GroupBox2");
    auto *controls = new QHBoxLayout(GroupBox2);
    // autoDefault is off, so Enter pressed while one of these buttons has focus does not open a
    // chooser.
    auto button = [this](const char *name, const char *icon, const QString &caption, const QString &hint) {
        auto *b = named(new QPushButton(appIcon(icon), caption, GroupBox2), name);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    Button6 = button("Button6", "font", QStringLiteral("Fontin ominaisuudet"),
                     QStringLiteral("Fontin ominaisuudet"));
    Button5 = button("Button5", "colour", QStringLiteral("Taustan väri"),
                     QStringLiteral("Dokumentin taustan väri"));
    ComboBox1 = named(new QComboBox(GroupBox2), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("Passiivisen linkin väri"), QStringLiteral("Vieraillun linkin väri"),
                         QStringLiteral("Aktiivisen linkin väri")});
    ComboBox1->setToolTip(QStringLiteral("Valitse linkin tyyppi"));
    ComboBox1->setStatusTip(ComboBox1->toolTip());
    controls->addWidget(Button6);
    controls->addWidget(Button5);
    controls->addWidget(ComboBox1, 1);

    connect(Button6, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button5Click);
    // Also when the same kind is chosen again: every choice opens the chooser.
    connect(ComboBox1, &QComboBox::activated, this, &TSivuvelho_sivu3::ComboBox1Change);

    content()->addWidget(GroupBox1, 1);
    content()->addWidget(GroupBox2);
    // Paints the starting values, so the preview matches the members before any choice is made.
    showPreview();
}

QColor TSivuvelho_sivu3::windowColour()
{
    // Read at each call, so after a palette change the chosen checks compare against the new
    // colour.
    return QApplication::palette().color(QPalette::Base);
}

QColor TSivuvelho_sivu3::windowTextColour()
{
    return QApplication::palette().color(QPalette::Text);
}

QString TSivuvelho_sivu3::fontSizeText() const
{
    return Label12->text();
}

bool TSivuvelho_sivu3::textColourChosen() const
{
    return m_textColour != windowTextColour();
}

bool TSivuvelho_sivu3::backgroundChosen() const
{
    return m_background != windowColour();
}

void TSivuvelho_sivu3::Button6Click()
{
    QFont font = m_font;
    QColor colour = m_fontColour;
    // The chooser works on copies, and the members change only when it returns true; the font
    // colour also becomes the text colour shown in the preview and by textColour().
    if (m_prompts.font(this, font, colour)) {
        m_font = font;
        m_fontColour = colour;
        m_textColour = colour;
    }
    // Confirmed or not, the labels show the chooser's font.
    Label11->setText(m_font.family());
    // A font set in pixels has pointSizeF() of -1, so the size then comes from QFontInfo; 10.5
    // points shows as 11.
    const qreal points = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : QFontInfo(m_font).pointSizeF();
    Label12->setText(QString::number(qRound(points)));
    showPreview();
}

void TSivuvelho_sivu3::Button5Click()
{
    QColor colour = m_background;
    // Cancelling keeps the old background and leaves the preview as it is.
    if (!m_prompts.colour(this, colour))
        return;
    m_background = colour;
    showPreview();
}

void TSivuvelho_sivu3::ComboBox1Change(int index)
{
    // Only indexes 0 to 2, the three link kinds, are used; anything else is ignored.
    if (index < 0 || index > Active)
        return;
    // The chooser opens at the colour last picked for any kind, not at this kind's current colour;
    // only a confirmed pick updates both.
    QColor colour = m_linkChooserColour;
    if (!m_prompts.colour(this, colour))
        return;
    m_linkChooserColour = colour;
    m_links[index] = colour;
    showPreview();
}

void TSivuvelho_sivu3::resetColours()
{
    // Only text and background go back; the font, the font colour and the link colours keep their
    // values.
    m_textColour = windowTextColour();
    m_background = windowColour();
    showPreview();
}

void TSivuvelho_sivu3::showPreview()
{
    // In Memo2's palette Base is the background and Text the text colour; the link samples set
    // WindowText, the colour a QLabel draws its text in.
    Memo2->setFont(m_font);
    QPalette pal = Memo2->palette();
    pal.setColor(QPalette::Base, m_background);
    pal.setColor(QPalette::Text, m_textColour);
    Memo2->setPalette(pal);
    QLabel *const samples[] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        QPalette p = samples[i]->palette();
        p.setColor(QPalette::WindowText, m_links[i]);
        samples[i]->setPalette(p);
    }
}
