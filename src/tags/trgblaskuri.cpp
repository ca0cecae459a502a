/*
 * Provides a modal RGB calculator in which three sliders from 0 to 255 set red, green and blue,
 * and each change rewrites its hex label, the six-digit field and the swatch. Choosing a named
 * colour or typing a complete code feeds the same path through setColourCode, which moves the
 * sliders and refreshes everything. The copy button, Enter and Escape all copy the field to the
 * clipboard. When the dialog is opened through exchangeColour, the copy button and Enter also pass
 * the code once to the stored replacement, which is cleared whenever the dialog closes. Keys
 * pressed while the copy button has focus step the sliders.
 */
#include "tags/trgblaskuri.h"

#include "controls/hints.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "tags/colournames.h"
#include "tags/dialogbar.h"
#include "tags/rgbcode.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>

// With no parent and the Tool flag, it is a separate tool window; modality comes from setModal and
// exec.
TRGBlaskuri::TRGBlaskuri()
    : QDialog(nullptr, Qt::Tool)
    , m_colourLines(ColourNames::calculatorLines())
{
    setObjectName(QStringLiteral("TRGBlaskuri"));
    setWindowTitle(QStringLiteral("RGB-laskuri"));
    setModal(true);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Värisekoitin"), this), "GroupBox1");
    Hints::set(GroupBox1, QStringLiteral("Värisekoitin|Värisekoitin"));
    Panel6 = named(new QFrame(GroupBox1), "Panel6");
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->setFrameShadow(QFrame::Sunken);
    Panel6->setAutoFillBackground(true);
    Panel6->setMinimumSize(56, 56);

    auto *grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // The swatch spans the three slider rows in the first column.
    grid->addWidget(Panel6, 0, 0, 3, 1);
    auto row = [&](int r, QSlider *&bar, QLabel *&letter, QLabel *&value, const char *barName,
                   const char *letterName, const char *valueName, const QString &text,
                   const QString &hint) {
        letter = named(new QLabel(text, GroupBox1), letterName);
        bar = named(new QSlider(Qt::Horizontal, GroupBox1), barName);
        bar->setRange(0, 255);
        // Every slider starts at 255, which matches the field's initial FFFFFF and the labels'
        // initial FF.
        bar->setValue(255);
        bar->setPageStep(Step);
        bar->setMinimumWidth(150);
        Hints::set(bar, hint);
        value = named(new QLabel(QStringLiteral("FF"), GroupBox1), valueName);
        // The label is as wide as two W letters, so it keeps its width as its digits change.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
        grid->addWidget(letter, r, 1);
        grid->addWidget(bar, r, 2);
        grid->addWidget(value, r, 3);
    };
    row(0, TrackBar1, Label1, Label4, "TrackBar1", "Label1", "Label4", QStringLiteral("R"),
        QStringLiteral("Muuta punaisen arvoa|Muuta punaisen arvoa"));
    row(1, TrackBar2, Label2, Label5, "TrackBar2", "Label2", "Label5", QStringLiteral("G"),
        QStringLiteral("Muuta vihreän arvoa|Muuta vihreän arvoa"));
    row(2, TrackBar3, Label3, Label6, "TrackBar3", "Label3", "Label6", QStringLiteral("B"),
        QStringLiteral("Muuta sinisen arvoa|Muuta sinisen arvoa"));
    grid->setColumnStretch(2, 1);

    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    Hints::set(ComboBox1, QStringLiteral("Valitse värisävy|Valitse värisävy"));
    ComboBox1->setMaxVisibleItems(16);
    FillColourBox();

    Panel1 = TEnhPanel::buttonBar(this, "Panel1");
    auto *bar = static_cast<QHBoxLayout *>(Panel1->layout());
    Label7 = named(new QLabel(QStringLiteral("#"), Panel1), "Label7");
    QPalette light = Label7->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    Label7->setPalette(light);
    QFont bold = Label7->font();
    bold.setBold(true);
    Label7->setFont(bold);
    Edit1 = named(new QLineEdit(QStringLiteral("FFFFFF"), Panel1), "Edit1");
    Edit1->setFocusPolicy(Qt::ClickFocus);
    Edit1->setMaxLength(6);
    // The validator admits only hex digits, up to six, so edit1Edited never sees more than six.
    Edit1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), Edit1));
    Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("DDDDDDDD")) + 8);
    BitBtn1 = named(new QPushButton(appIcon("copy"), QStringLiteral("&Kopioi arvo"), Panel1), "BitBtn1");
    Hints::set(BitBtn1, QStringLiteral("Kopioi heksakoodi|Kopioi heksakoodi"));
    // As the default button, it is pressed by Enter anywhere in the dialog.
    BitBtn1->setDefault(true);
    bar->addWidget(Label7);
    bar->addWidget(Edit1);
    bar->addWidget(BitBtn1);
    bar->addStretch(1);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(6);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 2);
    body->setSpacing(6);
    body->addWidget(GroupBox1);
    body->addWidget(ComboBox1);
    v->addLayout(body, 1);
    v->addWidget(Panel1);
    // The dialog gets a fixed size at least 300 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    connect(TrackBar1, &QSlider::valueChanged, this, &TRGBlaskuri::TrackBar1Change);
    connect(TrackBar2, &QSlider::valueChanged, this, &TRGBlaskuri::TrackBar2Change);
    connect(TrackBar3, &QSlider::valueChanged, this, &TRGBlaskuri::TrackBar3Change);
    connect(ComboBox1, &QComboBox::activated, this, &TRGBlaskuri::ComboBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TRGBlaskuri::BitBtn1Click);
    // textEdited fires only for typing and not for setText, so the slider updates written into the
    // field do not loop back.
    connect(Edit1, &QLineEdit::textEdited, this, &TRGBlaskuri::edit1Edited);
    // The filter lets the copy button take the slider keys; showEvent gives it focus.
    BitBtn1->installEventFilter(this);

    // Runs after the connections so that the labels, the field and the swatch all follow.
    ResetColour();
}

