// Exchange with spreadsheets and documents: a block pasted into the table,
// CSV files and spreadsheets in and out, the chart as a PNG or SVG file, files dropped on the
// window. Each handler reads its controls, runs the subsystem and shows the
// outcome; errors go to RunGuarded, which shows them in a box.
#include "charts/ChartFile.h"
#include "table/CsvFile.h"
#include "table/DataFile.h"
#include "table/FileReading.h"
#include "table/ImportFile.h"
#include "table/PasteBlock.h"
#include "table/TableExport.h"
#include "table/TableHistory.h"
#include "ui/dialogs/folhas.h"
#include "ui/platform/FileIcons.h"
#include "ui/widgets/Grid.h"
#include "ui/window/Calculad.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

using namespace numivo;

namespace numivo::ui {

namespace {

QFileDialog *NewExchangeDialog(QWidget *parent, ExchangeFile kind, const QString &lastName)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    switch (kind) {
    case ExchangeFile::ImportCsv:
    case ExchangeFile::ImportSpreadsheet: {
        const bool csv = kind == ExchangeFile::ImportCsv;
        dialog->setWindowTitle(csv ? QStringLiteral("Importar CSV") : QStringLiteral("Importar folha de cálculo"));
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        // Spreadsheets also save tab-separated text as .txt. Either item
        // reads either kind: the file's first bytes tell.
        const QString texts = QStringLiteral("CSV (*.csv *.txt *.tsv)");
        const QString sheets = QStringLiteral("Folhas de cálculo (*.xlsx *.ods)");
        dialog->setNameFilters({csv ? texts : sheets, csv ? sheets : texts, QStringLiteral("Todos os ficheiros (*)")});
        break;
    }
    case ExchangeFile::ExportCsv: {
        dialog->setWindowTitle(QStringLiteral("Exportar para folha de cálculo"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // The type list chooses the form; a name typed without extension
        // takes the type's.
        struct Type {
            QString filter, suffix;
            ExportForm form;
        };
        const QVector<Type> types = {
            {QStringLiteral("CSV para folhas de cálculo em português (*.csv)"), QStringLiteral("csv"), ExportForm::Csv},
            {QStringLiteral("Texto separado por tabulações (*.tsv *.txt)"), QStringLiteral("tsv"), ExportForm::TabText},
            {QStringLiteral("Livro do Excel (*.xlsx)"), QStringLiteral("xlsx"), ExportForm::Xlsx},
            {QStringLiteral("Folha de cálculo OpenDocument (*.ods)"), QStringLiteral("ods"), ExportForm::Ods},
        };
        QStringList filters;
        for (const Type &type : types)
            filters << type.filter;
        dialog->setNameFilters(filters);
        dialog->setDefaultSuffix(types.first().suffix);
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, types](const QString &filter) {
            for (const Type &type : types)
                if (type.filter == filter)
                    dialog->setDefaultSuffix(type.suffix);
        });
        if (!lastName.isEmpty())
            for (const Type &type : types)
                if (type.form == ExportFormOf(lastName)) {
                    dialog->selectNameFilter(type.filter);
                    dialog->setDefaultSuffix(type.suffix);
                }
        break;
    }
    case ExchangeFile::Chart:
        dialog->setWindowTitle(QStringLiteral("Gravar gráfico como"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setNameFilters({QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")});
        dialog->setDefaultSuffix(QStringLiteral("png"));
        // A name typed without extension takes the type chosen in the list.
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
            dialog->setDefaultSuffix(filter.startsWith(u"SVG") ? QStringLiteral("svg") : QStringLiteral("png"));
        });
        if (ChartFileTypeOf(lastName) == ChartFileType::Svg && !lastName.isEmpty()) {
            dialog->selectNameFilter(QStringLiteral("SVG (*.svg)"));
            dialog->setDefaultSuffix(QStringLiteral("svg"));
        }
        break;
    }
    if (!lastName.isEmpty())
        dialog->selectFile(lastName);
    NameFilesByTheirNames(dialog);
    return dialog;
}

} // namespace

// Saving asks before it replaces a file (the dialog's own question).
ExchangeFileChooser ChooseExchangeFileName = [](QWidget *parent, ExchangeFile kind, const QString &lastName) {
    return numivo::ChosenFileName(NewExchangeDialog(parent, kind, lastName));
};

} // namespace numivo::ui

namespace {

// Files dragged from a file manager: accepted over the whole window, then
// opened or refused by the window.
class FileDrops : public QObject {
public:
    explicit FileDrops(TForm1 *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *drag = static_cast<QDropEvent *>(event);
            if (HasLocalFiles(drag->mimeData())) {
                drag->acceptProposedAction();
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!HasLocalFiles(drop->mimeData()))
                return false;
            drop->acceptProposedAction();
            const QList<QUrl> urls = drop->mimeData()->urls();
            // After the drop has ended: opening may show a box, which must
            // not run inside the window system's drag.
            QMetaObject::invokeMethod(
                m_window, [window = m_window, urls] { window->RunGuarded([window, urls] { window->DropFiles(urls); }); },
                Qt::QueuedConnection);
            return true;
        }
        return false;
    }

private:
    static bool HasLocalFiles(const QMimeData *data)
    {
        if (!data || !data->hasUrls() || data->urls().isEmpty())
            return false;
        const QList<QUrl> urls = data->urls();
        return std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
    }

