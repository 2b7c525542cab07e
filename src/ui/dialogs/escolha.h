#pragma once
// Column choice dialog: exec() gives 2, 3 or 4 for columns 1 to 3, 1 for cancel
// and for any other ending. The caller sets the caption before every showing.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TEscolher : public QDialog {
    Q_OBJECT
public:
    explicit TEscolher(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "Aceitar"
    QPushButton *BitBtn2 = nullptr; // "Cancelar"

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

    // Escape and closing the window end the dialog as "Cancelar" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TEscolher *Escolher;
