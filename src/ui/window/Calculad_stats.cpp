// The statistics handlers of the main window: each shows its dialog, runs the
// statistic over the table and puts the result on the display. Errors go to
// RunGuarded.
#include "stats/Statistics.h"
#include "table/TableHistory.h"
#include "ui/window/Calculad.h"
#include "ui/widgets/Controls.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/dialogs/escolha.h"

#include <QMenu>
#include <QMessageBox>

using namespace numivo;

namespace {

// SpeedButton27Click reads the same 100, 20 and 3 as columns 1, 2 and 3. These three and AllThree
// get the plain mean or median; every other code goes on to the frequency versions.
bool IsOneColumnOrAll(int code) { return code == 100 || code == 20 || code == 3 || code == Selection::AllThree; }

} // namespace

void TForm1::CreateStatsControls()
{
    const std::pair<SpeedButton *, void (TForm1::*)()> buttons[] = {
        {SpeedButton24, &TForm1::SpeedButton24Click}, {SpeedButton22, &TForm1::SpeedButton22Click},
        {SpeedButton37, &TForm1::SpeedButton37Click}, {SpeedButton38, &TForm1::SpeedButton38Click},
        {SpeedButton27, &TForm1::SpeedButton27Click}, {SpeedButton36, &TForm1::SpeedButton36Click},
        {SpeedButton39, &TForm1::SpeedButton39Click},
    };
    // The member pointer is copied into both lambdas, since `entry` is gone by the time a button
    // is clicked.
    for (const auto &entry : buttons) {
        const auto click = entry.second; // clang 14 cannot capture a structured binding
        connect(entry.first, &QToolButton::clicked, this, [this, click] { RunGuarded([this, click] { (this->*click)(); }); });
    }
    // CreateTableControls makes this action, so it has to run before this method.
    connect(Somadascolunas1, &QAction::triggered, this, [this] { RunGuarded([this] { Somadascolunas1Click(); }); });
}

// Builds the dialog on first use and keeps it as a child of the window. Because it stays alive,
// SpeedButton37Click and SpeedButton38Click can still read its last code through result().
int TForm1::ChooseColumns()
{
    if (!TwoLists)
        TwoLists = new TTwoLists(this);
    return TwoLists->exec();
}

void TForm1::ShowStatResult(const StatResult &result, const QString &spokenName)
{
    switch (result.show) {
    case StatResult::Show::Nothing:
        break;
    case StatResult::Show::Entry:
        m_calculator.PlaceResult(result.value);
        RefreshDisplay();
        NoteStatShown(spokenName);
        break;
    // This value goes to the lower line as text, whereas Entry hands the number itself to
    // PlaceResult.
    case StatResult::Show::LowerLine:
        m_calculator.SetLowerLine(FloatToStr(result.value));
        RefreshDisplay();
        NoteStatShown(spokenName);
        break;
    case StatResult::Show::InsufficientData: {
        // Noted before the box opens, because exec() does not return until the user closes it.
        NoteResultShown();
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, QStringLiteral("Dados Insuficientes..."), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("InsufficientData"));
        box.exec();
        break;
    }
    }
    // Tested apart from the switch, so a result that shows nothing may still scroll the panel to
    // its end.
    if (result.scrollPanel)
        ScrollInfoToEnd();
}

// ---------------------------------------------------------------- mean and median

void TForm1::SpeedButton24Click()
{
    // A code for two lists is not passed on: SpeedButton37Click reads it again from the dialog,
    // which exec() has just left holding it.
    const int code = ChooseColumns();
    if (IsOneColumnOrAll(code))
        ShowStatResult(MeanCommand(table, code, beeper(), infoPanel()), QStringLiteral("Média"));
    else
        SpeedButton37Click();
}

void TForm1::SpeedButton22Click()
{
    const int code = ChooseColumns();
    if (IsOneColumnOrAll(code))
        ShowStatResult(MedianCommand(table, code, beeper(), infoPanel()), QStringLiteral("Mediana"));
    else
        SpeedButton38Click();
}

// The frequency tables read the code the "Seleccione" dialog was left with.
void TForm1::SpeedButton37Click()
{
    // Clicked on its own, this button opens no dialog and reuses the last code; before the dialog
    // was ever built it takes Closed.
    const int code = TwoLists ? TwoLists->result() : Selection::Closed;
    ShowStatResult(FrequencyMean(table, code, beeper(), infoPanel()), QStringLiteral("Média"));
}

void TForm1::SpeedButton38Click()
{
    // Same source as in SpeedButton37Click, so SpeedButton22Click must have run its dialog before
    // it falls through to here.
    const int code = TwoLists ? TwoLists->result() : Selection::Closed;
    ShowStatResult(FrequencyMedian(table, code, beeper(), infoPanel()), QStringLiteral("Mediana"));
}

// ---------------------------------------------------------------- standard deviation

void TForm1::SpeedButton27Click()
{
    if (!Desvio)
        Desvio = new TDesvio(this);
    const int code = Desvio->exec();
    const int kind = Desvio->DeviationKind;
    // ColumnChoice follows the dialog for a single column: 20 stores 2, for example. Other codes
    // leave the earlier choice in place, yet are still passed to DeviationCommand.
    if (code == 100 || code == 20 || code == 3)
        ColumnChoice = qint8(code == 100 ? 1 : code == 20 ? 2 : 3);
    ShowStatResult(DeviationCommand(table, code, kind, beeper(), infoPanel()),
                   kind == Deviation::Population ? QStringLiteral("Desvio padrão da população")
                                                 : QStringLiteral("Desvio padrão da amostra"));
}

// ---------------------------------------------------------------- sort and totals

void TForm1::SpeedButton36Click()
{
    if (!Escolher)
        Escolher = new TEscolher(this);
    // SpeedButton26Click uses this same dialog for clearing a column, so the title has to be set
    // at each use.
    Escolher->setWindowTitle(QStringLiteral("Ordenar colunas"));
    // The code is one above the column number: the announcement below turns 2 into column 1.
    const int choice = Escolher->exec();
    // A copy to compare with afterwards. Judging by the cells rather than by the choice keeps the
    // announcement quiet when the sort changed nothing.
    const QVector<QString> before = table.cells();
    History->record(QStringLiteral("ordenação"), [&] { SortColumns(table, choice, beeper(), infoPanel()); });
    // The table changes out of sight of a learner who cannot see it.
    if (table.cells() != before)
        Say(QStringLiteral("Tabela ordenada pela coluna %1.").arg(choice - 1));
}

void TForm1::SpeedButton39Click()
{
    if (!SomaDasColunas)
        SomaDasColunas = new TSomaDasColunas(this);
    NoteResultShown();
    // The dialog works directly on the form's table, beeper and panel. It also gets a runner that
    // wraps each sum in RunGuarded, as an exception must not escape through the event loop that
    // exec() runs.
    SomaDasColunas->setSource(&table, &beeper(), &infoPanel(),
                              [this](const std::function<void()> &sum) { RunGuarded(sum); });
    SomaDasColunas->exec();
}

void TForm1::Somadascolunas1Click() { SpeedButton39Click(); }
