/*
 * Builds the page wizard's pictures-and-text page: a "Kuvat" group with one column for the start
 * picture and one for the background picture, and a "Tekstit" group for the title, its size and
 * the body text. Each choose button runs its own Prompts picture dialog through choose(), which
 * stores the picked file name and passes it to showPicture() for the preview. Each remove button
 * clears that name and hides the preview. Other code reads the two names back through startImage()
 * and backgroundImage(), and reads the text widgets directly as public members.
 */
#include "wizards/tsivuvelho_sivu4.h"

#include "controls/named.h"
#include "controls/resources.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both picture dialogs start from this caption and filter list. Each member is its own object, so
// each keeps its own fileName between uses.
Prompts::FileDialog pictureDialog()
{
    Prompts::FileDialog d;
    d.caption = QStringLiteral("Avaa kuva");
    d.filters = QStringList{QStringLiteral("Kuvat (*.jpg *.jpeg *.gif *.png *.bmp)"),
                            QStringLiteral("Kaikki tiedostot (*)")};
    return d;
}

} // namespace

TSivuvelho_sivu4::TSivuvelho_sivu4(Prompts &prompts, QWidget *parent)
    : PageWizardWindow("TSivuvelho_sivu4", QStringLiteral("Ohjattu sivun luominen: Kuvat & teksti"),
                       {QStringLiteral("Valitse sopiva alkukuva ja/tai taustakuva sivullesi. Voit myös lisätä sivulle otsikon kirjoittamalla "),
                        QStringLiteral("sen sivun alaosassa olevaan kenttään. Otsikon alle voit kirjoittaa tekstiä joka tulee otsikon alle "),
                        QStringLiteral("edellisessä osiossa asettamillasi asetuksilla.")},
                       parent),
      m_prompts(prompts),
      m_startDialog(pictureDialog()),
      m_backgroundDialog(pictureDialog())
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Kuvat"), this), "GroupBox1");
    auto *pictures = new QHBoxLayout(GroupBox1);
    pictures->setSpacing(16);
    // Fills one picture column and writes the new widgets back through the pointer references, so
    // the members are set before the connects below. n names the Label and Image; chooseNumber and
    // chooseNumber + 1 name the buttons, so the two calls give Button4/Button5 and
    // Button6/Button7.
    auto column = [&](QLabel *&label, QLabel *&image, QPushButton *&choose, QPushButton *&remove,
                      int n, const QString &caption, const QString &chooseText,
                      const QString &removeText, int chooseNumber) {
        label = named(new QLabel(caption, GroupBox1), qPrintable(QStringLiteral("Label%1").arg(n)));
        // The frame keeps its place when the preview is hidden.
        auto *frame = new QFrame(GroupBox1);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFixedSize(104, 78);
        image = named(new QLabel(frame), qPrintable(QStringLiteral("Image%1").arg(n)));
        // This leaves a 2-pixel margin inside the 104 x 78 frame on each side, for the panel
        // border.
        image->setGeometry(2, 2, 100, 74);
        image->setScaledContents(true);
        image->setAlignment(Qt::AlignCenter);
        // Stays hidden until a picture is chosen; showPicture() shows it again.
        image->hide();
        choose = named(new QPushButton(appIcon("open"), chooseText, GroupBox1),
                       qPrintable(QStringLiteral("Button%1").arg(chooseNumber)));
        remove = named(new QPushButton(appIcon("delete"), removeText, GroupBox1),
                       qPrintable(QStringLiteral("Button%1").arg(chooseNumber + 1)));
        for (QPushButton *b : {choose, remove}) {
            // Not auto-default, so focusing these buttons never makes them the button that Enter
            // presses.
            b->setAutoDefault(false);
            b->setToolTip(b->text());
            b->setStatusTip(b->text());
        }
        auto *buttons = new QVBoxLayout;
        buttons->addWidget(choose);
        buttons->addWidget(remove);
        buttons->addStretch(1);
        auto *row = new QHBoxLayout;
        row->addWidget(frame);
        row->addLayout(buttons, 1);
        auto *col = new QVBoxLayout;
        col->addWidget(label);
        col->addLayout(row);
        pictures->addLayout(col, 1);
    };
    column(Label1, Image1, Button4, Button5, 1, QStringLiteral("Alkukuva:"),
           QStringLiteral("Valitse kuva dokumentin alkuun"), QStringLiteral("Poista alkukuva"), 4);
    column(Label2, Image2, Button6, Button7, 2, QStringLiteral("Taustakuva:"),
           QStringLiteral("Lisää kuva dokumentin taustalle"), QStringLiteral("Poista taustakuva"), 6);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Tekstit"), this), "GroupBox2");
    auto *texts = new QGridLayout(GroupBox2);
    texts->setHorizontalSpacing(8);
    Label3 = named(new QLabel(QStringLiteral("Otsikko:"), GroupBox2), "Label3");
    Edit1 = named(new QLineEdit(GroupBox2), "Edit1");
    Edit1->setToolTip(QStringLiteral("Kirjoita otsikko"));
    Label4 = named(new QLabel(QStringLiteral("Otsikon koko:"), GroupBox2), "Label4");
    ComboBox1 = named(new QComboBox(GroupBox2), "ComboBox1");
    // Editable, so a size other than 1 to 4 can be typed, while NoInsert keeps typed text out of
    // the item list. Index 1 starts the combo at "2".
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setToolTip(QStringLiteral("Valitse otsikon koko"));
    Label5 = named(new QLabel(QStringLiteral("Teksti:"), GroupBox2), "Label5");
    Memo2 = named(new QPlainTextEdit(GroupBox2), "Memo2");
    Memo2->setToolTip(QStringLiteral("Kirjoita dokumenttiin tekstiä"));
    // Tab moves to the next control instead of inserting a tab character.
    Memo2->setTabChangesFocus(true);
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(ComboBox1),
                       static_cast<QWidget *>(Memo2)})
        w->setStatusTip(w->toolTip());
    Label3->setBuddy(Edit1);
    Label4->setBuddy(ComboBox1);
    Label5->setBuddy(Memo2);
    texts->addWidget(Label3, 0, 0);
    texts->addWidget(Edit1, 0, 1);
    texts->addWidget(Label4, 0, 2);
    texts->addWidget(ComboBox1, 0, 3);
    texts->addWidget(Label5, 1, 0, Qt::AlignTop);
    // The text field spans columns 1 to 3 under the title row, and column 1 takes the spare width.
    texts->addWidget(Memo2, 1, 1, 1, 3);
    texts->setColumnStretch(1, 1);

    connect(Button4, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button7Click);

    content()->addWidget(GroupBox1);
    content()->addWidget(GroupBox2, 1);
}

