// Placeholder until the titles dialog lands.
#include "ui/headers.h"

THeads *Heads = nullptr;
THeads::THeads(QWidget *parent) : QDialog(parent) { setWindowTitle(QStringLiteral("Títulos para colunas")); }
void THeads::setTitles(const std::array<QString, 3> &) {}
std::array<QString, 3> THeads::titles() const { return {}; }
