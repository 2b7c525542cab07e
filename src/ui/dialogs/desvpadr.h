#pragma once
// Standard deviation dialog "Desvio padrão": the columns and the kind. The two
// kind buttons set DeviationKind (1 sample, 2 population) and end the dialog
// with the selection code of the ticks, by a click, Space or Enter; "Cancelar"
// (clicked, or Enter on it), Esc and closing give 2.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QPushButton;

namespace numivo {
class SpeedButton;
}

class TDesvio : public QDialog {
    Q_OBJECT
public:
    explicit TDesvio(QWidget *parent = nullptr);

    // The last kind chosen, kept until the program ends; 0 before any.
    int DeviationKind = 0;

    QGroupBox *RadioGroup1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    numivo::SpeedButton *SpeedButton1 = nullptr; // sample
    numivo::SpeedButton *SpeedButton2 = nullptr; // population
    QPushButton *BitBtn1 = nullptr;              // "Cancelar"

    void SpeedButton1Click();
    void SpeedButton2Click();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Each showing starts on the first column's box, whatever was focused
    // when it closed: the ticks stay, the keys start from the top.
    void showEvent(QShowEvent *event) override;

private:
    void ChooseKind(int kind);
};

extern TDesvio *Desvio;
