#pragma once
#include <QDialog>

class TTaulukkovelho : public QDialog
{
    Q_OBJECT
public:
    explicit TTaulukkovelho(QWidget *parent = nullptr);
};
