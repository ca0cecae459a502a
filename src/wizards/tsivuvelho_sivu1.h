#pragma once
#include <QDialog>

class TSivuvelho_sivu1 : public QDialog
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu1(QWidget *parent = nullptr);
};
