// The line chart, the scatter plot and the coordinates toggle in the real
// main window: buttons, the pop-up item's caption and state, LastChart, the
// picture shown and the panel's lines.
#include "PointChartWindow.h"
#include "charts/LineChart.h"
#include "charts/ScatterPlot.h"
#include "ui/window/Calculad.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

using namespace numivo;
using namespace pointchartwindow;

namespace {

// The refusal expected when a ticked column has no entries; refusalsKeepThePicture compares it
// with the panel's text.
const QString EmptyLine = QStringLiteral("A coluna seleccionada tem que ter, pelo menos, uma entrada.");


} // namespace

// Most tests describe what the user does as words such as "line" or "toggle", which run turns into
// clicks on the real window. The pictures are then compared with ones drawn directly from the same
// table and ticks, so a wrong column, size or coordinates setting in the window's code shows as a
// difference.
class TestPointChartWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // Refers to the fixture's pointer itself, not to one window, so it stays right when each test
    // opens a new one. It must be declared after fixture, which has to exist first.
    std::unique_ptr<TForm1> &form = fixture.window;

    // The refusal tests need the new values to replace the column's old ones: an empty list must
    // leave it without entries, and a single value must leave one.
    void fillColumn(int column, const QStringList &values) { FillColumn(*form, column, values); }
    // Sets all three boxes, so the outcome does not depend on what was ticked before.
    void tick(bool one, bool two, bool three)
    {
        form->CheckBox1->setChecked(one);
        form->CheckBox2->setChecked(two);
        form->CheckBox3->setChecked(three);
    }
    // Read from the boxes at the time of the call, so an expected picture drawn after a change of
    // ticks uses the new choice.
    ColumnTicks ticks() const
    {
        return {form->CheckBox1->isChecked(), form->CheckBox2->isChecked(), form->CheckBox3->isChecked()};
    }
    // The pictures the two charts draw of the table as it is now.
    QImage expectedLine(int withCoordinates)
    {
        // One object stands in for both the beeper and the panel, so that drawing for comparison
        // adds no beep and no line to the ones the tests count.
        Nowhere nowhere;
        return LineChart(form->table, ticks(), withCoordinates, QSize(335, 153), nowhere, nowhere).picture;
    }
    // Same size and sinks as for the line chart, so the two expected pictures differ only by what
    // the charts themselves draw.
    QImage expectedScatter(int withCoordinates)
    {
        Nowhere nowhere;
        return ScatterPlot(form->table, ticks(), withCoordinates, QSize(335, 153), nowhere, nowhere).picture;
    }
    QStringList panelLines() const { return form->RichEdit1->toPlainText().split(QLatin1Char('\n')); }
    // The entry after the last line end, which is an empty string when the text closes with a
    // blank line, as it does after a chart.
    QString lastPanelLine() const
    {
        const QStringList lines = panelLines();
        // The panel's text has no line end after its last line.
        return lines.value(lines.size() - 1);
    }
    QAction *toggle() const { return form->Grficocomcoordenadas1; }

    // Carries out one step by its name. "toggle" goes through the action's trigger, which does
    // nothing while the item is disabled, just as for a user. "untick" clears only the second box.
    // An unknown word fails the test, though QFAIL returns from here alone and the caller goes on.
    void run(const QString &step)
    {
        if (step == QLatin1String("line"))
            QTest::mouseClick(form->SpeedButton32, Qt::LeftButton);
        else if (step == QLatin1String("scatter"))
            QTest::mouseClick(form->SpeedButton33, Qt::LeftButton);
        else if (step == QLatin1String("toggle"))
            toggle()->trigger();
        else if (step == QLatin1String("erase"))
            QTest::mouseClick(form->SpeedButton35, Qt::LeftButton);
        else if (step == QLatin1String("bars"))
            QTest::mouseClick(form->SpeedButton31, Qt::LeftButton);
        else if (step == QLatin1String("histogram"))
            QTest::mouseClick(form->SpeedButton34, Qt::LeftButton);
        else if (step == QLatin1String("untick"))
            form->CheckBox2->setChecked(false);
        else
            QFAIL(qPrintable(step));
    }

