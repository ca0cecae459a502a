#pragma once
// The colour-name picker: a borderless list of the 140 colour names under the tag bar's
// colour button. Hovering selects a name, a click puts it into the document.
#include "tags/pickerpopup.h"

class TVarit : public PickerPopup
{
    Q_OBJECT
public:
    explicit TVarit(Host &host);

    // The selected name; empty when nothing is selected.
    QString selectedName() const;

    void ListView1MouseMove(const QPoint &pos) override;
    void ListView1Click() override;

signals:
    // A click in the list: the chosen name, empty when none is selected. The tag bar shows
    // it and inserts the last chosen name.
    void colourChosen(const QString &name);
};
