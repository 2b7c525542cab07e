// The chart handlers of the main window: each reads the check boxes, runs the
// chart command on the table and shows the picture it drew. Errors go to
// RunGuarded.
#include "charts/BarChart.h"
#include "charts/ChartFrame.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/ScatterPlot.h"
#include "ui/window/Calculad.h"
#include "ui/widgets/ChartImage.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/MenuKey.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>

using namespace numivo;

namespace {

// The toggle's caption names the form it offers, the other one than on screen.
const QString OfferWithCoordinates = QStringLiteral("&Gráfico com coordenadas");
// The two captions also hold the toggle's state: Grficocomcoordenadas1Click compares the action's
// text with them, ampersand included, so the text must be set from these constants.
const QString OfferWithoutCoordinates = QStringLiteral("&Gráfico sem coordenadas");

} // namespace

ColumnTicks TForm1::ChartTicks() const
{
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

// Image1, RichEdit1, CheckBox3 and the speed buttons must exist before this runs, since they are
// connected or put in the tab order here; Grid may still be null.
void TForm1::CreateChartControls()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarogrficoparaoclipboard1 = PopupMenu1->addAction(QStringLiteral("&Copiar o gráfico para o 'Clipboard'"));
    Copiarogrficoparaoclipboard1->setObjectName(QStringLiteral("Copiarogrficoparaoclipboard1"));
    N4 = PopupMenu1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    Grficocomcoordenadas1 = PopupMenu1->addAction(OfferWithCoordinates);
    Grficocomcoordenadas1->setObjectName(QStringLiteral("Grficocomcoordenadas1"));
    Grficocomcoordenadas1->setEnabled(false);

    // Drops whatever arguments the signal carries and runs the handler inside RunGuarded. The
    // mouse release below needs its button and position, so it is connected by hand.
    auto wire = [this](auto *sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    wire(Copiarogrficoparaoclipboard1, &QAction::triggered, &TForm1::Copiarogrficoparaoclipboard1Click);
    wire(SpeedButton35, &QToolButton::clicked, &TForm1::SpeedButton35Click);
    wire(SpeedButton30, &QToolButton::clicked, &TForm1::SpeedButton30Click);
    wire(SpeedButton31, &QToolButton::clicked, &TForm1::SpeedButton31Click);
    wire(SpeedButton34, &QToolButton::clicked, &TForm1::SpeedButton34Click);
    wire(SpeedButton32, &QToolButton::clicked, &TForm1::SpeedButton32Click);
    wire(SpeedButton33, &QToolButton::clicked, &TForm1::SpeedButton33Click);
    wire(Grficocomcoordenadas1, &QAction::triggered, &TForm1::Grficocomcoordenadas1Click);
    connect(Image1, &ChartImage::releasedAt, this, [this](Qt::MouseButton button, const QPoint &pos) {
        RunGuarded([this, button, pos] { Image1MouseUp(button, pos); });
    });
    // The picture comes after the table it is drawn from.
    setTabOrder(Grid ? static_cast<QWidget *>(Grid) : CheckBox3, Image1);
    setTabOrder(Image1, RichEdit1);
    // From the keyboard the menu opens as a right click at the picture's corner would.
    connect(Image1, &ChartImage::menuKeyPressed, this, [this] {
        RunGuarded([this] {
            // A null QPoint is (0, 0), the picture's own corner. popup() returns without waiting
            // for a choice, so the first item can be picked right after it.
            Image1MouseUp(Qt::RightButton, QPoint());
            ChooseFirstItem(PopupMenu1);
        });
    });
    MakeMenuReachable(PopupMenu1);
}

// A chart that was not drawn leaves the earlier picture, its description and its drawing
// untouched.
void TForm1::ShowChart(const ChartResult &chart)
{
    if (!chart.drawn())
        return;
    // Keeps EndCommand from taking a beep for a refusal: with a chart drawn, the panel's lines are
    // read politely and cut at three, not as an alert of up to six.
    NoteResultShown();
    StopChartSound();
    Image1->show();
    Image1->setPicture(chart.picture, chart.description);
    Image1->setAccount(chart.account);
    ShownChartDrawing = chart.drawing;
    // Taken from the widget after setPicture, so the key belongs to the picture it now holds and
    // pairs it with ShownChartDrawing.
    ShownChartKey = Image1->picture().cacheKey();
    ScrollInfoToEnd();
    // What the new chart shows is heard first, then the panel's lines.
    if (!chart.account.description.isEmpty())
        Say(chart.account.description);
}

// The window's outer corner plus the picture's place in the client area.
void TForm1::Image1MouseUp(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::RightButton)
        return;
    // With the window at (100, 50), the picture at (200, 80) and a release at (10, 20), the menu
    // opens at (313, 165).
    PopupMenu1->popup(frameGeometry().topLeft() + Image1->pos() + pos + QPoint(3, 15));
}