// Rebuilds the list from the name and code pairs, ignoring a last unpaired line, and keeps the
// shown name; if that name is gone, no item stays current. A code that RgbCode cannot parse gets
// an invalid QColor for its swatch.
void TRGBlaskuri::FillColourBox()
{
    const QString shown = ComboBox1->currentText();
    ComboBox1->clear();
    for (int i = 0; i + 1 < m_colourLines.size(); i += 2) {
        const std::optional<QColor> c = RgbCode::parse(m_colourLines.at(i + 1));
        ComboBox1->addItem(colourSwatch(c.value_or(QColor())), m_colourLines.at(i));
    }
    ComboBox1->setCurrentIndex(ComboBox1->findText(shown));
}

// Sets the sliders back to FFFFFF and shows the white item, or no item if the list has no such
// name.
void TRGBlaskuri::ResetColour()
{
    setColourCode(QStringLiteral("FFFFFF"));
    ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("white")));
}

// An unreadable code returns false and changes nothing.
bool TRGBlaskuri::setColourCode(const QString &code)
{
    const std::optional<QColor> c = RgbCode::parse(code);
    if (!c)
        return false;
    // Each setValue that moves a slider already rewrites the field from labels, some of which are
    // still old; the three calls below make all of them current.
    TrackBar1->setValue(c->red());
    TrackBar2->setValue(c->green());
    TrackBar3->setValue(c->blue());
    // The sliders may not have moved; the labels, the field and the swatch follow anyway.
    trackBarChanged(TrackBar1, Label4);
    trackBarChanged(TrackBar2, Label5);
    trackBarChanged(TrackBar3, Label6);
    return true;
}

// The replacement is kept only for this run of the modal loop and is cleared when exec returns;
// done also clears it on every close.
void TRGBlaskuri::exchangeColour(const QString &code, Replacement replace)
{
    // A code it cannot read is shown as nothing and never written back.
    if (setColourCode(code))
        m_replace = std::move(replace);
    exec();
    m_replace = nullptr;
}

void TRGBlaskuri::TrackBar1Change()
{
    trackBarChanged(TrackBar1, Label4);
}

void TRGBlaskuri::TrackBar2Change()
{
    trackBarChanged(TrackBar2, Label5);
}

void TRGBlaskuri::TrackBar3Change()
{
    trackBarChanged(TrackBar3, Label6);
}

