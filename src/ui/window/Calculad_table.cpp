// The data table handlers of the main window: each reads its controls, runs
// the table command and shows the outcome. Errors go to RunGuarded.
#include "table/DataFile.h"
#include "table/TableCommands.h"
#include "ui/window/Calculad.h"
#include "ui/platform/FileIcons.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/MenuKey.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

using namespace numivo;

namespace numivo::ui {

QFileDialog *NewDataFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &lastName)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Any name may be typed; opening a file that does not exist then fails.
    dialog->setFileMode(QFileDialog::AnyFile);
    // One file type, shown by its label "imp" alone.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(QStringLiteral("imp (*.imp)"));
    if (mode == QFileDialog::AcceptSave) {
        dialog->setDefaultSuffix(QStringLiteral("imp"));
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!lastName.isEmpty())
        dialog->selectFile(lastName);
    numivo::NameFilesByTheirNames(dialog);
    return dialog;
}

DataFileNameChooser ChooseDataFileName = [](QWidget *parent, QFileDialog::AcceptMode mode, const QString &lastName) {
    QFileDialog *dialog = NewDataFileDialog(parent, mode, lastName);
    QString name;
    if (dialog->exec() == QDialog::Accepted)
        name = dialog->selectedFiles().value(0);
    delete dialog;
    return name;
};

} // namespace numivo::ui

void TForm1::CreateTableControls()
{
    Grid = new TDataGrid(table, centralWidget() ? centralWidget() : this);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Copiarvaloresparaoclipboard1 = PopupMenu2->addAction(QStringLiteral("&Repor os últimos valores"));
    Copiarvaloresparaoclipboard1->setObjectName(QStringLiteral("Copiarvaloresparaoclipboard1"));
    Copiarvaloresparaoclipboard1->setEnabled(false);
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("N3"));
    CopiarparaoClipboard1 = PopupMenu2->addAction(QStringLiteral("&Copiar para o 'Clipboard'"));
    CopiarparaoClipboard1->setObjectName(QStringLiteral("CopiarparaoClipboard1"));
    Somadascolunas1 = PopupMenu2->addAction(QStringLiteral("&Soma das colunas"));
    Somadascolunas1->setObjectName(QStringLiteral("Somadascolunas1"));
    Somadascolunas1->setVisible(false);

    connect(Grid, &TDataGrid::entered, this, [this] { RunGuarded([this] { GridEnter(); }); });
    connect(Grid, &TDataGrid::exited, this, [this] { RunGuarded([this] { GridExit(); }); });
    connect(Grid, &TDataGrid::rightButtonReleased, this,
            [this](const QPoint &pos) { RunGuarded([this, pos] { GridMouseUp(pos); }); });
    connect(Grid, &TDataGrid::menuKeyPressed, this, [this] { RunGuarded([this] { GridMenuKey(); }); });
    connect(Grid, &TDataGrid::copyKeyPressed, this, [this] { RunGuarded([this] { CopiarparaoClipboard1Click(); }); });
    MakeMenuReachable(PopupMenu2);
    connect(Copiarvaloresparaoclipboard1, &QAction::triggered, this,
            [this] { RunGuarded([this] { Copiarvaloresparaoclipboard1Click(); }); });
    connect(CopiarparaoClipboard1, &QAction::triggered, this,
            [this] { RunGuarded([this] { CopiarparaoClipboard1Click(); }); });
}

void TForm1::Novo1Click()
{
    NewTable(table);
    Grid->setCurrentCell(1, 1);
    setWindowTitle(MainCaption);
}

void TForm1::SpeedButton26Click()
{
    if (!Escolher)
        Escolher = new TEscolher(this);
    Escolher->setWindowTitle(QStringLiteral("Apagar coluna"));
    const int column = ClearColumn(table, StringGrid1, Escolher->exec());
    if (column == 0)
        return;
    Grid->setCurrentCell(column, 1);
    Copiarvaloresparaoclipboard1->setEnabled(true);
}

void TForm1::Copiarvaloresparaoclipboard1Click() { RestoreBackup(table, StringGrid1); }

void TForm1::CopiarparaoClipboard1Click()
{
    int left, top, right, bottom;
    Grid->selection(left, top, right, bottom);
    QGuiApplication::clipboard()->setText(SelectionText(table, left, top, right, bottom));
}

void TForm1::Nomearcolunas1Click()
{
    if (!Heads)
        Heads = new THeads(this);
    Heads->setTitles({table.cell(1, 0), table.cell(2, 0), table.cell(3, 0)});
    if (Heads->exec() == QDialog::Accepted)
        SetTitles(table, Heads->titles());
}

namespace {

// The name is remembered even when the command then fails; the caption names
// the file only after the command succeeded.
void RunNamedFileCommand(QMainWindow &window, const QString &name, QString &lastName,
                         const std::function<void(const QString &)> &command)
{
    lastName = name;
    command(name);
    window.setWindowTitle(CaptionForFile(name));
}

void RunFileCommand(QMainWindow &window, QFileDialog::AcceptMode mode, QString &lastName,
                    const std::function<void(const QString &)> &command)
{
    const QString name = ui::ChooseDataFileName(&window, mode, lastName);
    if (name.isEmpty())
        return;
    RunNamedFileCommand(window, name, lastName, command);
}

} // namespace

void TForm1::Gravar1Click()
{
    RunFileCommand(*this, QFileDialog::AcceptSave, SaveFileName,
                   [this](const QString &name) { SaveDataFile(table, name); });
}

void TForm1::Abrir1Click()
{
    RunFileCommand(*this, QFileDialog::AcceptOpen, OpenFileName,
                   [this](const QString &name) { OpenDataFile(table, name); });
}

void TForm1::OpenAtStart(const QString &path) { m_startFile = path; }

void TForm1::OpenNamedDataFile(const QString &path)
{
    Grfica1Click();
    RunNamedFileCommand(*this, path, OpenFileName, [this](const QString &name) { OpenDataFile(table, name); });
}

void TForm1::GridEnter() { GridHasFocus = 1; }

void TForm1::GridExit() { GridHasFocus = 0; }

// Near the pointer: the window's outer corner plus the grid's client position.
void TForm1::GridMouseUp(const QPoint &pos)
{
    const QWidget *client = centralWidget() ? centralWidget() : this;
    const QPoint gridLeftTop = Grid->mapTo(this, QPoint()) - client->mapTo(this, QPoint());
    PopupMenu2->popup(frameGeometry().topLeft() + gridLeftTop + pos + QPoint(3, 15));
}

// Below the current cell, which the menu's commands work on.
void TForm1::GridMenuKey()
{
    const QRect cell = Grid->visualRect(Grid->currentIndex());
    PopUpFromKeyboard(PopupMenu2, Grid->viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)));
}
