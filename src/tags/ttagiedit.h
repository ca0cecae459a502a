#pragma once
#include <QDialog>

class TTagiedit : public QDialog
{
    Q_OBJECT
public:
    explicit TTagiedit(QWidget *parent = nullptr);
};
