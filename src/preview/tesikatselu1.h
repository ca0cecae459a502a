#pragma once
#include <QDialog>

class TEsikatselu1 : public QDialog
{
    Q_OBJECT
public:
    explicit TEsikatselu1(QWidget *parent = nullptr);
};
