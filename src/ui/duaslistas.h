#pragma once
// Two-column choice dialog "Seleccione" of the mean and the median.
#include <QDialog>

class TTwoLists : public QDialog {
    Q_OBJECT
public:
    explicit TTwoLists(QWidget *parent = nullptr);
};

extern TTwoLists *TwoLists;
