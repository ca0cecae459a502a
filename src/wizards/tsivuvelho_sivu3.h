#pragma once
#include <QDialog>

class TSivuvelho_sivu3 : public QDialog
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu3(QWidget *parent = nullptr);
};
