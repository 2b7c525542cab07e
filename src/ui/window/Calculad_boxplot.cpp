// The box plot's own items of the "Análise" menu: the box plot of a
// frequency table chosen through "Seleccione", as the summary chooses its
// columns, and the choice, kept between runs, to mark the outliers beyond
// the fences Q1 − 1,5·AIQ and Q3 + 1,5·AIQ. Errors go to RunGuarded.
#include "charts/BoxPlot.h"
#include "ui/window/Calculad.h"

#include <QMenu>
#include <QSettings>

using namespace numivo;

namespace {

const QString OutliersKey = QStringLiteral("analise/atipicos");

} // namespace

void TForm1::CreateBoxPlotItems(QMenu *menu)
{
    auto item = [this, menu](const char *name, const QString &caption, void (TForm1::*handler)()) {
        return AddMenuCommand(menu, name, caption, handler);
    };
    Extremosequartistabeladefrequncias1 =
        item("Extremosequartistabeladefrequncias1", QStringLiteral("Extremos e quartis: tabela d&e frequências…"),
             &TForm1::Extremosequartistabeladefrequncias1Click);
    Assinalarvaloresatpicos1 =
        item("Assinalarvaloresatpicos1", QStringLiteral("Assinalar &valores atípicos"), &TForm1::Assinalarvaloresatpicos1Click);
    Assinalarvaloresatpicos1->setCheckable(true);
    // The check mark shows the kept choice each time the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] { Assinalarvaloresatpicos1->setChecked(OutliersChosen()); });
}

// Read when a box plot is drawn, never at start-up.
bool TForm1::OutliersChosen() const
{
    return QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo")).value(OutliersKey, false).toBool();
}

// The check mark has turned already: it tells the choice to keep.
void TForm1::Assinalarvaloresatpicos1Click()
{
    QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo")).setValue(OutliersKey, Assinalarvaloresatpicos1->isChecked());
}

void TForm1::Extremosequartistabeladefrequncias1Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    const int code = ChooseColumns();
    const int start = PanelLineCount();
    ShowChart(DrawFrequencyBoxPlot(table, code, QuartileRuleChosen(), Image1->size(), beeper(), infoPanel(),
                                   OutliersChosen()));
    // Three columns chosen write a refusal that ShowChart does not show.
    ShowResultStart(start);
}