private slots:
    void init()
    {
        QVERIFY(fixture.open());
        // Image1 is shown in the graphic mode only after this call; the mouse tests need it
        // visible.
        form->Grfica1Click();
        QVERIFY(form->Image1->isVisible());
        // x from column 1, y from column 2; rows not in x order.
        fillColumn(1, {"4", "1", "3"});
        // Row by row the points are (4, 2), (1, 5) and (3, 0).
        fillColumn(2, {"2", "5", "0"});
        tick(true, true, false);
    }
    void cleanup() { fixture.close(); }

    // What the other tests start from: no chart remembered, and a greyed-out item whose text
    // already offers the coordinates.
    void startState()
    {
        QCOMPARE(form->LastChart, quint8(0));
        QVERIFY(!toggle()->isEnabled());
        QCOMPARE(toggle()->text(), OfferWith);
        QCOMPARE(form->SpeedButton32->toolTip(), QStringLiteral("Gráfico de linhas"));
        QCOMPARE(form->SpeedButton33->toolTip(), QStringLiteral("Nuvem de pontos"));
    }

    // Each step and the state after it: LastChart, the item's caption and
    // whether it is enabled, and what the picture shows.
    void sequences_data()
    {
        // One state for each step. "2 sem on line1" reads: LastChart is 2, the item offers to take
        // the coordinates away, it is enabled, and the line chart with coordinates is shown.
        // LastChart is 2 for the line chart and 1 for the scatter plot; "com" stands for the offer
        // to add coordinates.
        QTest::addColumn<QStringList>("steps");
        // "LastChart caption-word enabled picture"; the picture "other" is
        // one of the other charts.
        QTest::addColumn<QStringList>("states");
        QTest::newRow("line, toggle, toggle")
            << QStringList{"line", "toggle", "toggle"}
            << QStringList{"2 com on line0", "2 sem on line1", "2 com on line0"};
        QTest::newRow("scatter, toggle, toggle")
            << QStringList{"scatter", "toggle", "toggle"}
            << QStringList{"1 com on scatter0", "1 sem on scatter1", "1 com on scatter0"};
        // The toggle works on the chart LastChart names. After line and then scatter it redraws
        // the scatter plot; only a new line chart brings it back to lines.
        QTest::newRow("toggle redraws the last chart")
            << QStringList{"line", "scatter", "toggle", "line", "toggle"}
            << QStringList{"2 com on line0", "1 com on scatter0", "1 sem on scatter1", "2 com on line0",
                           "2 sem on line1"};
        // The buttons always draw without coordinates and reset the offer.
        QTest::newRow("button after toggle") << QStringList{"line", "toggle", "line"}
                                             << QStringList{"2 com on line0", "2 sem on line1", "2 com on line0"};
        // A refused chart still takes LastChart and the item; the picture stays.
        QTest::newRow("refused scatter after line")
            << QStringList{"line", "untick", "scatter", "toggle"}
            << QStringList{"2 com on line0", "2 com on line0", "1 com on line0", "1 sem on line0"};
        // Erasing empties the picture and greys the item but keeps LastChart at 2. The scatter
        // button then enables the item again.
        QTest::newRow("erase disables the toggle")
            << QStringList{"line", "erase", "scatter"}
            << QStringList{"2 com on line0", "2 com off empty", "1 com on scatter0"};
        // The other charts disable the toggle and leave LastChart alone.
        QTest::newRow("bars after line") << QStringList{"line", "toggle", "bars", "line"}
                                         << QStringList{"2 com on line0", "2 sem on line1", "2 sem off other",
                                                        "2 com on line0"};
        // The caption is left as it was, here still the offer to add coordinates; only the item's
        // state changes.
        QTest::newRow("histogram after scatter") << QStringList{"scatter", "histogram", "scatter"}
                                                 << QStringList{"1 com on scatter0", "1 com off other",
                                                                "1 com on scatter0"};
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, states);
        // The pictures of the table as it is before any unticking.
        const QMap<QString, QImage> pictures{{"line0", expectedLine(0)},
                                             {"line1", expectedLine(1)},
                                             {"scatter0", expectedScatter(0)},
                                             {"scatter1", expectedScatter(1)},
                                             {"empty", QImage()}};
        // If these pictures were equal, the comparisons below could not tell one state from
        // another.
        QVERIFY(pictures["line0"] != pictures["line1"]);
        QVERIFY(pictures["line0"] != pictures["scatter0"]);
        // In the row with the refused scatter, the third step sets LastChart to 1 while the line
        // chart stays. The toggle then flips the caption to "sem", but with one column ticked its
        // drawing is refused too, so the picture is still line0.
        for (int i = 0; i < steps.size(); ++i) {
            run(steps[i]);
            // Four words: LastChart, caption, enabled or not, picture.
            const QStringList want = states[i].split(QLatin1Char(' '));
            // Joined to both sides of the comparisons, so that a failure names the step without
            // affecting the result.
            const QString at = QStringLiteral("after step %1 (%2)").arg(i + 1).arg(steps[i]);
            QCOMPARE(QString::number(form->LastChart) + QLatin1Char(' ') + at, want[0] + QLatin1Char(' ') + at);
            QCOMPARE(toggle()->text() + QLatin1Char(' ') + at,
                     (want[1] == QLatin1String("com") ? OfferWith : OfferWithout) + QLatin1Char(' ') + at);
            QCOMPARE(toggle()->isEnabled(), want[2] == QLatin1String("on"));
            // A bar chart or histogram is known only by what it is not: there is a picture, and it
            // is none of those in the map.
            if (want[3] == QLatin1String("other"))
                QVERIFY2(!form->ChartPicture().isNull() && !pictures.values().contains(form->ChartPicture()),
                         qPrintable(at));
            else
                QVERIFY2(form->ChartPicture() == pictures[want[3]], qPrintable(at));
        }
    }

    void explanationEndsThePanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("firstLine"); // after the hyphens
        QTest::newRow("line") << "line" << "Este gráfico de linhas é usado habitualmente";
        QTest::newRow("scatter") << "scatter" << "NUVEM DE PONTOS:";
    }
    void explanationEndsThePanel()
    {
        QFETCH(QString, button);
        QFETCH(QString, firstLine);
        // A line already in the panel, to show that a chart's text is added after it and does not
        // replace it.
        form->infoPanel().appendLine(QStringLiteral("antes"));
        run(button);
        QCOMPARE(fixture.beeper.count, 1);
        QStringList lines = panelLines();
        QCOMPARE(lines.first(), QStringLiteral("antes"));
        // The row of hyphens is 52 long here.
        QCOMPARE(lines.value(1), QString(52, QLatin1Char('-')));
        QCOMPARE(lines.value(2), firstLine);
        // The closing hint sends the user to the picture's menu for the coordinates, and a blank
        // line ends the text.
        QCOMPARE(lines.mid(lines.size() - 5),
                 (QStringList{"", "Clique sobre o gráfico com o botão do ", "lado direito do rato para ver o gráfico",
                              "com coordenadas.", ""}));
        QVERIFY(form->RichEdit1->textCursor().atEnd());
        QVERIFY(!form->RichEdit1->textCursor().hasSelection());

        run(QStringLiteral("toggle"));
        QCOMPARE(fixture.beeper.count, 2);
        lines = panelLines();
        // Once coordinates are shown the hint offers the opposite. The blank line still comes
        // last, so the words are in the last entry but one.
        QCOMPARE(lines.value(lines.size() - 2), QStringLiteral("sem coordenadas."));
        // The toggle prints the whole explanation again below the first, so its opening line is
        // there twice.
        QCOMPARE(lines.count(firstLine), 2);
    }

    void refusalsKeepThePicture_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("line");
        // Each row names a change made after a good line chart, the step that must then be
        // refused, and the one line the panel must gain.
        QTest::newRow("three boxes, line") << "tick3" << "line" << TwoColumnsMessage;
        QTest::newRow("one box, scatter") << "untick" << "scatter" << TwoColumnsMessage;
        // The toggle reads the table again instead of reusing the old values, so a column emptied
        // since the chart was drawn is noticed.
        QTest::newRow("emptied, toggle") << "empty" << "toggle" << EmptyLine;
        QTest::newRow("counts differ, line") << "shorter" << "line" << SameCountMessage;
        // The column keeps three entries, as many as column 1, so the size of 1E10 and not the
        // count causes the refusal.
        QTest::newRow("too large, scatter") << "huge" << "scatter" << ValuesTooLargeLine;
    }
    void refusalsKeepThePicture()
    {
        QFETCH(QString, change);
        QFETCH(QString, step);
        QFETCH(QString, line);
        // The chart that must survive. The refusal is set up only after it has been drawn and its
        // text recorded.
        run(QStringLiteral("line"));
        const QImage before = form->ChartPicture();
        QVERIFY(!before.isNull());
        const QString panelBefore = form->RichEdit1->toPlainText();
        if (change == QLatin1String("tick3"))
            tick(true, true, true);
        else if (change == QLatin1String("untick"))
            tick(true, false, false);
        else if (change == QLatin1String("empty"))
            fillColumn(2, {});
        else if (change == QLatin1String("shorter"))
            fillColumn(2, {"1"});
        else if (change == QLatin1String("huge"))
            fillColumn(2, {"1E10", "1", "1"});
        run(step);
        QCOMPARE(form->ChartPicture(), before);
        // The first chart and the refusal beep once each.
        QCOMPARE(fixture.beeper.count, 2);
        // Exactly one line is added: no hyphens, no explanation and nothing removed.
        QCOMPARE(form->RichEdit1->toPlainText(), panelBefore + QLatin1Char('\n') + line);
    }

    // Clicking the picture, for its menu or not, leaves the keyboard where it
    // was: typed digits still go to the table, not to the calculator. The
    // picture stays reachable by Tab.
    void clicksLeaveTheFocus_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right, the menu") << int(Qt::RightButton);
        QTest::newRow("left") << int(Qt::LeftButton);
    }
    void clicksLeaveTheFocus()
    {
        QFETCH(int, button);
        run(QStringLiteral("line"));
        // The focus is put in the table first, and GridHasFocus must say so; otherwise the checks
        // after the click would prove nothing.
        form->Grid->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(form->Grid->hasFocus());
        QCOMPARE(form->GridHasFocus, quint8(1));
        QTest::mouseClick(form->Image1, Qt::MouseButton(button), {}, QPoint(100, 50));
        // Checked without waiting: the menu has to be open by the time the right click returns,
        // and a left click must not open it.
        QCOMPARE(form->PopupMenu1->isVisible(), button == Qt::RightButton);
        // Does nothing after a left click. After a right click the menu must go, so that the focus
        // can be seen to be the table's again.
        form->PopupMenu1->hide();
        QTRY_VERIFY(form->Grid->hasFocus());
        QVERIFY(!form->Image1->hasFocus());
        QCOMPARE(form->GridHasFocus, quint8(1));
        // Clicking must not take the focus, but the Tab part of the policy has to remain for
        // keyboard users.
        QVERIFY(form->Image1->focusPolicy() & Qt::TabFocus);
    }

    // As a learner does it: a right click on the picture, then a click on the
    // item; twice brings the first form back. Greyed out, the item does nothing.
    void toggleByMouse()
    {
        // Both forms are drawn beforehand. The table and the ticks do not change in this test, so
        // they hold to its end.
        const QImage without = expectedLine(0);
        const QImage with = expectedLine(1);
        run(QStringLiteral("line"));
        // Opens the menu on the picture and clicks the middle of the item, found from its place in
        // the open menu. A failed wait returns from this lambda alone; the checks after each call
        // still run.
        const auto clickToggle = [this] {
            QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(120, 60));
            QTRY_VERIFY(form->PopupMenu1->isVisible());
            QTest::mouseClick(form->PopupMenu1, Qt::LeftButton, {},
                              form->PopupMenu1->actionGeometry(toggle()).center());
            QTRY_VERIFY(!form->PopupMenu1->isVisible());
        };
        clickToggle();
        QCOMPARE(toggle()->text(), OfferWithout);
        QVERIFY(form->ChartPicture() == with);
        QCOMPARE(lastPanelLine(), QString());
        QCOMPARE(panelLines().value(panelLines().size() - 2), QStringLiteral("sem coordenadas."));
        clickToggle();
        QCOMPARE(toggle()->text(), OfferWith);
        QVERIFY(form->ChartPicture() == without);
        // One beep for the button and one for each of the two redrawings.
        QCOMPARE(fixture.beeper.count, 3);

        // Erasing disables the item. The click on it must then leave caption, panel and beep count
        // as they are and bring no picture back.
        run(QStringLiteral("erase"));
        const QString panel = form->RichEdit1->toPlainText();
        QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(120, 60));
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QTest::mouseClick(form->PopupMenu1, Qt::LeftButton, {}, form->PopupMenu1->actionGeometry(toggle()).center());
        // A click on a disabled item may leave the menu open, so it is hidden here rather than
        // waited for.
        form->PopupMenu1->hide();
        QVERIFY(form->ChartPicture().isNull());
        QCOMPARE(toggle()->text(), OfferWith);
        QCOMPARE(form->RichEdit1->toPlainText(), panel);
        QCOMPARE(fixture.beeper.count, 3);
    }

    // Calls the handler directly, because the item is disabled at the start and triggering it
    // would not reach the code.
    void toggleBeforeAnyChart()
    {
        // LastChart 0: the caption flips, nothing is drawn or said.
        form->Grficocomcoordenadas1Click();
        QCOMPARE(toggle()->text(), OfferWithout);
        QVERIFY(form->ChartPicture().isNull());
        QCOMPARE(fixture.beeper.count, 0);
        QVERIFY(form->RichEdit1->toPlainText().isEmpty());
    }

    void pictureDescription_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("title");
        QTest::newRow("line") << "line" << "Gráfico de linhas";
        QTest::newRow("scatter") << "scatter" << "Nuvem de pontos";
    }
    void pictureDescription()
    {
        QFETCH(QString, step);
        QFETCH(QString, title);
        // Gives column 3 a title in row 0, so that the description must use it for y while the
        // untitled column 1 goes by its default name.
        form->table.setCell(3, 0, QStringLiteral("Peso"));
        fillColumn(3, {"7", "8", "9"});
        // Skips column 2, so y must come from the second ticked column and not simply from the
        // second column. With x 4, 1, 3 and y 7, 8, 9 the ranges are 1 to 4 and 7 to 9.
        tick(true, false, true);
        run(step);
        const QString description = form->Image1->accessibleDescription();
        QCOMPARE(description, title + " com x de Coluna 1 e y de Peso: 3 pontos, x de 1 a 4, y de 7 a 9.");
        QVERIFY2(form->Image1->caption().contains(QStringLiteral("Peso")), qPrintable(form->Image1->caption()));
        // The description must go with the picture, or a screen reader would announce a chart that
        // is no longer there.
        run(QStringLiteral("erase"));
        QVERIFY(form->Image1->accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(TestPointChartWindow)
#include "tst_pointchartwindow.moc"
