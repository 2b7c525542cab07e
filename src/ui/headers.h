#pragma once
// Column titles dialog "Títulos para colunas".
#include <QDialog>
#include <array>

class QLineEdit;

class THeads : public QDialog {
    Q_OBJECT
public:
    explicit THeads(QWidget *parent = nullptr);

    // Filled before showing; read after OK (exec() == Accepted).
    void setTitles(const std::array<QString, 3> &titles);
    std::array<QString, 3> titles() const;

    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
};

extern THeads *Heads;
