#pragma once
#include <QDialog>

class TAsetukset : public QDialog
{
    Q_OBJECT
public:
    explicit TAsetukset(QWidget *parent = nullptr);
};
