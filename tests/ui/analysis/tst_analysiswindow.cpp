// The "Análise" menu in the real window: shown in the graphic mode only, its
// commands through "Seleccione" and the ticks under "Gráficos", the quartile
// rule kept between runs, and refusals that leave the picture and the display.
#include "../WindowFixture.h"
#include "charts/BoxPlot.h"
#include "ui/dialogs/duaslistas.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

namespace {

// The click lands 6 pixels from the left edge, on the indicator: a check box answers only over its
// indicator and caption, so a click in the centre of a wide box could miss both. It toggles, so
// the caller must know the present state.
void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// "Seleccione" with these columns ticked, then OK, once it shows.
void AnswerSelection(QList<int> columns)
{
    // WhenModal only sets a timer and returns, so this has to be called before the command that
    // opens the dialog, because the command's trigger() does not return until the dialog closes.
    // The columns are copied into the action, which runs after this function has returned.
    WhenModal([columns](QWidget *) {
        QCheckBox *boxes[] = {TwoLists->CheckBox1, TwoLists->CheckBox2, TwoLists->CheckBox3};
        // The dialog is shared by the whole run and may still hold earlier ticks, so only boxes in
        // the wrong state are clicked. With columns {1} while 1 and 2 are ticked, box 2 alone is
        // clicked. Columns count from 1, the array from 0.
        for (int c = 1; c <= 3; ++c)
            if (boxes[c - 1]->isChecked() != columns.contains(c))
                tick(boxes[c - 1]);
        QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
    });
}

} // namespace

class TestAnalysisWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // A reference to the fixture's pointer, not to one window, so it follows the fixture when a
    // test closes the window and opens another.
    std::unique_ptr<TForm1> &form = fixture.window;

    QString panel() const { return form->RichEdit1->toPlainText(); }
    // The panel's line at the top of its view, and the caret's line (from 0).
    int topLine() const { return form->RichEdit1->cursorForPosition(QPoint(2, 2)).blockNumber(); }
    int caretLine() const { return form->RichEdit1->textCursor().blockNumber(); }
    int lineCount() const { return form->RichEdit1->document()->blockCount(); }
    bool lineShown(int line) const
    {
        const QTextCursor at(form->RichEdit1->document()->findBlockByNumber(line));
        return form->RichEdit1->viewport()->rect().contains(form->RichEdit1->cursorRect(at).center());
    }
    // Lines enough to scroll the panel.
    void fillPanel()
    {
        for (int i = 0; i < 40; ++i)
            form->infoPanel().appendLine(QStringLiteral("linha antiga %1").arg(i));
        form->ScrollInfoToEnd();
    }
    void ticks(bool c1, bool c2, bool c3)
    {
        form->CheckBox1->setChecked(c1);
        form->CheckBox2->setChecked(c2);
        form->CheckBox3->setChecked(c3);
    }
    QList<QAction *> visibleMenus() const
    {
        QList<QAction *> shown;
        for (QAction *action : form->menuBar()->actions())
            if (action->isVisible())
                shown << action;
        return shown;
    }