// Rewrites one label, then the field from all three labels, then the swatch, so the field always
// mirrors the labels.
void TRGBlaskuri::trackBarChanged(QSlider *slider, QLabel *label)
{
    label->setText(RgbCode::pair(slider->value()));
    Edit1->setText(Label4->text() + Label5->text() + Label6->text());
    showColour();
}

void TRGBlaskuri::showColour()
{
    QPalette p = Panel6->palette();
    p.setColor(QPalette::Window, QColor(TrackBar1->value(), TrackBar2->value(), TrackBar3->value()));
    Panel6->setPalette(p);
}

void TRGBlaskuri::ComboBox1Click(int index)
{
    const int line = 2 * index + 1;
    if (index < 0 || line >= m_colourLines.size())
        return;
    setColourCode(m_colourLines.at(line));
}

void TRGBlaskuri::edit1Edited(const QString &text)
{
    // A typed code moves the sliders once it is complete.
    if (text.size() == 6) {
        const int caret = Edit1->cursorPosition();
        setColourCode(text);
        Edit1->setCursorPosition(caret);
    }
}

// Both the copy button and Escape call this, so both leave a full code on the clipboard.
void TRGBlaskuri::copyValue()
{
    // A half-typed code is never copied: the field goes back to the sliders' value.
    if (!RgbCode::parse(Edit1->text()))
        Edit1->setText(Label4->text() + Label5->text() + Label6->text());
    QGuiApplication::clipboard()->setText(Edit1->text());
}

// The steps run in order: copy to the clipboard, hand the code to the replacement at most once
// (std::exchange clears it before the call), close, then report the code.
void TRGBlaskuri::BitBtn1Click()
{
    copyValue();
    const QString digits = Edit1->text();
    if (Replacement replace = std::exchange(m_replace, nullptr))
        replace(digits);
    accept();
    emit valueCopied(digits);
}

// Q/W, A/S and Z/X lower and raise red, green and blue by Step, as do keypad 7/8, 4/5 and 1/2;
// top-row digits do nothing. Any other key returns false so the button handles it.
bool TRGBlaskuri::BitBtn1KeyDown(QKeyEvent *event)
{
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    QSlider *slider = nullptr;
    int delta = 0;
    switch (event->key()) {
    case Qt::Key_Q: slider = TrackBar1; delta = -Step; break;
    case Qt::Key_W: slider = TrackBar1; delta = Step; break;
    case Qt::Key_A: slider = TrackBar2; delta = -Step; break;
    case Qt::Key_S: slider = TrackBar2; delta = Step; break;
    case Qt::Key_Z: slider = TrackBar3; delta = -Step; break;
    case Qt::Key_X: slider = TrackBar3; delta = Step; break;
    case Qt::Key_7: if (keypad) { slider = TrackBar1; delta = -Step; } break;
    case Qt::Key_8: if (keypad) { slider = TrackBar1; delta = Step; } break;
    case Qt::Key_4: if (keypad) { slider = TrackBar2; delta = -Step; } break;
    case Qt::Key_5: if (keypad) { slider = TrackBar2; delta = Step; } break;
    case Qt::Key_1: if (keypad) { slider = TrackBar3; delta = -Step; } break;
    case Qt::Key_2: if (keypad) { slider = TrackBar3; delta = Step; } break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BitBtn1Click();
        return true;
    case Qt::Key_Escape:
        copyValue();
        reject();
        return true;
    default:
        break;
    }
    if (!slider)
        return false;
    // Moving the slider runs trackBarChanged through valueChanged whenever the value actually
    // changes.
    slider->setValue(RgbCode::step(slider->value(), delta));
    return true;
}

bool TRGBlaskuri::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BitBtn1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Any modifier other than keypad and Shift, such as Ctrl, leaves the key to the button.
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return QDialog::eventFilter(watched, event);
        if (BitBtn1KeyDown(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TRGBlaskuri::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred on its first show only; later shows keep it where it was.
    if (!m_centred) {
        DialogBar::centre(this);
        m_centred = true;
    }
    // The keys work on the copy button.
    BitBtn1->setFocus();
}

// Every close route, including Escape and the window's own close, passes through here, so no
// replacement outlives the dialog.
void TRGBlaskuri::done(int result)
{
    m_replace = nullptr;
    QDialog::done(result);
}
