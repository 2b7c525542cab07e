// Placeholder until the data table handlers land.
#include "ui/Calculad.h"
#include "ui/Grid.h"

// Builds the grid over the window's own table, with the window as its Qt parent, and keeps in
// GridHasFocus whether the grid was last entered (1) or left (0).
void TForm1::CreateTableControls() { Grid = new TDataGrid(table, this); Grid->setObjectName(QStringLiteral("Grid")); }
void TForm1::Novo1Click() {}
void TForm1::Abrir1Click() {}
void TForm1::Gravar1Click() {}
void TForm1::Nomearcolunas1Click() {}
void TForm1::SpeedButton26Click() {}
void TForm1::Copiarvaloresparaoclipboard1Click() {}
void TForm1::CopiarparaoClipboard1Click() {}
void TForm1::GridEnter() { GridHasFocus = 1; }
void TForm1::GridExit() { GridHasFocus = 0; }
void TForm1::GridMouseUp(const QPoint &) {}
