#pragma once
// Column selection dialog "Seleccione" of the mean and the median. exec() and
// result() give the selection code: 100, 20 and 3 for the ticked columns
// added up, 4 for "Cancelar" (and Esc), 2 when the window system closed it.
// The ticks stay for the next showing.
#include <QDialog>

class QCheckBox;
class QPushButton;

namespace numivo {
class Bevel;
}

class TTwoLists : public QDialog {
    Q_OBJECT
public:
    explicit TTwoLists(QWidget *parent = nullptr);

    numivo::Bevel *Bevel1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "Aceitar"
    QPushButton *BitBtn2 = nullptr; // "Cancelar"

    // With no column ticked the dialog stays open.
    void BitBtn1Click();
    void BitBtn2Click();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Each showing starts on the first column's box, whatever was focused
    // when it closed: the ticks stay, the keys start from the top.
    void showEvent(QShowEvent *event) override;
};

extern TTwoLists *TwoLists;
