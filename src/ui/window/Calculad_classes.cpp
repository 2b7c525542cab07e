// The handlers of data in classes, the stem-and-leaf diagram and the dot
// plot, in the "Análise" menu: the table through "Seleccione", the charts
// from the ticks under "Gráficos", the classes from the classes dialog.
// Errors go to RunGuarded.
#include "charts/DotPlot.h"
#include "charts/Ogive.h"
#include "stats/ClassTable.h"
#include "stats/StemAndLeaf.h"
#include "ui/dialogs/classes.h"
#include "ui/window/Calculad.h"

#include <QCheckBox>
#include <QMenu>

using namespace numivo;

// Adds the four commands to the menu it is given and carries them out when chosen. Each handler
// notes the panel's line count before its subsystem writes there, and ends by handing that count
// to ShowResultStart. The class table and the cumulative polygon first read a GroupingData and
// then ask for its classes through the one dialog kept by ChooseClasses. The stem-and-leaf diagram
// and the dot plot need no classes and go straight from the table to their subsystem.
void TForm1::CreateClassesItems(QMenu *menu)
{
    // After the quartile rules, apart from them.
    if (!menu->isEmpty())
        menu->addSeparator()->setObjectName(QStringLiteral("N9"));
    Tabeladeclasses1 =
        AddMenuCommand(menu, "Tabeladeclasses1", QStringLiteral("Tabela de c&lasses"), &TForm1::Tabeladeclasses1Click);
    Polgonodefrequnciasacumuladas1 = AddMenuCommand(menu, "Polgonodefrequnciasacumuladas1",
                                                    QStringLiteral("Polígono de frequências &acumuladas"),
                                                    &TForm1::Polgonodefrequnciasacumuladas1Click);
    Diagramadecauleefolhas1 = AddMenuCommand(menu, "Diagramadecauleefolhas1", QStringLiteral("Diagrama de caule-e-&folhas"),
                                             &TForm1::Diagramadecauleefolhas1Click);
    Diagramadepontos1 =
        AddMenuCommand(menu, "Diagramadepontos1", QStringLiteral("Diagrama de po&ntos"), &TForm1::Diagramadepontos1Click);
}

int TForm1::ChooseClasses(const GroupingData &data)
{
    // Made on first use and kept, so later commands reuse the same dialog; the window is its
    // parent.
    if (!Classes)
        Classes = new TClasses(this);
    Classes->offer(HistogramClassesOf(data));
    Classes->setCheck([this, &data](const QString &first, const QString &width, ClassField &field) {
        return ClassesRefusal(data, first, width, beeper(), field);
    });
    const int choice = Classes->exec();
    // The check holds a reference to the caller's data, which is a local of the handler, so it
    // must not stay in the dialog, which outlives that data.
    Classes->setCheck({});
    return choice;
}

void TForm1::Tabeladeclasses1Click()
{
    const int code = ChooseColumns();
    const int start = PanelLineCount();
    GroupingData data;
    StatResult ending;
    // The ending is set on both paths, by the reader when it refuses the data or by the command
    // after it, so it is shown below in either case.
    if (ReadSelectedGroupingData(table, code, beeper(), infoPanel(), data, ending)) {
        const int choice = ChooseClasses(data);
        // Classes may be null until ChooseClasses has run, so the choice is taken in a statement
        // of its own before the dialog's fields are read.
        ending = ClassTableCommand(data, choice, Classes->first(), Classes->width(), beeper(), infoPanel());
    }
    ShowStatResult(ending);
    AlignPanelColumns();
    ShowResultStart(start);
}

void TForm1::Polgonodefrequnciasacumuladas1Click()
{
    // Turned off before the data is read, so it is off even when the reading fails and no chart is
    // drawn.
    Grficocomcoordenadas1->setEnabled(false);
    const int start = PanelLineCount();
    GroupingData data;
    if (ReadTickedGroupingData(table, ChartTicks(), beeper(), infoPanel(), data)) {
        const int choice = ChooseClasses(data);
        ShowChart(DrawOgive(data, choice, Classes->first(), Classes->width(), Image1->size(), beeper(), infoPanel()));
    }
    AlignPanelColumns();
    ShowResultStart(start);
}

void TForm1::Diagramadecauleefolhas1Click()
{
    const int code = ChooseColumns();
    const int start = PanelLineCount();
    ShowStatResult(StemAndLeafCommand(table, code, beeper(), infoPanel()));
    ShowResultStart(start);
}

void TForm1::Diagramadepontos1Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    const int start = PanelLineCount();
    ShowChart(DrawDotPlot(table, ChartTicks(), Image1->size(), beeper(), infoPanel()));
    AlignPanelColumns();
    ShowResultStart(start);
}
