#pragma once
// "Ver como tabela": the numbers of the chart on screen as a real table, read
// cell by cell by a screen reader (each cell with its column's heading) and
// copied as tab-separated text for a spreadsheet.
#include "charts/ChartAccount.h"
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TVerTabela : public QDialog {
    Q_OBJECT
public:
    explicit TVerTabela(QWidget *parent = nullptr);

    // The chart's sentence above the table, its headings and rows in it.
    void setAccount(const numivo::ChartAccount &account);
    // The headings and the rows as tab-separated lines: the whole table, or
    // the selected cells only (Ctrl+C), the whole table when none is selected.
    QString tableText(bool selectedOnly) const;

    QLabel *Label1 = nullptr;              // the chart's sentence
    QTableWidget *StringGrid1 = nullptr;   // the numbers
    QPushButton *BitBtn1 = nullptr;        // "Copiar": the whole table
    QPushButton *BitBtn2 = nullptr;        // "Fechar"

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The sentence whole above the table, the buttons under it, in the
    // dialog's size.
    void layOut();
    bool m_firstCellDue = false;
};
