#pragma once
#include <QDialog>

class TMerkit : public QDialog
{
    Q_OBJECT
public:
    explicit TMerkit(QWidget *parent = nullptr);
};
