#pragma once
// Column totals dialog "Soma das Colunas": at every showing it sums the three
// columns of the table it was given; failing columns show "0" and their
// messages go to the given panel. A total too wide for the frame shows as a
// general number text, smaller where need be.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace numivo {
class Bevel;
class Beeper;
class DataTable;
class InfoPanel;
} // namespace numivo

class TSomaDasColunas : public QDialog {
    Q_OBJECT
public:
    explicit TSomaDasColunas(QWidget *parent = nullptr);

    // Runs one column's sum; an error escaping it is reported by the guard.
    using Guard = std::function<void(const std::function<void()> &)>;
    // The table whose totals are shown and where its messages go.
    void setSource(const numivo::DataTable *table, numivo::Beeper *beeper, numivo::InfoPanel *panel, Guard guard);

    numivo::Bevel *Bevel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr; // "Coluna n:"
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr; // the totals
    QPushButton *BitBtn1 = nullptr;                                 // "Aceitar"

    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Where the totals stand, and their type.
    static constexpr int TotalsLeft = 82, TotalsTop = 26, TotalsPitch = 20;
    static constexpr int TotalFontHeight = 13, SmallestTotalFontHeight = 8;
    // The total of the row's column (0 to 2) as it fits.
    void ShowTotal(int row, const QString &text);
    int TotalsRoom() const;
    const numivo::DataTable *m_table = nullptr;
    numivo::Beeper *m_beeper = nullptr;
    numivo::InfoPanel *m_panel = nullptr;
    Guard m_guard;
    bool m_fitted = false;
};

extern TSomaDasColunas *SomaDasColunas;
