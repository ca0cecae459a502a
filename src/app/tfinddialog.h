/*
 * Declares two dialogs whose line edits and buttons are public members, read and wired directly by
 * the owning window; each turns a request into a signal carrying the typed search text, and the
 * replace dialog also passes the replacement text.
 */
#pragma once
// The modeless find and replace dialogs. They only ask; the main window searches.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFindDialog(QWidget *parent);
    QLineEdit *FindText;
    QPushButton *FindButton;

signals:
    void findNext(const QString &what);
};

class TReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget *parent);
    QLineEdit *FindText;
    QLineEdit *ReplaceText;
    QPushButton *FindButton, *ReplaceButton, *ReplaceAllButton;

signals:
    void findNext(const QString &what);
    void replace(const QString &what, const QString &with);
    void replaceAll(const QString &what, const QString &with);
};
