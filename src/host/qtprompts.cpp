/*
 * Implements Prompts with real Qt dialogs. The file prompts share runFileDialog, which turns the
 * label filters into Qt name filters and picks the starting folder and name. It can add a picture
 * preview, and it writes the chosen name and filter back into the FileDialog. It also updates the
 * lastFolder it is given, so each accepted choice moves the next dialog's start. The message box
 * maps Prompts icons and button bits to QMessageBox ones and back. The font prompt builds a dialog
 * from an embedded QFontDialog and a colour button. The colour, folder and input prompts change
 * their in-out argument only when the user accepts.
 */
#include "host/qtprompts.h"

#include "base/dialogfilter.h"
#include "base/documenttable.h"
#include "controls/filetypeicons.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString titleOr(const QString &caption)
{
    // An empty caption falls back to the application name, so a box is not left without a title.
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

QString completeSuffix(const QString &name, const QString &suffix)
{
    // The suffix is added only when the name has none: "index" with "htm" becomes "index.htm",
    // while "index.txt" and an empty name stay as they are.
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

// Qt's dialog opens small: the type and time columns come cut short and the places list
// is narrower than the folder names in it.
void giveRoomToTheLists(QFileDialog &dlg)
{
    // expandedTo keeps the size hint wherever it is larger, so the dialog opens at least 780 by
    // 480.
    dlg.resize(dlg.sizeHint().expandedTo(QSize(780, 480)));
    // The lists are looked up by their object names; when one is not found, its adjustment is
    // skipped.
    if (auto *tree = dlg.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = tree->header();
        header->setStretchLastSection(false);
        // The name column takes the spare width, and the other columns fit their contents.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // A long folder name may still be cut, but not a short one.
    if (auto *places = dlg.findChild<QListView *>(QStringLiteral("sidebar"))) {
        // The width of the widest entry plus both frame edges and a little padding, capped at 220
        // pixels.
        const int names = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8;
        places->setMinimumWidth(std::min(220, names));
    }
}

bool runFileDialog(QWidget *parent, Prompts::FileDialog &d, QFileDialog::AcceptMode mode,
                   bool withPreview, QString &lastFolder)
{
    // Types in Finnish, and no file read to learn its type: that could wait for ever.
    FileTypeIcons icons;
    QFileDialog dlg(parent, d.caption);
    dlg.setIconProvider(&icons);
    dlg.setAcceptMode(mode);
    // Saving accepts a name that does not exist yet; opening needs an existing file.
    dlg.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    // The dialog shows the labels and lists by the patterns behind them.
    QStringList filters;
    for (const QString &label : d.filters)
        filters << DialogFilter::dialogFilter(label);
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    dlg.setNameFilters(filters);
    // An out-of-range filterIndex leaves the dialog's own default filter selected.
    if (d.filterIndex >= 0 && d.filterIndex < filters.size())
        dlg.selectNameFilter(filters.at(d.filterIndex));
    // Without a folder of its own the dialog starts where the user last chose a file, as
    // the platform dialogs do, rather than in the folder the program was started from.
    if (!d.directory.isEmpty())
        dlg.setDirectory(d.directory);
    else if (!lastFolder.isEmpty())
        dlg.setDirectory(lastFolder);
    // The untitled placeholder is never offered as a name. An absolute name also moves the dialog
    // to its folder, while a relative one only preselects the file wherever the dialog starts.
    if (!d.fileName.isEmpty() && d.fileName != DocumentTable::Untitled) {
        QFileInfo fi(d.fileName);
        if (fi.isAbsolute())
            dlg.setDirectory(fi.absolutePath());
        dlg.selectFile(fi.fileName());
    }
    if (!d.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(d.defaultSuffix);
    giveRoomToTheLists(dlg);
    QLabel *preview = nullptr;
    if (withPreview) {
        // The Qt dialog is used so a preview pane can sit beside the list.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        preview = new QLabel(&dlg);
        preview->setMinimumSize(160, 160);
        preview->setAlignment(Qt::AlignCenter);
        preview->setFrameShape(QFrame::StyledPanel);
        // The preview is added as a new last column spanning every row of the dialog's grid;
        // without a grid layout the dialog runs with no preview shown.
        if (auto *grid = qobject_cast<QGridLayout *>(dlg.layout()))
            grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
        QObject::connect(&dlg, &QFileDialog::currentChanged, preview, [preview](const QString &f) {
            // A file that is not a picture gives a null pixmap, which clears the preview; a
            // picture is scaled to the label keeping its proportions.
            QPixmap pm(f);
            preview->setPixmap(pm.isNull() ? QPixmap()
                                           : pm.scaled(preview->size(), Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
        });
    }
    // Cancelling, or accepting with no selection, leaves d and lastFolder untouched.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    d.fileName = completeSuffix(dlg.selectedFiles().constFirst(), d.defaultSuffix);
    // lastFolder comes from the completed name, so the next dialog without a folder of its own
    // starts where this choice was made.
    lastFolder = QFileInfo(d.fileName).absolutePath();
    // indexOf gives -1 when the selected filter is not in the list, and max turns that into the
    // first filter.
    d.filterIndex = std::max(0, int(filters.indexOf(dlg.selectedNameFilter())));
    return true;
}

} // namespace

Prompts::Button QtPrompts::message(QWidget *parent, const QString &text, const QString &caption,
                                   Icon icon, Buttons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(titleOr(caption));
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // Several Prompts bits may be combined; with none set the box still gets an Ok button.
    QMessageBox::StandardButtons sb;
    if (buttons & Yes) sb |= QMessageBox::Yes;
    if (buttons & No) sb |= QMessageBox::No;
    if (buttons & Ok) sb |= QMessageBox::Ok;
    if (buttons & Cancel) sb |= QMessageBox::Cancel;
    if (!sb)
        sb = QMessageBox::Ok;
    box.setStandardButtons(sb);
    // Escape means Cancel only when Cancel is offered.
    if (buttons & Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // A box as narrow as a short text cuts its caption in the frame's title bar, where it
    // stands in bold beside the frame's buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont bold = box.font();
        bold.setBold(true);
        const QFontMetrics title(bold);
        // The spacer gets the caption's bold width plus eight line heights of room for the title
        // bar's buttons. It sits in a new bottom row spanning every column.
        grid->addItem(new QSpacerItem(title.horizontalAdvance(box.windowTitle()) + 8 * title.height(), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Ok: return Ok;
    // Any other result, such as Cancel or a box closed with Escape, is reported as Cancel when
    // offered, otherwise No, otherwise Ok.
    default: return (buttons & Cancel) ? Cancel : ((buttons & No) ? No : Ok);
    }
}

bool QtPrompts::openFile(QWidget *parent, FileDialog &dialog)
{
    // The three file prompts share m_lastFolder, so opening, saving and choosing a picture each
    // continue from the folder the last one ended in.
    return runFileDialog(parent, dialog, QFileDialog::AcceptOpen, false, m_lastFolder);
}

bool QtPrompts::saveFile(QWidget *parent, FileDialog &dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptSave, false, m_lastFolder);
}

bool QtPrompts::openPicture(QWidget *parent, FileDialog &dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptOpen, true, m_lastFolder);
}

bool QtPrompts::folder(QWidget *parent, const QString &caption, QString &path)
{
    // path is the starting folder; a cancelled dialog gives an empty string, and path is then left
    // unchanged.
    QString chosen = QFileDialog::getExistingDirectory(parent, caption, path);
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

bool QtPrompts::font(QWidget *parent, QFont &font, QColor &colour)
{
    // The font dialog with a colour choice below it.
    QDialog dlg(parent);
    dlg.setWindowTitle(QStringLiteral("Fontti"));
    auto *fontDialog = new QFontDialog(font, &dlg);
    // Qt::Widget makes the font dialog a plain child that can sit in dlg's layout. NoButtons drops
    // its own buttons in favour of the box below.
    fontDialog->setWindowFlags(Qt::Widget);
    fontDialog->setOption(QFontDialog::NoButtons);
    auto *colourButton = new QPushButton(QStringLiteral("Väri..."), &dlg);
    // The colour is held in chosen until the dialog is accepted, so cancelling keeps colour as it
    // was even after a colour was picked.
    QColor chosen = colour;
    // The lambdas capture locals by reference; they run only from within dlg.exec(), while those
    // locals still exist.
    auto paintSwatch = [&] {
        QPixmap pm(24, 14);
        pm.fill(chosen);
        colourButton->setIcon(QIcon(pm));
    };
    paintSwatch();
    QObject::connect(colourButton, &QPushButton::clicked, &dlg, [&] {
        // An invalid colour means the colour dialog was cancelled; the swatch keeps the previous
        // choice.
        QColor c = QColorDialog::getColor(chosen, &dlg, QStringLiteral("Väri"));
        if (c.isValid()) {
            chosen = c;
            paintSwatch();
        }
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Väri:"), &dlg));
    row->addWidget(colourButton);
    row->addStretch();
    row->addWidget(buttons);
    auto *layout = new QVBoxLayout(&dlg);
    layout->addWidget(fontDialog);
    layout->addLayout(row);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    font = fontDialog->currentFont();
    colour = chosen;
    return true;
}

bool QtPrompts::colour(QWidget *parent, QColor &colour)
{
    QColor c = QColorDialog::getColor(colour, parent, QStringLiteral("Väri"));
    if (!c.isValid())
        return false;
    colour = c;
    return true;
}

bool QtPrompts::print(QWidget *parent, QPrinter &printer)
{
    // Collation is set on the printer before the dialog, so the dialog shows it as the default,
    // and it stays set even when the dialog is cancelled.
    printer.setCollateCopies(true);
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool QtPrompts::printerSetup(QWidget *parent, QPrinter &printer)
{
    // The dialog works on the printer passed in; the result only tells whether the user accepted.
    QPageSetupDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool QtPrompts::input(QWidget *parent, const QString &caption, const QString &label,
                      QString &value)
{
    QInputDialog dlg(parent);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(label);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextValue(value);
    // Room for a whole web address; Qt's own width shows only a few words.
    if (auto *field = dlg.findChild<QLineEdit *>())
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 50);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    value = dlg.textValue();
    return true;
}
