// The "Análise" menu of the main window: the summary and the frequency table
// through "Seleccione", the box plot and the pie chart from the ticks under
// "Gráficos", the rule the quartiles are found by and "Mostrar os cálculos",
// both kept between runs, and "Ampliar informações". Each command shows the
// start of what it wrote. Errors go to RunGuarded.
#include "charts/BoxPlot.h"
#include "charts/PieChart.h"
#include "stats/FrequencyTable.h"
#include "stats/Summary.h"
#include "ui/dialogs/ampliar.h"
#include "ui/widgets/MenuKey.h"
#include "ui/window/Calculad.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QTextBlock>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>

using namespace numivo;

namespace {

const QString RuleKey = QStringLiteral("analise/quartis");
const QString HalvesValue = QStringLiteral("metades");
const QString PercentilesValue = QStringLiteral("percentis");
const QString WorkingKey = QStringLiteral("analise/calculos");

// The only settings the program keeps; read when needed, never at start-up.
QSettings Settings() { return QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo")); }

// Tab stops one widest cell apart (of the cells a tab follows), measured in
// the panel's font, over every table the panel holds, so the tables written
// earlier stay in line too; once the panel is cleared, short numbers line up
// narrow again.
void AlignColumns(QPlainTextEdit *panel)
{
    const QFontMetrics metrics(panel->font());
    int widest = 0;
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (!line.contains(u'\t'))
            continue;
        // The last cell of a line has no tab stop after it to reach.
        const QStringList cells = line.split(u'\t');
        for (qsizetype i = 0; i + 1 < cells.size(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(cells[i]));
    }
    if (widest > 0)
        panel->setTabStopDistance(widest + 2 * metrics.horizontalAdvance(u' '));
}

} // namespace

void TForm1::CreateAnalysisMenu()
{
    Anlise1 = new QMenu(QStringLiteral("&Análise"), this);
    Anlise1->setObjectName(QStringLiteral("Anlise1"));
    // After "Calculadora", whatever other menus come later.
    QAction *after = nullptr;
    const QList<QAction *> menus = menuBar()->actions();
    const qsizetype at = menus.indexOf(Calculadora1->menuAction());
    if (at >= 0 && at + 1 < menus.size())
        after = menus[at + 1];
    menuBar()->insertMenu(after, Anlise1);
    MakeMenuReachable(Anlise1);

    auto item = [this](const char *name, const QString &caption, void (TForm1::*handler)()) {
        return AddMenuCommand(Anlise1, name, caption, handler);
    };
    Resumoestatstico1 = item("Resumoestatstico1", QStringLiteral("&Resumo estatístico"), &TForm1::Resumoestatstico1Click);
    Tabeladefrequncias1 =
        item("Tabeladefrequncias1", QStringLiteral("&Tabela de frequências"), &TForm1::Tabeladefrequncias1Click);
    Anlise1->addSeparator()->setObjectName(QStringLiteral("N7"));
    Diagramadeextremosequartis1 = item("Diagramadeextremosequartis1", QStringLiteral("&Diagrama de extremos e quartis"),
                                       &TForm1::Diagramadeextremosequartis1Click);
    Grficocircular1 = item("Grficocircular1", QStringLiteral("Gráfico &circular"), &TForm1::Grficocircular1Click);
    CreateBoxPlotItems(Anlise1);
    Anlise1->addSeparator()->setObjectName(QStringLiteral("N8"));
    Quartisregradasmetades1 = item("Quartisregradasmetades1", QStringLiteral("Quartis: regra das &metades"),
                                   &TForm1::Quartisregradasmetades1Click);
    Quartispercentis1 = item("Quartispercentis1", QStringLiteral("Quartis: &percentis"), &TForm1::Quartispercentis1Click);
    auto *rules = new QActionGroup(Anlise1);
    rules->setExclusive(true);
    for (QAction *rule : {Quartisregradasmetades1, Quartispercentis1}) {
        rule->setCheckable(true);
        rules->addAction(rule);
    }
    // Data in classes, stem-and-leaf and dot plot.
    CreateClassesItems(Anlise1);
    // Two variables: correlation, the regression line and its estimate.
    CreateRegressionItems(Anlise1);
    // How the results are shown.
    Anlise1->addSeparator()->setObjectName(QStringLiteral("N10"));
    Mostrarosclculos1 = item("Mostrarosclculos1", QStringLiteral("Mo&strar os cálculos"), &TForm1::Mostrarosclculos1Click);
    Mostrarosclculos1->setCheckable(true);
    Ampliarinformaes1 = item("Ampliarinformaes1", QStringLiteral("Ampliar &informações"), &TForm1::Ampliarinformaes1Click);
    Ampliarinformaes1->setShortcut(Qt::Key_F7);
    // The check marks show the kept rule each time the menu opens.
    connect(Anlise1, &QMenu::aboutToShow, this, [this] {
        const bool halves = QuartileRuleChosen() == QuartileRule::Halves;
        Quartisregradasmetades1->setChecked(halves);
        Quartispercentis1->setChecked(!halves);
        Mostrarosclculos1->setChecked(ShowWorkingChosen());
    });
    Anlise1->menuAction()->setVisible(false);
}

void TForm1::ShowAnalysisMenu(bool graphic)
{
    if (Anlise1)
        Anlise1->menuAction()->setVisible(graphic);
    // Its key too: the Standard mode shows no panel.
    if (Ampliarinformaes1)
        Ampliarinformaes1->setEnabled(graphic);
}

QuartileRule TForm1::QuartileRuleChosen() const
{
    return Settings().value(RuleKey).toString() == PercentilesValue ? QuartileRule::Percentiles
                                                                      : QuartileRule::Halves;
}

void TForm1::ChooseQuartileRule(QuartileRule rule)
{
    QSettings settings = Settings();
    settings.setValue(RuleKey, rule == QuartileRule::Percentiles ? PercentilesValue : HalvesValue);
    Quartisregradasmetades1->setChecked(rule == QuartileRule::Halves);
    Quartispercentis1->setChecked(rule == QuartileRule::Percentiles);
}

bool TForm1::ShowWorkingChosen() const { return Settings().value(WorkingKey, false).toBool(); }

// The check mark has turned already: it tells the choice to keep.
void TForm1::Mostrarosclculos1Click()
{
    QSettings settings = Settings();
    settings.setValue(WorkingKey, Mostrarosclculos1->isChecked());
}

void TForm1::Ampliarinformaes1Click()
{
    if (!Ampliar)
        Ampliar = new TAmpliar(RichEdit1, this);
    Ampliar->follow();
    Ampliar->show();
    Ampliar->raise();
    Ampliar->activateWindow();
}

void TForm1::Quartisregradasmetades1Click() { ChooseQuartileRule(QuartileRule::Halves); }
void TForm1::Quartispercentis1Click() { ChooseQuartileRule(QuartileRule::Percentiles); }

// ---------------------------------------------------------------- through "Seleccione"

void TForm1::Resumoestatstico1Click()
{
    const int code = ChooseColumns();
    const int start = PanelLineCount();
    ShowStatResult(SummaryCommand(table, code, QuartileRuleChosen(), beeper(), infoPanel(), ShowWorkingChosen()));
    AlignPanelColumns();
    ShowResultStart(start);
}

void TForm1::Tabeladefrequncias1Click()
{
    const int code = ChooseColumns();
    const int start = PanelLineCount();
    ShowStatResult(FrequencyTableCommand(table, code, beeper(), infoPanel()));
    AlignColumns(RichEdit1);
    ShowResultStart(start);
}

void TForm1::AlignPanelColumns() { AlignColumns(RichEdit1); }

// ---------------------------------------------------------------- charts of the ticked columns

void TForm1::Diagramadeextremosequartis1Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    const int start = PanelLineCount();
    ShowChart(
        DrawBoxPlot(table, ChartTicks(), QuartileRuleChosen(), Image1->size(), beeper(), infoPanel(), OutliersChosen()));
    ShowResultStart(start);
}

void TForm1::Grficocircular1Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    const int start = PanelLineCount();
    ShowChart(DrawPieChart(table, ChartTicks(), Image1->size(), beeper(), infoPanel()));
    AlignColumns(RichEdit1);
    ShowResultStart(start);
}
