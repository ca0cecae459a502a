#pragma once
#include <QDialog>

class TSivuvelho_sivu4 : public QDialog
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu4(QWidget *parent = nullptr);
};
