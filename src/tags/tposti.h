#pragma once
// The e-mail link dialog: address, subject, status-bar text and link text make a mailto
// link that replaces the editor's selection.
#include "tags/insertdialog.h"

class TPosti : public InsertDialog
{
    Q_OBJECT
public:
    TPosti(Host &host, Prompts &prompts);

    // The fields: Edit1 address, Edit2 subject, Edit3 link text, Edit4 status-bar text.

    void BitBtn2Click() override;
};
