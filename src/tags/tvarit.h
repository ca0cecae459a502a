#pragma once
#include <QDialog>

class TVarit : public QDialog
{
    Q_OBJECT
public:
    explicit TVarit(QWidget *parent = nullptr);
};
