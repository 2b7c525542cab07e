// The "Análise" menu of the main window, shown in the graphic mode only.
// Errors go to RunGuarded.
#include "ui/widgets/MenuKey.h"
#include "ui/window/Calculad.h"

#include <QMenu>
#include <QMenuBar>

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
    // Two variables: correlation, the regression line and its estimate.
    CreateRegressionItems(Anlise1);
    numivo::MakeMenuReachable(Anlise1);
    Anlise1->menuAction()->setVisible(false);
}

void TForm1::ShowAnalysisMenu(bool graphic)
{
    if (Anlise1)
        Anlise1->menuAction()->setVisible(graphic);
}
