#pragma once
#include <QDialog>

class TSivuvelho : public QDialog
{
    Q_OBJECT
public:
    explicit TSivuvelho(QWidget *parent = nullptr);
};
