#pragma once
// Column choice dialog: exec() gives 2, 3 or 4 for columns 1 to 3, 1 for cancel.
#include <QDialog>

class QRadioButton;

class TEscolher : public QDialog {
    Q_OBJECT
public:
    explicit TEscolher(QWidget *parent = nullptr);

    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;

    void BitBtn1Click(); // "Aceitar"
    void BitBtn2Click(); // "Cancelar"
};

extern TEscolher *Escolher;
