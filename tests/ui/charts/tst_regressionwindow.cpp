// Correlation and the regression line in the real main window: the
// "Análise" menu and its two items, the picture and its description, the
// coordinates toggle, the estimate on the display and its refusals.
#include "PointChartWindow.h"
#include "charts/RegressionPlot.h"
#include "charts/ResidualPlot.h"
#include "stats/Regression.h"
#include "ui/widgets/ChartImage.h"
#include "ui/window/Calculad.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace numivo;
using namespace pointchartwindow;

// Drives the window through its menu actions and calculator keys, then reads back the picture, the
// panel's text, the calculator's entry and the beep count. Qt Test runs init() before each test
// function and each data row, so every case starts from a newly opened window with the same five
// points ticked, and cleanup() closes it. correlate() leaves the computed line in
// form->LastRegression, and estimateY() and the residuals work from it, so tests call correlate()
// first unless a missing line is the case at hand. Expected pictures come from calling the plot
// functions directly on the window's own table.
class TestRegressionWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // Bound to the fixture's pointer and not to one window, so it stays right when init() opens
    // another window for the next test. The fixture remains the owner.
    std::unique_ptr<TForm1> &form = fixture.window;

    void fillColumn(int column, const QStringList &values) { FillColumn(*form, column, values); }
    QStringList panelLines() const { return form->RichEdit1->toPlainText().split(QLatin1Char('\n')); }
    // Draws from the table as it is at the moment of the call, so a cell changed earlier in a test
    // changes the expected picture too. The ticks and the size are fixed here: they must agree
    // with the ticks init() sets and with the size of the window's picture, or the comparisons
    // fail.
    QImage expected(int withCoordinates)
    {
        Nowhere nowhere;
        return RegressionPlot(form->table, {true, true, false}, withCoordinates, QSize(335, 153), nowhere, nowhere)
            .chart.picture;
    }
    // Types a number on the calculator as its keys would.
    void typeNumber(const QString &digits)
    {
        // Without this the digits would be added to whatever entry or pending operation an earlier
        // step left.
        form->calculator().ProcessKey(Key::ClearAll);
        // "2,5" becomes the key 2, Key::Comma and the key 5. Only digits and the comma may be
        // passed: digitValue() gives -1 for any other character, a minus sign or an E included.
        for (QChar c : digits)
            form->calculator().ProcessKey(c == u',' ? Key::Comma : c.digitValue());
        // The keys went to the calculator object and not through the window, so the window has to
        // be told to show the new state before a test reads the display.
        form->RefreshDisplay();
    }
    void correlate() { form->Correlaoeretaderegresso1->trigger(); }
    // The default error report that `act` ends in, closed.
    SeenBox ReportOf(const std::function<void()> &act)
    {
        SeenBox seen;
        // Armed before act() runs, because a modal box keeps act() from returning until something
        // closes it.
        CloseNextBox(seen);
        act();
        // The report may also come after act() has returned, from the event loop. Running out of
        // time only prints a warning and returns with seen.seen still false, so callers check that
        // field first.
        if (!QTest::qWaitFor([&seen] { return seen.seen; }))
            qWarning("no error report");
        return seen;
    }
    void estimateY() { form->Estimaryparaoxdovisor1->trigger(); }

