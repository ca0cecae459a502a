#pragma once
#include <QDialog>

class TTagiedit2 : public QDialog
{
    Q_OBJECT
public:
    explicit TTagiedit2(QWidget *parent = nullptr);
};
