#pragma once
#include <QDialog>

class TPosti : public QDialog
{
    Q_OBJECT
public:
    explicit TPosti(QWidget *parent = nullptr);
};