    TForm1 *m_window;
};

// The panel is narrow, as its other lines show: a long message goes out in
// lines of at most `width` characters, broken between words.
void AppendWrapped(InfoPanel &panel, const QString &text, int width = 36)
{
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            panel.appendLine(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        panel.appendLine(line);
}

} // namespace

void TForm1::CreateExchangeControls()
{
    auto wire = [this](QAction *action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    // After "Gravar", before "Imprimir".
    ImportarCSV1 = new QAction(QStringLiteral("Im&portar CSV…"), this);
    ImportarCSV1->setObjectName(QStringLiteral("ImportarCSV1"));
    Importarfolhadeclculo1 = new QAction(QStringLiteral("Importar fo&lha de cálculo…"), this);
    Importarfolhadeclculo1->setObjectName(QStringLiteral("Importarfolhadeclculo1"));
    ExportarCSV1 = new QAction(QStringLiteral("E&xportar para folha de cálculo…"), this);
    ExportarCSV1->setObjectName(QStringLiteral("ExportarCSV1"));
    Ficheiro1->insertActions(Imprimir1, {ImportarCSV1, Importarfolhadeclculo1, ExportarCSV1});
    wire(ImportarCSV1, &TForm1::ImportarCSV1Click);
    wire(Importarfolhadeclculo1, &TForm1::Importarfolhadeclculo1Click);
    wire(ExportarCSV1, &TForm1::ExportarCSV1Click);

    Colar1 = PopupMenu2->addAction(QStringLiteral("C&olar"));
    Colar1->setObjectName(QStringLiteral("Colar1"));
    wire(Colar1, &TForm1::Colar1Click);
    connect(Grid, &TDataGrid::pasteKeyPressed, this, [this] { RunGuarded([this] { Colar1Click(); }); });
    // Nothing to paste while the clipboard holds no text.
    connect(PopupMenu2, &QMenu::aboutToShow, this,
            [this] { Colar1->setEnabled(!QGuiApplication::clipboard()->text().isEmpty()); });

    Gravargrficocomo1 = PopupMenu1->addAction(QStringLiteral("Gra&var gráfico como…"));
    Gravargrficocomo1->setObjectName(QStringLiteral("Gravargrficocomo1"));
    wire(Gravargrficocomo1, &TForm1::Gravargrficocomo1Click);
    // Nothing to save while the picture is empty.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { Gravargrficocomo1->setEnabled(!Image1->isEmpty()); });

    setAcceptDrops(true);
    installEventFilter(new FileDrops(this));
    ShowExchangeItems(false);
}

void TForm1::ShowExchangeItems(bool graphic)
{
    // The Standard mode's menu stays as it always was.
    ImportarCSV1->setVisible(graphic);
    Importarfolhadeclculo1->setVisible(graphic);
    ExportarCSV1->setVisible(graphic);
}

void TForm1::Colar1Click()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    if (IsSingleValue(text)) {
        // As Ctrl+V in a cell: the cell editor opens with the value for the
        // user to take or change.
        if (text.isEmpty())
            return;
        auto editing = [this] {
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            return editor && Grid->isAncestorOf(editor) ? editor : nullptr;
        };
        if (!editing()) {
            Grid->setFocus(Qt::OtherFocusReason);
            Grid->edit(Grid->currentIndex());
        }
        if (QLineEdit *editor = editing()) {
            editor->selectAll();
            editor->paste();
        }
        return;
    }
    // The table's own copy begins with the titles, which are not pasted.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    const bool ownCopy = clipboard->ownsClipboard() && text.endsWith(u'\n')
        && std::all_of(lines.begin(), lines.end(), [](const QString &line) { return line.endsWith(u'\t'); });
    const PasteBlock block = ParsePasteBlock(text, ownCopy);
    const int column = Grid->currentColumn(), row = Grid->currentRow();
    const QString refusal = PasteRefusal(block, column, row);
    if (!refusal.isEmpty()) {
        beeper().beep();
        AppendWrapped(infoPanel(), refusal);
        ScrollInfoToEnd();
        return;
    }
    ApplyPastedBlock(block, column, row);
}

void TForm1::ApplyPastedBlock(const PasteBlock &block, int column, int row)
{
    History->record(QStringLiteral("colagem"), [&] { ApplyPasteBlock(table, block, column, row); });
    Grid->setCurrentCell(column, row);
    // The pasted cells stay selected, as in a spreadsheet, ready to be copied.
    if (block.rows > 0 && block.columns > 0) {
        const QAbstractItemModel *model = Grid->model();
        Grid->selectionModel()->select(QItemSelection(model->index(row - 1, column - 1),
                                                      model->index(row + block.rows - 2, column + block.columns - 2)),
                                       QItemSelectionModel::ClearAndSelect);
    }
}

void TForm1::ImportarCSV1Click()
{
    const QString name = ui::ChooseExchangeFileName(this, ui::ExchangeFile::ImportCsv, CsvImportFileName);
    if (!name.isEmpty())
        ImportNamedFile(name);
}

void TForm1::Importarfolhadeclculo1Click()
{
    const QString name = ui::ChooseExchangeFileName(this, ui::ExchangeFile::ImportSpreadsheet, CsvImportFileName);
    if (!name.isEmpty())
        ImportNamedFile(name);
}

int TForm1::ChooseSheet(const QString &fileName, const QStringList &sheets)
{
    if (!Folhas)
        Folhas = new TFolhas(this);
    Folhas->offer(fileName, sheets);
    return Folhas->exec() - 1;
}

void TForm1::ImportNamedFile(const QString &path)
{
    CsvImportFileName = path;
    // Read and checked in full: a refusal leaves the table as it was, and
    // asks nothing.
    const ImportFile file = ReadImportFile(path);
    if (!file.spreadsheet) {
        if (AskToSaveChanges(QStringLiteral("importar o ficheiro CSV")))
            ApplyImportedTable(file.csv, path);
        return;
    }
    const QStringList sheets = file.spreadsheet->sheetNames();
    const int sheet = sheets.size() > 1 ? ChooseSheet(FileShortName(path), sheets) : 0;
    if (sheet < 0)
        return;
    const DataFileContents contents = file.spreadsheet->sheet(sheet);
    if (AskToSaveChanges(QStringLiteral("importar a folha de cálculo")))
        ApplyImportedTable(contents, path, QStringLiteral("importação da folha de cálculo"));
}

void TForm1::ApplyImportedTable(const DataFileContents &contents, const QString &path, const QString &change)
{
    History->replace(change, path, [&] { table.assign(contents.columns, contents.rows, contents.cells); });
    Grid->setCurrentCell(1, 1);
    ShowFileCaption();
    WriteRecovery();
}

void TForm1::ExportarCSV1Click()
{
    const QString name = ui::ChooseExchangeFileName(this, ui::ExchangeFile::ExportCsv, CsvExportFileName);
    if (name.isEmpty())
        return;
    CsvExportFileName = name;
    ExportTableFile(table, name);
}

void TForm1::Gravargrficocomo1Click()
{
    if (Image1->isEmpty())
        return;
    const QString name = ui::ChooseExchangeFileName(this, ui::ExchangeFile::Chart, ChartFileName);
    if (name.isEmpty())
        return;
    ChartFileName = name;
    const QImage picture = Image1->picture();
    const numivo::ChartDrawing *drawing = ShownChartKey == picture.cacheKey() ? ShownChartDrawing.get() : nullptr;
    SaveChartFile(name, picture, drawing, Image1->caption());
}

void TForm1::DropFiles(const QList<QUrl> &urls)
{
    auto refuse = [this](const QString &line) {
        beeper().beep();
        AppendWrapped(infoPanel(), line);
        ScrollInfoToEnd();
    };
    if (urls.size() != 1) {
        refuse(QStringLiteral("Largue um ficheiro de cada vez: um ficheiro de dados (.imp), um ficheiro CSV (.csv) "
                              "ou uma folha de cálculo (.xlsx, .ods)."));
        return;
    }
    const QString path = urls.first().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"imp") {
        OpenNamedDataFile(path); // in the graphic mode, as "Abrir" opens it
    } else if (suffix == u"csv" || suffix == u"tsv" || suffix == u"xlsx" || suffix == u"ods") {
        Grfica1Click();
        ImportNamedFile(path);
    } else {
        refuse(QStringLiteral("O ficheiro '%1' não foi aberto: só se abrem ficheiros de dados (.imp), ficheiros CSV "
                              "(.csv, .tsv) e folhas de cálculo (.xlsx, .ods).")
                   .arg(QFileInfo(path).fileName()));
    }
}