private slots:
    void init()
    {
        // When this fails Qt Test skips the test function, so the tests can use form without
        // checking it.
        QVERIFY(fixture.open());
        form->Grfica1Click();
        // y = 0,6 x + 2,2 by least squares, x from 1 to 5.
        fillColumn(1, {"1", "2", "3", "4", "5"});
        // The means are 3 and 4, the products of the deviations sum to 6 and the squares of those
        // of x to 10: slope 6 / 10 = 0,6 and intercept 4 - 0,6 × 3 = 2,2.
        fillColumn(2, {"2", "4", "5", "4", "5"});
        form->CheckBox1->setChecked(true);
        form->CheckBox2->setChecked(true);
        // The regression takes two columns; a third tick makes it refuse, which estimateRefused()
        // uses.
        form->CheckBox3->setChecked(false);
    }
    void cleanup() { fixture.close(); }

    // After "Calculadora", in the graphic mode only, with letters no other
    // menu or key takes.
    void menu()
    {
        QMenuBar *bar = form->menuBar();
        const QList<QAction *> menus = bar->actions();
        const qsizetype at = menus.indexOf(form->Anlise1->menuAction());
        // indexOf() gives -1 for a menu that is not on the bar, and 0 would leave no neighbour to
        // read at at - 1.
        QVERIFY(at > 0);
        QCOMPARE(menus[at - 1], form->Calculadora1->menuAction());
        QCOMPARE(form->Anlise1->title(), QStringLiteral("&Análise"));
        QCOMPARE(form->Anlise1->objectName(), QStringLiteral("Anlise1"));
        QVERIFY(form->Anlise1->menuAction()->isVisible());
        QVERIFY(form->Anlise1->actions().contains(form->Correlaoeretaderegresso1));
        QVERIFY(form->Anlise1->actions().contains(form->Estimaryparaoxdovisor1));
        QCOMPARE(form->Correlaoeretaderegresso1->text(), QStringLiteral("C&orrelação e reta de regressão"));
        QCOMPARE(form->Correlaoeretaderegresso1->objectName(), QStringLiteral("Correlaoeretaderegresso1"));
        QCOMPARE(form->Estimaryparaoxdovisor1->text(), QStringLiteral("Estimar &y para o x do visor"));
        QCOMPARE(form->Estimaryparaoxdovisor1->objectName(), QStringLiteral("Estimaryparaoxdovisor1"));
        QCOMPARE(form->Resduos1->text(), QStringLiteral("Resíd&uos"));
        QCOMPARE(form->Resduos1->objectName(), QStringLiteral("Resduos1"));
        QVERIFY(form->Anlise1->actions().contains(form->Resduos1));
        QVERIFY(form->Resduos1->shortcut().isEmpty());
        QVERIFY(form->Correlaoeretaderegresso1->shortcut().isEmpty());
        QVERIFY(form->Estimaryparaoxdovisor1->shortcut().isEmpty());

        form->Standard1Click();
        QVERIFY(!form->Anlise1->menuAction()->isVisible());
        // Hidden menus stay in the bar's list of actions, so only the visible ones are gathered,
        // in their order on the bar.
        QStringList shown;
        for (QAction *action : bar->actions())
            if (action->isVisible())
                shown << action->text();
        QCOMPARE(shown, QStringList({QStringLiteral("&Ficheiro"), QStringLiteral("&Calculadora")}));
        form->Grfica1Click();
        QVERIFY(form->Anlise1->menuAction()->isVisible());
    }

    void drawn()
    {
        correlate();
        QCOMPARE(fixture.beeper.count, 1);
        // The command leaves 3 here and a scatter plot leaves 1; the coordinates toggle keeps the
        // number of the chart it redraws.
        QCOMPARE(form->LastChart, quint8(3));
        QVERIFY(form->Grficocomcoordenadas1->isEnabled());
        // The item's text names what the next click would do, so a picture without labels goes
        // with the offer to add them.
        QCOMPARE(form->Grficocomcoordenadas1->text(), OfferWith);
        QCOMPARE(form->ChartPicture(), expected(0));
        QCOMPARE(form->Image1->caption(), QStringLiteral("Reta de regressão — x: Coluna 1, de 1 a 5; y: Coluna 2, de 2 "
                                                         "a 5; 5 pontos; reta y = 0,6 x + 2,2; centro de gravidade (3; 4)"));
        const QString description = QStringLiteral(
            "Reta de regressão com x de Coluna 1 e y de Coluna 2: 5 pontos, x de 1 a 5, y de 2 a 5; reta y = 0,6 x + "
            "2,2, r = 0,775, correlação linear positiva moderada; centro de gravidade em x 3, y 4.");
        QCOMPARE(form->Image1->accessibleDescription(), description);
        const QStringList lines = panelLines();
        QVERIFY(lines.contains(QStringLiteral("y = 0,6 x + 2,2")));
        // r = 6 / √(10 × 6), written in full in the panel and rounded to 0,775 in the description.
        QVERIFY(lines.contains(QStringLiteral("r = 0,774596669241483")));
        QVERIFY(lines.contains(QStringLiteral("(3; 4)")));
        // The block ends with a line break, which the split turns into one empty string at the
        // end.
        QCOMPARE(lines.last(), QString());
        // The display is not the command's.
        QCOMPARE(fixture.lower(), QStringLiteral("0,"));
    }

    // "Gráfico com coordenadas" redraws the same picture with the labels, twice back.
    void coordinatesToggle()
    {
        correlate();
        form->Grficocomcoordenadas1->trigger();
        QCOMPARE(form->LastChart, quint8(3));
        QCOMPARE(form->Grficocomcoordenadas1->text(), OfferWithout);
        QCOMPARE(form->ChartPicture(), expected(1));
        // Shows that the labels do change the picture; if both drawings were equal, the
        // comparisons with expected() could not tell one state from the other.
        QVERIFY(form->ChartPicture() != expected(0));
        // The same line: its block is not written again, one line tells the redraw.
        QCOMPARE(panelLines().count(QStringLiteral("CORRELAÇÃO E RETA DE REGRESSÃO:")), 1);
        QCOMPARE(panelLines().last(), QStringLiteral("Gráfico redesenhado com coordenadas."));
        form->Grficocomcoordenadas1->trigger();
        QCOMPARE(form->Grficocomcoordenadas1->text(), OfferWith);
        QCOMPARE(form->ChartPicture(), expected(0));
        QCOMPARE(panelLines().count(QStringLiteral("CORRELAÇÃO E RETA DE REGRESSÃO:")), 1);
        QCOMPARE(panelLines().last(), QStringLiteral("Gráfico redesenhado sem coordenadas."));
        // Changed data: the toggle draws the new line and writes its block.
        form->table.setCell(2, 1, QStringLiteral("7"));
        // y is now 7, 4, 5, 4, 5, whose line is y = -0,4 x + 6,2. Since it differs from the line
        // already written, a second block is due.
        form->Grficocomcoordenadas1->trigger();
        QCOMPARE(panelLines().count(QStringLiteral("CORRELAÇÃO E RETA DE REGRESSÃO:")), 2);
        // The block's closing line break leaves an empty last entry, so its final text is the last
        // but one.
        QCOMPARE(panelLines().mid(panelLines().size() - 2).first(), QStringLiteral("sem coordenadas."));
        // A scatter plot afterwards takes the toggle back.
        QTest::mouseClick(form->SpeedButton33, Qt::LeftButton);
        QCOMPARE(form->LastChart, quint8(1));
    }

    void estimate_data()
    {
        QTest::addColumn<QString>("x");
        // The result as the calculator stores it. The display adds a comma to a whole number, so
        // "4" is looked for there as "4,".
        QTest::addColumn<QString>("lower");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("warned");
        // 0,6 × 2,5 + 2,2 = 3,7. Both ends of the range of x, 1 and 5, count as inside; past them
        // the estimate is still given, with one beep and a warning.
        QTest::newRow("inside") << "2,5" << "3,7" << 0 << false;
        QTest::newRow("at the end") << "5" << "5,2" << 0 << false;
        QTest::newRow("a whole result shows its comma") << "3" << "4" << 0 << false;
        QTest::newRow("beyond: extrapolation") << "10" << "8,2" << 1 << true;
        QTest::newRow("below: extrapolation") << "0,5" << "2,5" << 1 << true;
    }
    void estimate()
    {
        QFETCH(QString, x);
        QFETCH(QString, lower);
        QFETCH(int, beeps);
        QFETCH(bool, warned);
        correlate();
        typeNumber(x);
        // Taken after correlate(), which beeps once itself.
        const int before = fixture.beeper.count;
        const QImage picture = form->ChartPicture();
        estimateY();
        QCOMPARE(fixture.beeper.count - before, beeps);
        // ŷ becomes the calculator's number, as the mean's result does.
        QCOMPARE(fixture.lower(), lower.contains(u',') ? lower : lower + QLatin1Char(','));
        QCOMPARE(form->calculator().state().EntryText, lower);
        const QStringList lines = panelLines();
        const qsizetype at = lines.lastIndexOf(QStringLiteral("Estimativa pela reta de regressão:"));
        QVERIFY(at > 0);
        QCOMPARE(lines.mid(at + 1, 2), QStringList({QStringLiteral("x = ") + x, QStringLiteral("ŷ = ") + lower}));
        // Checks both ways: the warning must be there outside the range and absent inside it.
        QCOMPARE(lines.contains(QStringLiteral("Atenção: x está fora de [1; 5],")), warned);
        QCOMPARE(form->ChartPicture(), picture);
        // The next key starts from ŷ: + 1 = gives ŷ + 1.
        form->calculator().ProcessKey(Key::Add);
        form->calculator().ProcessKey(1);
        form->calculator().Equals();
        form->RefreshDisplay();
        QString sum = FloatToStr(StrToFloat(lower) + 1);
        if (!sum.contains(u','))
            sum += u',';
        QCOMPARE(fixture.upper(), sum);
    }

    // The digits on the display and in the table, not their binary values:
    // published reference data with x moved to 10000000,2 and on, ŷ near 0
    // to its 15 digits (the exact value is -0,01179386926891591...).
    void estimateOnTheTypedDigits()
    {
        // Values at the same position in the two lists form one point, so the order of both
        // matters.
        const QStringList x{"0,2", "337,4", "118,2", "884,6", "10,1", "226,5", "666,3", "996,3", "448,6",
                            "777", "558,2", "0,4", "0,6", "775,5", "666,9", "338", "447,5", "11,6",
                            "556", "228,1", "995,8", "887,6", "120,2", "0,3", "0,3", "556,8", "339,1",
                            "887,2", "999", "779", "11,1", "118,3", "229,2", "669,1", "448,9", "0,5"};
        const QStringList y{"0,1", "338,8", "118,1", "888", "9,2", "228,1", "668,5", "998,5", "449,1",
                            "778,9", "559,2", "0,3", "0,1", "778,1", "668,8", "339,3", "448,9", "10,8",
                            "557,7", "228,3", "998", "888,8", "119,6", "0,3", "0,6", "557,6", "339,3",
                            "888", "998,5", "778,9", "10,2", "117,6", "228,9", "668,4", "449,2", "0,2"};
        QStringList shifted;
        for (const QString &value : x)
            shifted << FloatToStr(StrToFloat(value) + 10000000);
        fillColumn(1, shifted);
        fillColumn(2, y);
        correlate();
        // This is 0,25 before the shift. With a slope near 1, the product and the intercept are
        // both about ten million with opposite signs, so nearly all their leading digits cancel.
        // Rounding to binary values on the way would spoil the last digits of so small a result.
        typeNumber(QStringLiteral("10000000,25"));
        estimateY();
        QCOMPARE(form->calculator().state().EntryText, QStringLiteral("-0,0117938692689159"));
    }

    // "Resíduos": the residual plot, the table of residuals from its start,
    // its columns lined up; the display and the line to estimate from stay.
    void residuals()
    {
        correlate();
        // Holding a share keeps this object alive, so the comparison at the end cannot be met by a
        // new line placed at the same address.
        const std::shared_ptr<RegressionChart> line = form->LastRegression;
        // The number of lines so far is also the index of the first line the next command writes.
        const int before = int(panelLines().size());
        form->Resduos1->trigger();
        Nowhere nowhere;
        const ResidualChart expected = ResidualPlot(form->table, {true, true, false}, QSize(335, 153), nowhere, nowhere);
        QCOMPARE(form->ChartPicture(), expected.chart.picture);
        QCOMPARE(form->Image1->accessibleDescription(), expected.chart.account.description);
        QVERIFY(!form->Grficocomcoordenadas1->isEnabled());
        const QStringList lines = panelLines();
        QCOMPARE(lines.mid(before, 3),
                 QStringList({QString(52, u'-'), QStringLiteral("RESÍDUOS DA RETA DE REGRESSÃO:"),
                              QStringLiteral("y = 0,6 x + 2,2")}));
        // The columns are x, y, ŷ and the residual: at x = 3 the line gives 4, and 5 - 4 = 1.
        QVERIFY(lines.contains(QStringLiteral("3\t5\t4\t1")));
        // The first line written at the panel's top, the caret on it.
        QCOMPARE(form->RichEdit1->cursorForPosition(QPoint(2, 2)).blockNumber(), before);
        QCOMPARE(form->RichEdit1->textCursor().blockNumber(), before);
        QVERIFY(form->RichEdit1->tabStopDistance() > 0);
        QCOMPARE(fixture.lower(), QStringLiteral("0,"));
        QCOMPARE(form->LastRegression, line);
    }

    // No line for the table as it is now: a beep and the lines, display as it was.
    void estimateRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("no line yet") << "";
        QTest::newRow("a value changed since") << "change";
        QTest::newRow("a row added since") << "add";
        QTest::newRow("the table opened anew") << "new";
        QTest::newRow("the last run refused") << "refused";
    }
    void estimateRefused()
    {
        QFETCH(QString, before);
        // The empty name stands for a window where no line was ever computed.
        if (!before.isEmpty())
            correlate();
        // "change" turns the third y from 5 into 6, and "add" writes an x in row 6 with no y
        // beside it. Each is enough to make the stored line no longer that of the table.
        if (before == QLatin1String("change"))
            form->table.setCell(2, 3, QStringLiteral("6"));
        else if (before == QLatin1String("add"))
            form->table.setCell(1, 6, QStringLiteral("6"));
        else if (before == QLatin1String("new"))
            form->table.assign(DataTable());
        else if (before == QLatin1String("refused")) {
            // The refused run must also drop the line of the run before it. The tick is taken off
            // again so that the refusal alone, and not the ticks, explains the outcome.
            form->CheckBox3->setChecked(true);
            correlate(); // three ticked: refused
            form->CheckBox3->setChecked(false);
        }
        typeNumber(QStringLiteral("2"));
        const int beeps = fixture.beeper.count;
        estimateY();
        QCOMPARE(fixture.beeper.count, beeps + 1);
        // Compares as many lines from the panel's end as the message has, whatever stands above
        // them.
        QCOMPARE(panelLines().mid(panelLines().size() - NoLineYetLines.size()), NoLineYetLines);
        QCOMPARE(fixture.lower(), QStringLiteral("2,"));
        QCOMPARE(form->calculator().state().EntryText, QStringLiteral("2"));
    }

    // The line stays for the table whatever the ticks, the picture or the panel.
    void estimateAfterOtherCommands()
    {
        correlate();
        form->CheckBox2->setChecked(false);
        QTest::mouseClick(form->SpeedButton35, Qt::LeftButton); // "Apagar gráfico"
        QTest::mouseClick(form->SpeedButton30, Qt::LeftButton); // "Limpar informações"
        // The line was computed from columns 1 and 2, so a value in column 3 leaves it valid,
        // unlike the changes in estimateRefused().
        form->table.setCell(3, 1, QStringLiteral("9"));         // another column
        typeNumber(QStringLiteral("3"));
        estimateY();
        QCOMPARE(fixture.lower(), QStringLiteral("4,"));
    }

    void estimateWithoutNumber()
    {
        // With a line ready, the missing number is the only reason left to refuse.
        correlate();
        // 1 ÷ 0 = leaves "Divisão por zero" on the lower line.
        typeNumber(QStringLiteral("1"));
        form->calculator().ProcessKey(Key::Divide);
        form->calculator().ProcessKey(0);
        form->calculator().Equals();
        form->RefreshDisplay();
        const QString shown = fixture.lower();
        estimateY();
        QCOMPARE(panelLines().last(), NoNumberShownLines.last());
        QCOMPARE(fixture.lower(), shown);
    }

    // Refusals keep the picture; a result beyond the double range goes to
    // the error report, the panel and the display as they were.
    void refusals()
    {
        QTest::mouseClick(form->SpeedButton33, Qt::LeftButton); // a scatter plot on screen
        const QImage picture = form->ChartPicture();
        const QString description = form->Image1->accessibleDescription();
        // Both points have x = 3, so x does not vary and no slope exists.
        fillColumn(1, {"3", "3"});
        fillColumn(2, {"1", "2"});
        correlate();
        QCOMPARE(form->ChartPicture(), picture);
        QCOMPARE(form->Image1->accessibleDescription(), description);
        QCOMPARE(panelLines().last(), QStringLiteral("estão na reta vertical x = 3)."));

        // y is still 1 and 2, so the slope is 1 / 1E-4000 = 1E4000, far above the largest double,
        // about 1,8E308.
        fillColumn(1, {"1E-4000", "2E-4000"});
        const QStringList lines = panelLines();
        const SeenBox seen = ReportOf([this] { correlate(); });
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Calculadora"));
        QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
        QCOMPARE(panelLines(), lines);
        QCOMPARE(form->ChartPicture(), picture);
        // A run that ends in the error report leaves no line to estimate from.
        QVERIFY(!form->LastRegression);
    }

    void estimateBeyondDoubleRange()
    {
        correlate();
        typeNumber(QStringLiteral("1"));
        // Written straight into the state because typeNumber() can send only digits and the comma.
        // The 1 typed first puts the calculator in the middle of an entry, and the Redraw key then
        // shows the replaced text.
        form->calculator().state().EntryText = QStringLiteral("1E309");
        form->calculator().ProcessKey(Key::Redraw);
        form->RefreshDisplay();
        const QStringList lines = panelLines();
        const SeenBox seen = ReportOf([this] { estimateY(); });
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
        QCOMPARE(panelLines(), lines);
        // The entry is replaced only by an estimate that succeeds.
        QCOMPARE(form->calculator().state().EntryText, QStringLiteral("1E309"));
    }
};

// Creates the QApplication the window needs and runs the private slots. The .moc include after it
// is required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestRegressionWindow)
#include "tst_regressionwindow.moc"
