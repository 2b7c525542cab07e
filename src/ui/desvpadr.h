#pragma once
// Standard deviation dialog "Desvio padrão": the columns and the kind.
#include <QDialog>

class TDesvio : public QDialog {
    Q_OBJECT
public:
    explicit TDesvio(QWidget *parent = nullptr);
};

extern TDesvio *Desvio;
