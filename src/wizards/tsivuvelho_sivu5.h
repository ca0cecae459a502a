#pragma once
#include <QDialog>

class TSivuvelho_sivu5 : public QDialog
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu5(QWidget *parent = nullptr);
};