private slots:
    void initTestCase()
    {
        // The settings go to the test's own folder (with-xvfb.sh), never the user's.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
        // The variable being set is not enough: the path QSettings really uses must lie under it,
        // because init() clears that store before each test. A failure here stops the run before
        // any init().
        QVERIFY(QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo"))
                    .fileName()
                    .startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        // One dialog serves all the tests, and AnswerSelection reaches it through this global.
        TwoLists = new TTwoLists;
    }
    void init()
    {
        // Cleared before the window opens, so a quartile rule chosen in one test does not reach
        // the next.
        QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo")).clear();
        QVERIFY(fixture.open());
    }
    void cleanup() { fixture.close(); }

    void hiddenInTheStandardMode()
    {
        QVERIFY(form->Anlise1);
        QCOMPARE(form->Anlise1->objectName(), QStringLiteral("Anlise1"));
        QCOMPARE(form->Anlise1->title(), QStringLiteral("&Análise"));
        QVERIFY(!form->Anlise1->menuAction()->isVisible());
        QVERIFY(!visibleMenus().contains(form->Anlise1->menuAction()));
        const QSize standard = form->size();
        form->Grfica1Click();
        QVERIFY(form->Anlise1->menuAction()->isVisible());
        // Right after "Calculadora".
        const QList<QAction *> menus = form->menuBar()->actions();
        // actions() lists hidden menus too, so the two must be direct neighbours, with nothing
        // hidden between them.
        QCOMPARE(menus.indexOf(form->Anlise1->menuAction()), menus.indexOf(form->Calculadora1->menuAction()) + 1);
        form->Standard1Click();
        QVERIFY(!form->Anlise1->menuAction()->isVisible());
        QCOMPARE(form->size(), standard);
    }

    void itemsAndTheirLetters()
    {
        QStringList captions, letters;
        for (QAction *action : form->Anlise1->actions()) {
            if (action->isSeparator())
                continue;
            captions << action->text();
            const qsizetype amp = action->text().indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(action->text()));
            letters << action->text().mid(amp + 1, 1).toLower();
            // F7 opens the larger panel; no other item has a key.
            QCOMPARE(action->shortcut(), action == form->Ampliarinformaes1 ? QKeySequence(Qt::Key_F7) : QKeySequence());
        }
        QCOMPARE(captions.mid(0, 8),
                 (QStringList{"&Resumo estatístico", "&Tabela de frequências", "&Diagrama de extremos e quartis",
                              "Gráfico &circular", "Extremos e quartis: tabela d&e frequências…",
                              "Assinalar &valores atípicos", "Quartis: regra das &metades", "Quartis: &percentis"}));
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }

    // "Assinalar valores atípicos": off at first, checked once chosen, kept
    // for the next run, and read by both box plots when they draw.
    void outliersChoiceKept()
    {
        form->Grfica1Click();
        emit form->Anlise1->aboutToShow();
        QVERIFY(form->Assinalarvaloresatpicos1->isCheckable());
        QVERIFY(!form->Assinalarvaloresatpicos1->isChecked());
        QCOMPARE(form->Assinalarvaloresatpicos1->objectName(), QStringLiteral("Assinalarvaloresatpicos1"));
        fixture.fill(1, {"30", "2", "3", "3", "4", "5", "5", "6", "7", "-20"});
        ticks(true, false, false);
        form->Diagramadeextremosequartis1->trigger();
        QVERIFY(!panel().contains(QStringLiteral("valores atípicos")));
        const QImage plain = form->ChartPicture();
        form->Assinalarvaloresatpicos1->trigger();
        QVERIFY(form->Assinalarvaloresatpicos1->isChecked());
        fixture.close();
        QVERIFY(fixture.open());
        form->Grfica1Click();
        emit form->Anlise1->aboutToShow();
        QVERIFY(form->Assinalarvaloresatpicos1->isChecked());
        fixture.fill(1, {"30", "2", "3", "3", "4", "5", "5", "6", "7", "-20"});
        ticks(true, false, false);
        form->Diagramadeextremosequartis1->trigger();
        QVERIFY(panel().contains(QStringLiteral("\nvalores atípicos: -20; 30.\n")));
        QVERIFY(form->ChartPicture() != plain);
        // Unchecked again: today's picture.
        form->Assinalarvaloresatpicos1->trigger();
        QVERIFY(!form->Assinalarvaloresatpicos1->isChecked());
        form->Diagramadeextremosequartis1->trigger();
        QCOMPARE(form->ChartPicture(), plain);
    }

    // A frequency table's box plot through "Seleccione", as the summary
    // chooses its columns; its start in view.
    void frequencyTableBoxPlot()
    {
        form->Grfica1Click();
        fixture.fill(1, {"1", "2", "3", "20"});
        fixture.fill(2, {"3", "4", "2", "1"});
        ticks(false, false, true); // the ticks play no part
        QCOMPARE(form->Extremosequartistabeladefrequncias1->text(),
                 QStringLiteral("Extremos e quartis: tabela d&e frequências…"));
        const int before = lineCount();
        AnswerSelection({1, 2});
        form->Extremosequartistabeladefrequncias1->trigger();
        struct : numivo::Beeper, numivo::InfoPanel {
            void beep() override {}
            void appendLine(const QString &) override {}
        } nowhere;
        const numivo::ChartResult expected = numivo::DrawFrequencyBoxPlot(
            form->table, 120, numivo::QuartileRule::Halves, QSize(335, 153), nowhere, nowhere);
        QCOMPARE(form->ChartPicture(), expected.picture);
        QCOMPARE(form->Image1->accessibleDescription(), expected.account.description);
        QVERIFY(panel().contains(QStringLiteral("\nQ1: 1\nmediana: 2\nQ3: 3\n")));
        QCOMPARE(topLine(), before - 1);
        QCOMPARE(caretLine(), before - 1);
        QVERIFY(!form->Grficocomcoordenadas1->isEnabled());
        // Cancelled: nothing drawn, nothing written.
        const QString written = panel();
        QString caption;
        CancelNextDialog(caption);
        form->Extremosequartistabeladefrequncias1->trigger();
        QCOMPARE(panel(), written);
    }

    // The rule chosen is checked, exclusive, and kept for the next run.
    void quartileRuleKept()
    {
        form->Grfica1Click();
        emit form->Anlise1->aboutToShow();
        QVERIFY(form->Quartisregradasmetades1->isChecked());
        QVERIFY(!form->Quartispercentis1->isChecked());
        form->Quartispercentis1->trigger();
        QVERIFY(form->Quartispercentis1->isChecked());
        QVERIFY(!form->Quartisregradasmetades1->isChecked());
        fixture.close();
        QVERIFY(fixture.open());
        form->Grfica1Click();
        emit form->Anlise1->aboutToShow();
        QVERIFY(form->Quartispercentis1->isChecked());
        // 1, 2, 3, 4, 5: Q1 = x2 = 2 by the percentiles (1,5 by the halves).
        fixture.fill(1, {"5", "4", "3", "2", "1"});
        AnswerSelection({1});
        form->Resumoestatstico1->trigger();
        QVERIFY(panel().contains(QStringLiteral("\nQ1: 2\n")));
        QVERIFY(panel().contains(QStringLiteral("Quartis: percentis, n = 5.")));
        form->Quartisregradasmetades1->trigger();
        AnswerSelection({1});
        form->Resumoestatstico1->trigger();
        QVERIFY(panel().contains(QStringLiteral("\nQ1: 1,5\n")));
    }

    // "Mostrar os cálculos": off at first, kept for the next run; on, the
    // summary and the regression line are followed by their working tables.
    void workingKeptBetweenRuns()
    {
        form->Grfica1Click();
        emit form->Anlise1->aboutToShow();
        QVERIFY(form->Mostrarosclculos1->isCheckable());
        QCOMPARE(form->Mostrarosclculos1->text(), QStringLiteral("Mo&strar os cálculos"));
        QVERIFY(!form->Mostrarosclculos1->isChecked());
        fixture.fill(1, {"5", "2", "9", "4", "7", "4", "5", "4"});
        fixture.fill(2, {"1", "2", "3", "4", "5", "6", "7", "8"});
        AnswerSelection({1});
        form->Resumoestatstico1->trigger();
        QVERIFY(!panel().contains(QStringLiteral("Cálculos:")));
        form->Mostrarosclculos1->trigger();
        QVERIFY(form->Mostrarosclculos1->isChecked());
        fixture.close();
        QVERIFY(fixture.open());
        form->Grfica1Click();
        emit form->Anlise1->aboutToShow();
        QVERIFY(form->Mostrarosclculos1->isChecked());
        fixture.fill(1, {"5", "2", "9", "4", "7", "4", "5", "4"});
        fixture.fill(2, {"1", "2", "3", "4", "5", "6", "7", "8"});
        fillPanel();
        const int start = lineCount();
        AnswerSelection({1});
        form->Resumoestatstico1->trigger();
        QVERIFY(panel().contains(QStringLiteral("Cálculos: média e desvio padrão\nxi\txi - x̄\t(xi - x̄)²\n2\t-3\t9\n")));
        QVERIFY(panel().contains(QStringLiteral("\nΣ\t0\t32\n")));
        // Still read from its start.
        QCOMPARE(topLine(), start);
        ticks(true, true, false);
        form->Correlaoeretaderegresso1->trigger();
        QVERIFY(panel().contains(QStringLiteral("Cálculos: reta dos mínimos quadrados")));
        QVERIFY(panel().contains(QStringLiteral("\nΣ\t\t0\t0\t")));
        // Lined up: a tab stop wider than the widest cell before a tab.
        const QFontMetrics metrics(form->RichEdit1->font());
        QVERIFY(form->RichEdit1->tabStopDistance() > metrics.horizontalAdvance(QStringLiteral("(xi - x̄)(yi - ȳ)")));
        form->Mostrarosclculos1->trigger();
        QVERIFY(!QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo")).value(QStringLiteral("analise/calculos")).toBool());
    }

    // The summary writes to the panel only; the display stays.
    void summaryThroughSelection()
    {
        form->Grfica1Click();
        fixture.fill(2, {"2", "4", "4", "4", "5", "5", "7", "9"});
        const QString lower = fixture.lower(), upper = fixture.upper();
        AnswerSelection({2});
        form->Resumoestatstico1->trigger();
        const QStringList lines = panel().split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("Resumo estatístico")));
        QVERIFY(lines.contains(QStringLiteral("moda: 4 (3 vezes)")));
        QVERIFY(lines.contains(QStringLiteral("  população: 2")));
        QCOMPARE(fixture.lower(), lower);
        QCOMPARE(fixture.upper(), upper);
        QCOMPARE(fixture.beeper.count, 0);
    }

    // The explanation is read without scrolling sideways: each of its lines
    // fits the panel in the panel's own font, under both rules.
    void explanationFitsThePanel()
    {
        form->Grfica1Click();
        fixture.fill(1, {"37", "2", "31", "3", "29", "5", "23", "7", "19", "11", "17", "13"});
        for (QAction *rule : {form->Quartisregradasmetades1, form->Quartispercentis1}) {
            rule->trigger();
            form->SpeedButton30Click();
            AnswerSelection({1});
            form->Resumoestatstico1->trigger();
            const QFontMetrics metrics(form->RichEdit1->font());
            const qreal room = form->RichEdit1->viewport()->width() - 2 * form->RichEdit1->document()->documentMargin();
            const QStringList lines = panel().split(u'\n');
            QVERIFY(lines.contains(QStringLiteral("2; 3; 5; 7; 11; 13; 17; 19; 23; 29;")));
            for (const QString &line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        }
    }

    // "Sim", "sim" and "SIM" stay three categories, and the panel says so,
    // in the frequency table and in the pie chart alike.
    void lookAlikeCategoriesSaid()
    {
        form->Grfica1Click();
        fixture.fill(1, {"Sim", "sim", "SIM", "Não", "Sim"});
        const QString line = QStringLiteral("'sim', 'Sim' e 'SIM' contam como categorias diferentes.");
        AnswerSelection({1});
        form->Tabeladefrequncias1->trigger();
        QVERIFY(panel().contains(QStringLiteral("\nSim\t2\t40,0\t")));
        QCOMPARE(panel().split(u'\n').last(), line);
        form->SpeedButton30Click();
        ticks(true, false, false);
        form->Grficocircular1->trigger();
        QCOMPARE(panel().split(u'\n').last(), line);
        QCOMPARE(panel().count(line), 1);
    }

    // Tab-separated lines: selected and copied, they paste as columns.
    void frequencyTableCopiesAsColumns()
    {
        form->Grfica1Click();
        fixture.fill(1, {"Verde", "Azul", "Azul"});
        AnswerSelection({1});
        form->Tabeladefrequncias1->trigger();
        QVERIFY(panel().contains(QStringLiteral("Azul\t2\t66,7\t2\t66,7\nVerde\t1\t33,3\t3\t100,0")));
        // The tab stops leave room for the widest cell, in the panel's font.
        const QFontMetrics metrics(form->RichEdit1->font());
        QVERIFY(form->RichEdit1->tabStopDistance() > metrics.horizontalAdvance(QStringLiteral("Verde")));
        const qreal narrow = form->RichEdit1->tabStopDistance();
        fixture.fill(1, {"Vermelho escarlate", "Azul", "Azul"});
        AnswerSelection({1});
        form->Tabeladefrequncias1->trigger();
        QVERIFY(form->RichEdit1->tabStopDistance() > metrics.horizontalAdvance(QStringLiteral("Vermelho escarlate")));
        // Never narrower again: the tables above stay in line.
        fixture.fill(1, {"a", "b"});
        AnswerSelection({1});
        form->Tabeladefrequncias1->trigger();
        QVERIFY(form->RichEdit1->tabStopDistance() > narrow);
        form->RichEdit1->selectAll();
        form->RichEdit1->copy();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("xi\tni\tfi (%)\tNi\tFi (%)")));
    }

    // Once the panel is cleared, no table above needs the wide columns: a
    // table of short numbers is read in the narrow panel without scrolling.
    void clearedPanelNarrowsTheColumns()
    {
        form->Grfica1Click();
        fixture.fill(1, {"Muito satisfeito com a escola", "Pouco", "Pouco"});
        AnswerSelection({1});
        form->Tabeladefrequncias1->trigger();
        const QFontMetrics metrics(form->RichEdit1->font());
        QVERIFY(form->RichEdit1->tabStopDistance() > metrics.horizontalAdvance(QStringLiteral("Muito satisfeito")));
        form->SpeedButton30Click();
        fixture.fill(1, {"1", "2", "2"});
        AnswerSelection({1});
        form->Tabeladefrequncias1->trigger();
        const qreal distance = form->RichEdit1->tabStopDistance();
        QVERIFY(distance >= metrics.horizontalAdvance(QStringLiteral("100,0")));
        QVERIFY2(5 * distance <= form->RichEdit1->viewport()->width(), qPrintable(QString::number(distance)));
    }

    // The last column needs no tab stop after it: only the cells before a
    // tab set the width, so the pie's "ângulo (°)" column is read whole.
    void pieTableFitsThePanel()
    {
        form->Grfica1Click();
        fixture.fill(1, {"1", "2", "3", "3"});
        ticks(true, false, false);
        form->Grficocircular1->trigger();
        const QFontMetrics metrics(form->RichEdit1->font());
        const qreal distance = form->RichEdit1->tabStopDistance();
        QVERIFY(distance > metrics.horizontalAdvance(QStringLiteral("fi (%)")));
        QVERIFY2(3 * distance + metrics.horizontalAdvance(QStringLiteral("ângulo (°)"))
                     <= form->RichEdit1->viewport()->width(),
                 qPrintable(QString::number(distance)));
    }

    // Pictures from the ticks, with everything a chart has.
    void chartsFromTheTicks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("description");
        QTest::newRow("box plot") << "Diagramadeextremosequartis1"
                                  << "Diagrama de extremos e quartis de Coluna 1: mínimo 1, Q1 1,5, mediana 2, Q3 2,5, "
                                     "máximo 3.";
        QTest::newRow("pie chart") << "Grficocircular1"
                                   << "Gráfico circular de Coluna 1: 4 valores em 3 setores; o maior setor é 2, com 2 "
                                      "valores, 50 %.";
    }
    void chartsFromTheTicks()
    {
        QFETCH(QString, command);
        QFETCH(QString, description);
        form->Grfica1Click();
        fixture.fill(1, {"1", "2", "2", "3"});
        ticks(false, false, false);
        tick(form->CheckBox1);
        // A line chart leaves the coordinates toggle on; these charts take it away.
        form->Grficocomcoordenadas1->setEnabled(true);
        form->LastChart = 2;
        form->findChild<QAction *>(command)->trigger();
        QVERIFY(!form->ChartPicture().isNull());
        QCOMPARE(form->Image1->accessibleDescription(), description);
        QVERIFY(!form->Grficocomcoordenadas1->isEnabled());
        QCOMPARE(form->LastChart, quint8(2));
        QCOMPARE(fixture.beeper.count, 1);
        form->Copiarogrficoparaoclipboard1Click();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), form->ChartPicture().size());
        fixture.click(QStringLiteral("SpeedButton35"));
        QVERIFY(form->ChartPicture().isNull());
        QVERIFY(form->Image1->accessibleDescription().isEmpty());
    }

    // After an analysis command the panel shows the first line it wrote, at
    // its top, with the caret on it: the heading, Q1 and the median in view,
    // not the end of a long result.
    void resultStartsInView_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("selection"); // through "Seleccione"; none for the ticks
        QTest::addColumn<QString>("second");       // the line after the rule
        QTest::newRow("summary") << "Resumoestatstico1" << QList<int>{1} << "Resumo estatístico";
        QTest::newRow("frequency table") << "Tabeladefrequncias1" << QList<int>{1} << "Tabela de frequências";
        QTest::newRow("box plot") << "Diagramadeextremosequartis1" << QList<int>{} << "Diagrama de extremos e quartis";
        QTest::newRow("pie chart") << "Grficocircular1" << QList<int>{} << "Gráfico circular";
    }
    void resultStartsInView()
    {
        QFETCH(QString, command);
        QFETCH(QList<int>, selection);
        QFETCH(QString, second);
        form->Grfica1Click();
        fixture.fill(1, {"5", "2", "9", "4", "7", "4", "5", "4"});
        ticks(true, false, false);
        fillPanel();
        const int start = lineCount();
        if (!selection.isEmpty())
            AnswerSelection(selection);
        form->findChild<QAction *>(command)->trigger();
        QVERIFY(lineCount() > start + 8);
        QCOMPARE(topLine(), start);
        QCOMPARE(caretLine(), start);
        QVERIFY(!form->RichEdit1->textCursor().hasSelection());
        QCOMPARE(form->RichEdit1->document()->findBlockByNumber(start + 1).text(), second);
        QVERIFY(!lineShown(lineCount() - 1));
        QCOMPARE(form->RichEdit1->horizontalScrollBar()->value(), 0);
    }

    void regressionStartsInView()
    {
        form->Grfica1Click();
        fixture.fill(1, {"1", "2", "3", "4"});
        fixture.fill(2, {"2", "4", "5", "8"});
        ticks(true, true, false);
        fillPanel();
        const int start = lineCount();
        form->Correlaoeretaderegresso1->trigger();
        QVERIFY(lineCount() > start + 8);
        QCOMPARE(topLine(), start);
        QCOMPARE(caretLine(), start);
        // A short result near the end: all of it in view, from its start.
        const int estimate = lineCount();
        form->calculator().PlaceResult(5);
        form->Estimaryparaoxdovisor1->trigger();
        QVERIFY(lineCount() > estimate);
        QVERIFY(lineShown(estimate));
        QVERIFY(lineShown(lineCount() - 1));
        QCOMPARE(caretLine(), estimate);
    }

    // A refusal is shown where it was written, as one line with one beep.
    void refusalInView()
    {
        form->Grfica1Click();
        fixture.fill(1, {"1", "2", "", "4"});
        fillPanel();
        form->RichEdit1->verticalScrollBar()->setValue(0);
        const int start = lineCount();
        fixture.beeper.count = 0;
        AnswerSelection({1});
        form->Resumoestatstico1->trigger();
        QCOMPARE(lineCount(), start + 1);
        QCOMPARE(form->RichEdit1->document()->lastBlock().text(), QStringLiteral("'Coluna 1', linha 3: falta o valor."));
        QVERIFY(lineShown(start));
        QCOMPARE(caretLine(), start);
        QCOMPARE(fixture.beeper.count, 1);
        // A cancelled choice writes nothing and moves nothing.
        form->RichEdit1->verticalScrollBar()->setValue(3);
        WhenModal([](QWidget *) { QTest::mouseClick(TwoLists->BitBtn2, Qt::LeftButton); });
        form->Resumoestatstico1->trigger();
        QCOMPARE(lineCount(), start + 1);
        QCOMPARE(form->RichEdit1->verticalScrollBar()->value(), 3);
    }

    // The charts of the buttons keep showing the end of what they wrote.
    void buttonChartsShowTheEnd()
    {
        form->Grfica1Click();
        fixture.fill(1, {"1", "2", "2", "3", "4", "5", "6", "7"});
        ticks(true, false, false);
        fillPanel();
        form->RichEdit1->verticalScrollBar()->setValue(0);
        fixture.click(QStringLiteral("SpeedButton34")); // histogram
        QVERIFY(lineShown(lineCount() - 1));
        QCOMPARE(caretLine(), lineCount() - 1);
    }

    // A refused command leaves the chart and the display as they were.
    void refusalsKeepThePictureAndTheDisplay_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QString>("line");
        QStringList eight;
        for (char c = 'a'; c < 'i'; ++c)
            eight << QString(QLatin1Char(c));
        QTest::newRow("pie of eight") << "Grficocircular1" << eight << "categorias; estes dados têm 8.";
        QTest::newRow("box plot of text") << "Diagramadeextremosequartis1" << QStringList{"Azul"}
                                          << "'Coluna 1', linha 1: 'Azul' não é um número.";
        QTest::newRow("summary of text") << "Resumoestatstico1" << QStringList{"Azul"}
                                         << "'Coluna 1', linha 1: 'Azul' não é um número.";
        QTest::newRow("empty table") << "Tabeladefrequncias1" << QStringList{} << "'Coluna 1' não tem dados.";
    }
    void refusalsKeepThePictureAndTheDisplay()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, column1);
        QFETCH(QString, line);
        form->Grfica1Click();
        fixture.fill(2, {"1", "2", "2"});
        ticks(false, true, false);
        fixture.click(QStringLiteral("SpeedButton31")); // a bar chart of column 2
        const QImage before = form->ChartPicture();
        const QString description = form->Image1->accessibleDescription();
        QVERIFY(!before.isNull());
        const QString lower = fixture.lower(), upper = fixture.upper();
        fixture.fill(1, column1);
        ticks(true, false, false);
        fixture.beeper.count = 0;
        if (command == QLatin1String("Resumoestatstico1") || command == QLatin1String("Tabeladefrequncias1"))
            AnswerSelection({1});
        form->findChild<QAction *>(command)->trigger();
        QVERIFY2(panel().contains(line), qPrintable(panel()));
        QCOMPARE(form->ChartPicture(), before);
        QCOMPARE(form->Image1->accessibleDescription(), description);
        QCOMPARE(fixture.lower(), lower);
        QCOMPARE(fixture.upper(), upper);
        QCOMPARE(fixture.beeper.count, 1);
    }
};

// Creates the application, and with it the modal watchdog, so a dialog opened without an armed
// answer fails its test after about four seconds instead of blocking the run.
QTEST_MAIN(TestAnalysisWindow)
#include "tst_analysiswindow.moc"