// If the prompt is cancelled, returns false and leaves chosen and the preview as they were.
// Otherwise it takes the dialog's fileName, which also stays in the dialog member after the call.
bool TSivuvelho_sivu4::choose(Prompts::FileDialog &dialog, QLabel *preview, QString &chosen)
{
    if (!m_prompts.openPicture(this, dialog))
        return false;
    chosen = dialog.fileName;
    showPicture(preview, chosen);
    return true;
}

void TSivuvelho_sivu4::showPicture(QLabel *preview, const QString &file)
{
    QImageReader reader(file);
    // Applies the orientation stored in the file, such as EXIF rotation.
    reader.setAutoTransform(true);
    // The preview is small and stretched; a large picture need not be decoded whole.
    if (reader.size().isValid())
        reader.setScaledSize(reader.size().boundedTo(QSize(200, 148)));
    // The picture is decoded at the capped size set above, with each side capped on its own at
    // twice the 100 x 74 preview. A 4000 x 3000 photo is read as 200 x 148, while a 150 x 100 one
    // is read whole. A format whose size is unknown before decoding is read at full size.
    const QImage picture = reader.read();
    // The tooltip gives the full path whether or not the picture could be read.
    preview->setToolTip(file);
    if (picture.isNull()) {
        // The page still gets the picture; only the preview cannot show it.
        preview->setPixmap(QPixmap());
        // Scaling is turned off so the text is laid out normally rather than stretched; the else
        // branch turns it back on.
        preview->setScaledContents(false);
        preview->setWordWrap(true);
        preview->setText(QStringLiteral("Ei esikatselua"));
    } else {
        preview->setText(QString());
        preview->setScaledContents(true);
        preview->setPixmap(QPixmap::fromImage(picture));
    }
    // The label is shown in both cases, since it starts hidden and the remove buttons hide it.
    preview->show();
}

void TSivuvelho_sivu4::Button4Click()
{
    // Cancelling the prompt leaves the current start picture in place.
    choose(m_startDialog, Image1, m_startImage);
}

void TSivuvelho_sivu4::Button5Click()
{
    // Removed from the preview and from the pages alike.
    m_startImage.clear();
    Image1->hide();
}

void TSivuvelho_sivu4::Button6Click()
{
    choose(m_backgroundDialog, Image2, m_backgroundImage);
}

void TSivuvelho_sivu4::Button7Click()
{
    // Goes through the public clearBackgroundImage(), so other code that clears the background
    // gets the same result as the button.
    clearBackgroundImage();
}

void TSivuvelho_sivu4::clearBackgroundImage()
{
    // After this, backgroundImage() returns an empty string, and the preview stays hidden until a
    // new pick.
    m_backgroundImage.clear();
    Image2->hide();
}
