#pragma once
#include <QDialog>

class Tintkuva : public QDialog
{
    Q_OBJECT
public:
    explicit Tintkuva(QWidget *parent = nullptr);
};
