// Placeholder until the column choice dialog lands.
#include "ui/escolha.h"

TEscolher *Escolher = nullptr;
TEscolher::TEscolher(QWidget *parent) : QDialog(parent) { setWindowTitle(QStringLiteral("Apagar lista")); }
void TEscolher::BitBtn1Click() { done(2); }
void TEscolher::BitBtn2Click() { done(1); }
