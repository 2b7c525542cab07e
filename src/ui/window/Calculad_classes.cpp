// The handlers of data in classes, the stem-and-leaf diagram and the dot
// plot, in the "Análise" menu: the table through "Seleccione" and the
// classes dialog. Errors go to RunGuarded.
#include "stats/ClassTable.h"
#include "ui/dialogs/classes.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/window/Calculad.h"

#include <QMenu>

using namespace numivo;

void TForm1::CreateClassesItems(QMenu *menu)
{
    // After the quartile rules, apart from them.
    if (!menu->isEmpty())
        menu->addSeparator()->setObjectName(QStringLiteral("N9"));
    auto item = [this, menu](const char *name, const QString &caption, void (TForm1::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    Tabeladeclasses1 = item("Tabeladeclasses1", QStringLiteral("Tabela de c&lasses"), &TForm1::Tabeladeclasses1Click);
}

int TForm1::ChooseClasses(const GroupingData &data)
{
    if (!Classes)
        Classes = new TClasses(this);
    Classes->offer(HistogramClassesOf(data));
    return Classes->exec();
}

void TForm1::Tabeladeclasses1Click()
{
    if (!TwoLists)
        TwoLists = new TTwoLists(this);
    const int code = TwoLists->exec();
    const int start = PanelLineCount();
    GroupingData data;
    StatResult ending;
    if (ReadSelectedGroupingData(table, code, beeper(), infoPanel(), data, ending)) {
        const int choice = ChooseClasses(data);
        ending = ClassTableCommand(data, choice, Classes->first(), Classes->width(), beeper(), infoPanel());
    }
    ShowStatResult(ending);
    AlignPanelColumns();
    ShowResultStart(start);
}
