/*
 * Presents a chart's sentence and figures as a read-only table and copies the table as
 * tab-separated text. setAccount() fills the label and the grid and sizes the dialog; layOut()
 * then places the controls, and does so again at each resize. The button and Ctrl+C both go
 * through tableText(), which reads back from the grid rather than from the account. showEvent()
 * and changeEvent() share m_firstCellDue, so the first cell is made current again once per
 * showing.
 */
#include "ui/dialogs/vertabela.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int Margin = 8;
const QSize DialogSize(420, 300);
constexpr int SentenceHeight = 52; // four lines of the dialog's font
constexpr int ButtonWidth = 80, ButtonHeight = 25;

} // namespace

TVerTabela::TVerTabela(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VerTabela"));
    numivo::SetUpDialog(this, {QStringLiteral("Ver como tabela"), DialogSize, QPoint(200, 150), false, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setGeometry(8, 8, 404, 52);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 64, 404, 196);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With Tab moving between cells, the key could not leave the table for the buttons.
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setAccessibleName(QStringLiteral("Dados do gráfico"));
    // Ctrl+C copies the selected cells, as the data table does.
    auto *copy = new QAction(StringGrid1);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table itself has the focus, so it does not take Ctrl+C
    // from other controls.
    copy->setShortcutContext(Qt::WidgetShortcut);
    StringGrid1->addAction(copy);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(tableText(true)); });

    BitBtn1 = new QPushButton(QStringLiteral("&Copiar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(246, 268, 80, 25);
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(332, 268, 80, 25);
    BitBtn2->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TVerTabela::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(StringGrid1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void TVerTabela::setAccount(const numivo::ChartAccount &account)
{
    // Said once, with the dialog: the table itself is named only.
    Label1->setText(account.description);
    // clear() removes items and headings but keeps the row and column counts, so both are set anew
    // before the headings go in: labels past the column count would be ignored.
    StringGrid1->clear();
    StringGrid1->setColumnCount(int(account.headings.size()));
    StringGrid1->setRowCount(int(account.rows.size()));
    StringGrid1->setHorizontalHeaderLabels(account.headings);
    for (int r = 0; r < account.rows.size(); ++r) {
        for (int c = 0; c < account.headings.size(); ++c) {
            auto *item = new QTableWidgetItem(account.rows[r].value(c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Numbers to the right, as in a spreadsheet; words to the left.
            numivo::Extended ignored = 0;
            if (numivo::TryStrToFloat(item->text(), ignored))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(r, c, item);
        }
    }
    StringGrid1->resizeColumnsToContents();
    if (StringGrid1->rowCount() > 0 && StringGrid1->columnCount() > 0)
        StringGrid1->setCurrentCell(0, 0);
    // Taller by what a long sentence (three boxes, a line's figures) needs
    // beyond its four lines, so none of it is cut.
    const int needed = Label1->heightForWidth(DialogSize.width() - 2 * Margin);
    // The sentence is measured at 420 - 16 = 404 wide. If it needs 78, the dialog becomes 300 + 78
    // - 52 = 326 high; at 52 or less it becomes 300.
    resize(width(), DialogSize.height() + std::max(0, needed - SentenceHeight));
    // A resize to the size it already has sends no resizeEvent(), yet the new sentence may need
    // another layout.
    layOut();
}

void TVerTabela::layOut()
{
    if (!Label1 || !StringGrid1 || !BitBtn1 || !BitBtn2)
        return; // still being made
    const int inner = width() - 2 * Margin;
    const int sentence = std::max(SentenceHeight, Label1->heightForWidth(inner));
    Label1->setGeometry(Margin, Margin, inner, sentence);
    // At a height of 300 the buttons start at 300 - 8 - 25 + 1 = 268, as in the constructor; with
    // a sentence of 52 the table starts at 64 and is 268 - 8 - 64 = 196 high.
    const int buttonsTop = height() - Margin - ButtonHeight + 1;
    const int tableTop = Margin + sentence + 4;
    StringGrid1->setGeometry(Margin, tableTop, inner, std::max(0, buttonsTop - Margin - tableTop));
    BitBtn2->setGeometry(width() - Margin - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight);
    BitBtn1->setGeometry(BitBtn2->x() - 6 - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight);
}

void TVerTabela::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOut();
}

QString TVerTabela::tableText(bool selectedOnly) const
{
    const int rows = StringGrid1->rowCount(), columns = StringGrid1->columnCount();
    // A selection may be scattered, so the rows and columns it touches are marked and their
    // crossing is copied. With row 0, column 0 and row 2, column 1 selected, the text has both
    // headings and two lines, each with one selected cell and one blank.
    QVector<bool> rowUsed(rows, false), columnUsed(columns, false);
    const QList<QTableWidgetItem *> selected =
        selectedOnly ? StringGrid1->selectedItems() : QList<QTableWidgetItem *>();
    for (const QTableWidgetItem *item : selected) {
        rowUsed[item->row()] = true;
        columnUsed[item->column()] = true;
    }
    // Covers both the whole table being asked for and no cell being selected.
    if (selected.isEmpty()) {
        rowUsed.fill(true);
        columnUsed.fill(true);
    }
    const QChar tab = QLatin1Char('\t');
    QStringList lines;
    QStringList headings;
    // Relies on a heading item for every column, which setAccount() provides by taking the column
    // count from the headings.
    for (int c = 0; c < columns; ++c)
        if (columnUsed[c])
            headings << StringGrid1->horizontalHeaderItem(c)->text();
    lines << headings.join(tab);
    for (int r = 0; r < rows; ++r) {
        if (!rowUsed[r])
            continue;
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            if (columnUsed[c]) {
                const QTableWidgetItem *item = StringGrid1->item(r, c);
                // An unselected cell leaves an empty text, so the later cells stay under their
                // headings.
                cells << (item && (selected.isEmpty() || item->isSelected()) ? item->text() : QString());
            }
        lines << cells.join(tab);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TVerTabela::BitBtn1Click() { QGuiApplication::clipboard()->setText(tableText(false)); }

void TVerTabela::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_firstCellDue = true;
    StringGrid1->setFocus(Qt::OtherFocusReason);
}

void TVerTabela::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The first cell is made current again once the dialog is active and the
    // table has been given the focus, so a screen reader reads that cell at
    // once, as after a move, not only the table.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_firstCellDue) {
        // Cleared at the first activation, so going to another window and back does not move the
        // user off the cell reached.
        m_firstCellDue = false;
        QTimer::singleShot(0, this, [this] {
            if (!StringGrid1->hasFocus() || StringGrid1->rowCount() == 0 || StringGrid1->columnCount() == 0)
                return;
            // The first cell may already be current from setAccount(), and setting it again would
            // be no change to report; clearing it first makes it one.
            StringGrid1->setCurrentIndex(QModelIndex());
            StringGrid1->setCurrentCell(0, 0);
        });
    }
}