void TForm1::SpeedButton35Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    EmptyChartPicture();
}

void TForm1::SpeedButton30Click() { RichEdit1->clear(); }

void TForm1::Copiarogrficoparaoclipboard1Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Cleared first, so copying with no picture leaves the clipboard empty instead of keeping its
    // former content.
    clipboard->clear();
    if (!Image1->isEmpty())
        clipboard->setImage(Image1->picture());
}

void TForm1::SpeedButton31Click()
{
    // Disabled before drawing, so the toggle stays off even if the chart is refused. LastChart
    // keeps its old value, which the disabled action cannot reach.
    Grficocomcoordenadas1->setEnabled(false);
    ShowChart(DrawBarChart(table, ChartTicks(), Image1->size(), beeper(), infoPanel()));
}

void TForm1::SpeedButton34Click()
{
    Grficocomcoordenadas1->setEnabled(false);
    ShowChart(DrawHistogram(table, ChartTicks(), Image1->size(), beeper(), infoPanel()));
}

void TForm1::SpeedButton32Click() { DrawLineChart(0); }

void TForm1::SpeedButton33Click() { DrawScatterPlot(0); }

void TForm1::DrawLineChart(int WithCoordinates)
{
    // Tells the toggle which chart to redraw: 1 for the scatter plot, 2 for the line chart, 3 for
    // the regression. Set before drawing, so it changes even when nothing is drawn.
    LastChart = 2;
    OfferCoordinates(WithCoordinates);
    ShowChart(LineChart(table, ChartTicks(), WithCoordinates, Image1->size(), beeper(), infoPanel()));
}

void TForm1::DrawScatterPlot(int WithCoordinates)
{
    LastChart = 1;
    OfferCoordinates(WithCoordinates);
    ShowChart(ScatterPlot(table, ChartTicks(), WithCoordinates, Image1->size(), beeper(), infoPanel()));
}

// Redraws from the table and ticks as they are now, not as they were when the chart was first
// drawn. From "com coordenadas" the form is 1 and the caption turns to "sem coordenadas"; the next
// click then gives 0.
void TForm1::Grficocomcoordenadas1Click()
{
    const int WithCoordinates = Grficocomcoordenadas1->text() == OfferWithCoordinates ? 1 : 0;
    OfferCoordinates(WithCoordinates);
    if (LastChart == 1)
        DrawScatterPlot(WithCoordinates);
    else if (LastChart == 2)
        DrawLineChart(WithCoordinates);
    else if (LastChart == 3)
        DrawRegression(WithCoordinates, true);
}

// Takes the form being drawn and offers the opposite one: 1 puts up the caption without
// coordinates, 0 the one with them. It also enables the toggle again after a chart that had
// switched it off.
void TForm1::OfferCoordinates(int WithCoordinates)
{
    Grficocomcoordenadas1->setEnabled(true);
    Grficocomcoordenadas1->setText(WithCoordinates == 1 ? OfferWithoutCoordinates : OfferWithCoordinates);
}
