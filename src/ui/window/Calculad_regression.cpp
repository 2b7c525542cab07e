// The correlation and regression handlers of the main window: the line of the
// two columns ticked under "Gráficos" drawn with their points, the estimate of
// y from it for the number on the display, and its residuals. Errors go to
// RunGuarded.
#include "charts/RegressionPlot.h"
#include "charts/ResidualPlot.h"
#include "stats/RegressionWorking.h"
#include "ui/window/Calculad.h"

#include <QCheckBox>
#include <QMenu>

using namespace numivo;

void TForm1::CreateRegressionItems(QMenu *menu)
{
    // After the one-variable commands, apart from them.
    if (!menu->isEmpty())
        menu->addSeparator()->setObjectName(QStringLiteral("N5"));
    auto item = [this, menu](const char *name, const QString &caption, void (TForm1::*handler)()) {
        return AddMenuCommand(menu, name, caption, handler);
    };
    Correlaoeretaderegresso1 = item("Correlaoeretaderegresso1", QStringLiteral("C&orrelação e reta de regressão"),
                                    &TForm1::Correlaoeretaderegresso1Click);
    Estimaryparaoxdovisor1 = item("Estimaryparaoxdovisor1", QStringLiteral("Estimar &y para o x do visor"),
                                  &TForm1::Estimaryparaoxdovisor1Click);
    Resduos1 = item("Resduos1", QStringLiteral("Resíd&uos"), &TForm1::Resduos1Click);
}

void TForm1::Correlaoeretaderegresso1Click() { DrawRegression(0); }

void TForm1::DrawRegression(int WithCoordinates, bool coordinatesOnly)
{
    LastChart = 3;
    OfferCoordinates(WithCoordinates);
    const ColumnTicks ticks = ChartTicks();
    const ChartSelection selection = TickedColumns(ticks);
    // The same line from the same columns: its figures are in the panel already.
    const bool sameLine = coordinatesOnly && LastRegression && LastRegression->source.matches(table)
        && selection.count == 2 && selection.first == LastRegression->source.xColumn
        && selection.second == LastRegression->source.yColumn;
    // A run that fails leaves no line to estimate from.
    LastRegression.reset();
    const int start = PanelLineCount();
    // A redraw's figures are in the panel already, but a refusal is still told.
    HeldLines held;
    InfoPanel &panel = sameLine ? static_cast<InfoPanel &>(held) : infoPanel();
    auto result = std::make_shared<RegressionChart>(
        RegressionPlot(table, ticks, WithCoordinates, Image1->size(), beeper(), panel));
    if (result->fit)
        LastRegression = result;
    if (result->fit && sameLine)
        infoPanel().appendLine(WithCoordinates == 1 ? QStringLiteral("Gráfico redesenhado com coordenadas.")
                                                    : QStringLiteral("Gráfico redesenhado sem coordenadas."));
    else if (sameLine)
        for (const QString &line : held.lines)
            infoPanel().appendLine(line);
    if (result->fit && !sameLine && ShowWorkingChosen()) {
        for (const QString &line : RegressionWorkingLines(result->source.xCells.mid(0, result->fit->n),
                                                          result->source.yCells.mid(0, result->fit->n), *result->fit))
            infoPanel().appendLine(line);
        AlignPanelColumns();
    }
    ShowChart(result->chart);
    // The figures, or the refusal, from their first line.
    ShowResultStart(start);
}

void TForm1::Estimaryparaoxdovisor1Click()
{
    const int start = PanelLineCount();
    const auto refuse = [this, start](const QStringList &lines) {
        beeper().beep();
        for (const QString &line : lines)
            infoPanel().appendLine(line);
        ShowResultStart(start);
    };
    if (!LastRegression || !LastRegression->source.matches(table))
        return refuse(NoLineYetLines);
    Extended x = 0;
    QString digits;
    if (!m_calculator.DisplayedNumber(x, digits))
        return refuse(NoNumberShownLines);
    const LinearRegression &fit = *LastRegression->fit;
    // Computed before anything is shown: beyond the double range it overflows.
    const Extended y = EstimateY(fit, digits);
    m_calculator.PlaceResult(y);
    RefreshDisplay();
    if (Extrapolates(fit, x))
        beeper().beep();
    for (const QString &line : EstimateLines(fit, x, y))
        infoPanel().appendLine(line);
    ShowResultStart(start);
}

void TForm1::Resduos1Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    const ColumnTicks ticks = ChartTicks();
    const int start = PanelLineCount();
    ShowChart(ResidualPlot(table, ticks, Image1->size(), beeper(), infoPanel()).chart);
    AlignPanelColumns();
    ShowResultStart(start);
}
