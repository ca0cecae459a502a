#pragma once
#include <QDialog>

class TRGBlaskuri : public QDialog
{
    Q_OBJECT
public:
    explicit TRGBlaskuri(QWidget *parent = nullptr);
};
