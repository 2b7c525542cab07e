// The data table handlers of the main window: each reads its controls, runs
// the table command and shows the outcome. Errors go to RunGuarded.
#include "table/DataFile.h"
#include "table/FileReading.h"
#include "table/TableCommands.h"
#include "table/TableHistory.h"
#include "ui/window/Calculad.h"
#include "ui/platform/FileIcons.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/MenuKey.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

using namespace numivo;

namespace numivo::ui {

// Returns the dialog set up but not shown, with `parent` as its owner; ChooseDataFileName passes
// it on to ChosenFileName.
QFileDialog *NewDataFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &lastName)
{
    auto *dialog = new QFileDialog(parent);
    // Set ahead of the other properties, as Qt expects this option before the dialog is configured
    // or shown.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Any name may be typed; opening a file that does not exist then fails.
    dialog->setFileMode(QFileDialog::AnyFile);
    // One file type, shown by its label "imp" alone.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(QStringLiteral("imp (*.imp)"));
    // When saving, a name typed as "notas" becomes "notas.imp". Qt's own overwrite question is off
    // because SaveTable asks through MayReplace and MayOverwriteOwnFile; otherwise the user would
    // be asked twice.
    if (mode == QFileDialog::AcceptSave) {
        dialog->setDefaultSuffix(QStringLiteral("imp"));
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!lastName.isEmpty())
        dialog->selectFile(lastName);
    numivo::NameFilesByTheirNames(dialog);
    return dialog;
}

// A variable holding a function, so another way of choosing a name can be put in its place.
// SaveTable and Abrir1Click call through it and take an empty name as no choice made.
DataFileNameChooser ChooseDataFileName = [](QWidget *parent, QFileDialog::AcceptMode mode, const QString &lastName) {
    return numivo::ChosenFileName(NewDataFileDialog(parent, mode, lastName));
};

} // namespace numivo::ui

void TForm1::CreateTableControls()
{
    Grid = new TDataGrid(table, centralWidget() ? centralWidget() : this);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Copiarvaloresparaoclipboard1 = PopupMenu2->addAction(QStringLiteral("&Repor os últimos valores"));
    Copiarvaloresparaoclipboard1->setObjectName(QStringLiteral("Copiarvaloresparaoclipboard1"));
    // SpeedButton26Click enables this once a column has been cleared.
    Copiarvaloresparaoclipboard1->setEnabled(false);
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("N3"));
    CopiarparaoClipboard1 = PopupMenu2->addAction(QStringLiteral("&Copiar para o 'Clipboard'"));
    CopiarparaoClipboard1->setObjectName(QStringLiteral("CopiarparaoClipboard1"));
    Somadascolunas1 = PopupMenu2->addAction(QStringLiteral("&Soma das colunas"));
    Somadascolunas1->setObjectName(QStringLiteral("Somadascolunas1"));
    // Starts hidden. Its handler is connected in CreateStatsControls, not with the other actions
    // below.
    Somadascolunas1->setVisible(false);

    connect(Grid, &TDataGrid::entered, this, [this] { RunGuarded([this] { GridEnter(); }); });
    connect(Grid, &TDataGrid::exited, this, [this] { RunGuarded([this] { GridExit(); }); });
    // The same menu opens in two ways: here at the pointer, and for the menu key below the current
    // cell.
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
    // Asked before anything is touched, so a refusal leaves the table and its history as they
    // were.
    if (!AskToSaveChanges(QStringLiteral("criar uma tabela nova")))
        return;
    // The empty name stands where OpenTableFile gives its path: a new table has no file yet.
    History->replace(QStringLiteral("nova tabela"), QString(), [this] { NewTable(table); });
    Say(QStringLiteral("Tabela nova, vazia."));
    Grid->setCurrentCell(1, 1);
    ShowFileCaption();
    WriteRecovery();
}

void TForm1::SpeedButton26Click()
{
    if (!Escolher)
        Escolher = new TEscolher(this);
    Escolher->setWindowTitle(QStringLiteral("Apagar coluna"));
    const int choice = Escolher->exec();
    // Stays 0 unless ClearColumn reports a cleared column. The lambda writes it by reference, so
    // it is read after record() has run.
    int column = 0;
    History->record(QStringLiteral("apagar coluna"),
                    [&] { column = ClearColumn(table, StringGrid1, choice); });
    if (column == 0)
        return;
    Grid->setCurrentCell(column, 1);
    Copiarvaloresparaoclipboard1->setEnabled(true);
    Say(QStringLiteral("Coluna %1 apagada.").arg(column));
}

void TForm1::Copiarvaloresparaoclipboard1Click()
{
    // Restoring is recorded in the history as a step of its own, like the clearing.
    History->record(QStringLiteral("repor os últimos valores"), [this] { RestoreBackup(table, StringGrid1); });
}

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
    // Row 0 holds the headings. They are loaded at each use, as the dialog is kept and the titles
    // may have changed since it was last open.
    Heads->setTitles({table.cell(1, 0), table.cell(2, 0), table.cell(3, 0)});
    if (Heads->exec() == QDialog::Accepted)
        History->record(QStringLiteral("títulos das colunas"), [this] { SetTitles(table, Heads->titles()); });
}

