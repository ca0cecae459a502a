#pragma once
// The entity picker: a borderless list of characters under the tag bar's entity button.
// Hovering selects a character, a click puts its entity into the document.
#include "tags/pickerpopup.h"

class TMerkit : public PickerPopup
{
    Q_OBJECT
public:
    explicit TMerkit(Host &host);

    // The character of the selected item; a null character when nothing is selected.
    QChar selectedCharacter() const;
    // The tag bar's caption for a character: the ampersand doubles.
    static QString captionFor(QChar character);

    void ListView1MouseMove(const QPoint &pos) override;
    void ListView1Click() override;

signals:
    // A character was chosen; the tag bar shows its caption.
    void characterChosen(const QString &caption);
};
