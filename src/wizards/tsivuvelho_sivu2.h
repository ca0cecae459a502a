#pragma once
#include <QDialog>

class TSivuvelho_sivu2 : public QDialog
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu2(QWidget *parent = nullptr);
};