namespace {

// The table's own data file: a file it was imported from (CSV) is not one.
bool IsOwnDataFile(const QString &name, const QString &openFile)
{
    // Canonical paths resolve links and "..", so two spellings of one file match. A missing file
    // has an empty canonical path; without the isEmpty() test two missing files would count as the
    // same. The suffix test ignores case, so "notas.IMP" passes and "notas.csv" does not.
    const QFileInfo file(name);
    const QString canonical = file.canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(openFile).canonicalFilePath()
        && file.suffix().compare(QLatin1String("imp"), Qt::CaseInsensitive) == 0;
}

// Another existing file is replaced only when the user says so; the table's
// own data file is asked about only when another program changed it.
bool MayReplace(QWidget *window, const QString &name, const QString &openFile)
{
    const QFileInfo target(name);
    // The own file passes without a question here because SaveTable sends it to
    // MayOverwriteOwnFile instead.
    if (!target.exists() || target.isDir() || IsOwnDataFile(name, openFile))
        return true;
    QMessageBox box(QMessageBox::Warning, ApplicationTitle,
                    QStringLiteral("%1 já existe.\nDeseja substituir?").arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    box.setDefaultButton(QMessageBox::No);
    // Any answer but Yes, Escape included, keeps the file, and SaveTable then asks for a name
    // again.
    return box.exec() == QMessageBox::Yes;
}

// The key of a file's stamp, whatever form of its name was given.
QString StampKey(const QString &path) { return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(); }

} // namespace

// A path that was never stamped yields a default-built FileStamp, as value() does not insert or
// fail.
FileStamp TForm1::KnownStamp(const QString &path) const { return m_fileStamps.value(StampKey(path)); }

// An empty path or a null stamp is ignored, so it cannot wipe out a stamp kept earlier.
void TForm1::KeepStamp(const QString &path, const FileStamp &stamp)
{
    if (!path.isEmpty() && !stamp.isNull())
        m_fileStamps.insert(StampKey(path), stamp);
}

TForm1::OwnFileAnswer TForm1::MayOverwriteOwnFile(const QString &name)
{
    // Looked up under the history's name, not under `name`: SaveTable may pass the same file spelt
    // through a link, and StampKey, which does not resolve links, would make a different key of
    // it.
    const FileStamp known = KnownStamp(History->fileName());
    QDateTime modified;
    // Unknown (a copy from an earlier version), unchanged, or gone: just written.
    if (known.isNull() || ChangeSince(name, known, &modified) != FileChange::Changed)
        return OwnFileAnswer::Overwrite;
    QMessageBox box(QMessageBox::Warning, ApplicationTitle,
                    QStringLiteral("O ficheiro %1 foi alterado por outro programa depois de %2. Substituir?")
                        .arg(FileShortName(name), known.written ? QStringLiteral("gravado") : QStringLiteral("aberto")),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ChangedElsewhereQuestion"));
    QString about;
    // Without a valid time from ChangeSince the date sentence is left out and the text starts with
    // the advice.
    if (modified.isValid()) {
        const QDateTime local = modified.toLocalTime();
        about = QStringLiteral("Foi alterado em %1 às %2. ")
                    .arg(local.toString(QStringLiteral("dd/MM/yyyy")), local.toString(QStringLiteral("HH:mm:ss")));
    }
    about += QStringLiteral("Substituí-lo apaga o que esse programa lá gravou; gravar com outro nome deixa-o como está.");
    box.setInformativeText(about);
    QPushButton *overwrite = box.addButton(QStringLiteral("Substituir"), QMessageBox::DestructiveRole);
    QPushButton *other = box.addButton(QStringLiteral("Gravar com outro nome…"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Enter takes the choice that destroys nothing, and Escape or closing the box counts as
    // Cancel.
    box.setDefaultButton(other);
    box.setEscapeButton(cancel);
    box.exec();
    // These are custom buttons, so the answer is found by comparing clickedButton() and not from
    // the value exec() returns.
    if (box.clickedButton() == overwrite)
        return OwnFileAnswer::Overwrite;
    return box.clickedButton() == other ? OwnFileAnswer::OtherName : OwnFileAnswer::Cancel;
}

// Asks for a name until one may be written or the user gives up. Returns true when the table was
// really written, false on a cancel or a failed write.
bool TForm1::SaveTable()
{
    QString name = SaveFileName;
    for (;;) {
        // Each round offers the name of the round before, so after a refusal the user can edit it
        // instead of typing it afresh.
        name = ui::ChooseDataFileName(this, QFileDialog::AcceptSave, name);
        if (name.isEmpty())
            return false;
        if (!IsOwnDataFile(name, History->fileName())) {
            if (MayReplace(this, name, History->fileName()))
                break;
            continue;
        }
        // OtherName matches neither test below and so goes round the loop to the dialog again.
        const OwnFileAnswer answer = MayOverwriteOwnFile(name);
        if (answer == OwnFileAnswer::Cancel)
            return false;
        if (answer == OwnFileAnswer::Overwrite)
            break;
    }
    return WriteTableTo(name);
}

// Saves without a file dialog when the table has a data file of its own, and otherwise falls back
// on SaveTable.
bool TForm1::SaveTableToItsFile()
{
    const QString own = History->fileName();
    // A table imported from a CSV file has no data file of its own yet.
    if (own.isEmpty() || QFileInfo(own).suffix().compare(QLatin1String("imp"), Qt::CaseInsensitive) != 0)
        return SaveTable();
    switch (MayOverwriteOwnFile(own)) {
    case OwnFileAnswer::Overwrite:
        return WriteTableTo(own);
    // SaveTable starts from SaveFileName, which need not be the file just declined.
    case OwnFileAnswer::OtherName:
        return SaveTable();
    case OwnFileAnswer::Cancel:
        break;
    }
    return false;
}

bool TForm1::WriteTableTo(const QString &name)
{
    // The name is remembered even when the save then fails.
    SaveFileName = name;
    // Set after SaveDataFile returns, so an exception caught by RunGuarded leaves it false.
    bool saved = false;
    FileStamp stamp;
    RunGuarded([&] {
        SaveDataFile(table, name, &stamp);
        saved = true;
    });
    // Leaving here on failure keeps the old stamp, the unsaved state in the history and the
    // recovery copy; that copy must not go before the table is on disk.
    if (!saved)
        return false;
    // The stamp of what was just written becomes the one the next save compares with, so our own
    // write is not taken for another program's.
    KeepStamp(name, stamp);
    History->markSaved(name);
    ShowFileCaption();
    RemoveRecovery();
    Say(QStringLiteral("Tabela gravada em %1.").arg(QFileInfo(name).fileName()));
    return true;
}

// Asks for a name each time, unlike SaveTableToItsFile.
void TForm1::Gravar1Click() { SaveTable(); }

void TForm1::Abrir1Click()
{
    if (!AskToSaveChanges(QStringLiteral("abrir outro ficheiro")))
        return;
    const QString name = ui::ChooseDataFileName(this, QFileDialog::AcceptOpen, OpenFileName);
    if (name.isEmpty())
        return;
    OpenTableFile(name);
}

// Just keeps the path; nothing is opened here.
void TForm1::OpenAtStart(const QString &path) { m_startFile = path; }

void TForm1::OpenNamedDataFile(const QString &path)
{
    // Runs even if the user then declines to open the file.
    Grfica1Click();
    if (AskToSaveChanges(QStringLiteral("abrir outro ficheiro")))
        OpenTableFile(path);
}

void TForm1::OpenTableFile(const QString &path)
{
    // The name is remembered even when the open then fails; the caption names
    // the file only after it opened.
    OpenFileName = path;
    FileStamp stamp;
    // If OpenDataFile throws, the lines below are skipped, so neither the caption nor the
    // announcement names a file that did not open.
    History->replace(QStringLiteral("abertura do ficheiro"), path, [&] { OpenDataFile(table, path, &stamp); });
    // MayOverwriteOwnFile compares this stamp with the file before a later save, to notice changes
    // by other programs.
    KeepStamp(path, stamp);
    ShowFileCaption();
    WriteRecovery();
    Say(QStringLiteral("Ficheiro %1 aberto.").arg(QFileInfo(path).fileName()));
}

void TForm1::GridEnter() { GridHasFocus = 1; }

void TForm1::GridExit() { GridHasFocus = 0; }

// Near the pointer: the window's outer corner plus the grid's client position.
void TForm1::GridMouseUp(const QPoint &pos)
{
    const QWidget *client = centralWidget() ? centralWidget() : this;
    // Both points are taken in window coordinates, so their difference is the grid's place inside
    // the client area. With the grid at (10, 40) and the client at (0, 25) it is (10, 15); a
    // window corner at (100, 100) and a click at (5, 5) then open the menu at (118, 135).
    const QPoint gridLeftTop = Grid->mapTo(this, QPoint()) - client->mapTo(this, QPoint());
    PopupMenu2->popup(frameGeometry().topLeft() + gridLeftTop + pos + QPoint(3, 15));
}

// Below the current cell, which the menu's commands work on.
void TForm1::GridMenuKey()
{
    // visualRect() answers in viewport coordinates, so the viewport does the mapping to the
    // screen. A QRect's bottom is its last row inside: a cell at 20 with height 18 ends at 37, and
    // the added 1 puts the menu at 38, clear of the cell.
    const QRect cell = Grid->visualRect(Grid->currentIndex());
    PopUpFromKeyboard(PopupMenu2, Grid->viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)));
}
