#pragma once
#include <QDialog>

class TInfoform : public QDialog
{
    Q_OBJECT
public:
    explicit TInfoform(QWidget *parent = nullptr);
};
