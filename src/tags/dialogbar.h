#pragma once
// The bottom bar of the insert dialogs: "Tyhjennä", "Lisää" and "Sulje" on a gradient
// panel, and centring a dialog on its screen.
class QDialog;
class QPushButton;
class TEnhPanel;

class DialogBar
{
public:
    // Creates the three buttons on `bar`, left to right; `addIcon` is the icon of "Lisää".
    static void addButtons(TEnhPanel *bar, QPushButton *&clear, QPushButton *&add,
                           QPushButton *&close, const char *addIcon);
    static void centre(QDialog *dialog);
};
