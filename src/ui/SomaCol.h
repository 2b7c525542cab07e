#pragma once
// Column totals dialog "Soma das Colunas".
#include <QDialog>

class TSomaDasColunas : public QDialog {
    Q_OBJECT
public:
    explicit TSomaDasColunas(QWidget *parent = nullptr);
};

extern TSomaDasColunas *SomaDasColunas;
