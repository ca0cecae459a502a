#pragma once
#include <QDialog>

class THakutiedot : public QDialog
{
    Q_OBJECT
public:
    explicit THakutiedot(QWidget *parent = nullptr);
};
