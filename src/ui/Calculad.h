#pragma once
// Main window TForm1 (to be completed by the main-window work).
#include "table/DataTable.h"
#include <QMainWindow>
#include <functional>

class QMenu;
class QAction;
class TDataGrid;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Runs a handler; any error that escapes it goes to the default error report.
    void RunGuarded(const std::function<void()> &handler);

    quint8 GridHasFocus = 0;
    quint8 GraphicMode = 0;

    // ---- data table (Calculad_table.cpp) ----
    numivo::DataTable table;       // what Grid shows
    numivo::DataTable StringGrid1; // hidden backup of "Apagar coluna"
    TDataGrid *Grid = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Copiarvaloresparaoclipboard1 = nullptr; // "&Repor os últimos valores"
    QAction *CopiarparaoClipboard1 = nullptr;
    QAction *Somadascolunas1 = nullptr;              // invisible
    QString SaveFileName; // remembered by the file dialogs
    QString OpenFileName;

    // Creates Grid, PopupMenu2 and connects them; called once by the constructor.
    void CreateTableControls();
    void Novo1Click();
    void Abrir1Click();
    void Gravar1Click();
    void Nomearcolunas1Click();
    void SpeedButton26Click();
    void Copiarvaloresparaoclipboard1Click();
    void CopiarparaoClipboard1Click();
    void GridEnter();
    void GridExit();
    void GridMouseUp(const QPoint &pos);
};
