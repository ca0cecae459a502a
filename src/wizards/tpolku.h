#pragma once
#include <QDialog>

class TPolku : public QDialog
{
    Q_OBJECT
public:
    explicit TPolku(QWidget *parent = nullptr);
};
