#pragma once
// The meta-information dialog: four fields whose texts go into META lines after the
// document's HTML tag.
#include "tags/insertdialog.h"

class THakutiedot : public InsertDialog
{
    Q_OBJECT
public:
    THakutiedot(Host &host, Prompts &prompts);

    // The fields: Edit1 description, Edit2 author, Edit3 title, Edit4 keywords.

    void BitBtn2Click() override;

signals:
    // The document is empty: the page of HTML skeletons is wanted.
    void templatesWanted();
};
