// A chart with the real Orca screen reader, as a blind learner meets it:
// the picture reached by the focus says what the chart shows, and two steps
// of exploring say one bar each; "Ver como tabela" is read as a table.
#include "OrcaWindow.h"
#include "ui/dialogs/vertabela.h"
#include "ui/widgets/ChartImage.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <QCheckBox>

class OrcaChartTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    OrcaSpeech speech;

private slots:
    void initTestCase()
    {
        OpenUnderOrca(f);
        if (QTest::currentTestFailed())
            return;
        // Orca follows the window once it has named its focus.
        QVERIFY_SPOKEN(speech, "Visor");
        speech.settle();
        f.click(QStringLiteral("SpeedButton19")); // the graphic mode
        TForm1 &w = *f.window;
        w.table.setCell(1, 0, QStringLiteral("Notas"));
        const QStringList marks{"7", "9", "7", "15", "11,5", "11,5"};
        for (int r = 0; r < marks.size(); ++r)
            w.table.setCell(1, r + 1, marks[r]);
        w.CheckBox1->setChecked(true);
        f.click(QStringLiteral("SpeedButton31")); // the bar chart
        QVERIFY(!w.Image1->isEmpty());
        // The new chart is said as it is drawn.
        QVERIFY_SPOKEN(speech, "Gráfico de barras de Notas");
        speech.settle();
    }
    void cleanupTestCase() { f.close(); }

    // Reached by the focus, the picture is a graphic and says its data.
    void pictureSaysWhatItShows()
    {
        speech.mark();
        f.window->Image1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(f.window->Image1->hasFocus());
        QVERIFY_SPOKEN(speech, "imagem");
        QVERIFY_SPOKEN(speech, "Gráfico de barras de Notas: 6 valores em 4 barras, de 7 a 15");
        speech.settle();
        qInfo("Orca said: %s", qPrintable(speech.sinceText()));
    }

    // Each step is said as it is taken.
    void twoStepsOfExploring()
    {
        speech.mark();
        QTest::keyClick(f.window->Image1, Qt::Key_Right);
        QVERIFY_SPOKEN(speech, "Barra 1 de 4: 7, frequência 2, 33,3 %");
        speech.settle();
        QTest::keyClick(f.window->Image1, Qt::Key_Right);
        QVERIFY_SPOKEN(speech, "Barra 2 de 4: 9, frequência 1, 16,7 %");
        speech.settle();
        qInfo("Orca said: %s", qPrintable(speech.sinceText()));
    }

    // "Ver como tabela" is read as a table: its size, then row by row.
    void theTableReadRowByRow()
    {
        speech.mark();
        QStringList heard;
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TVerTabela *>(modal);
            if (!dialog)
                return;
            // The table and its size, then its first row.
            if (speech.waitFor(QStringLiteral("tabela com 4 linhas 3 colunas")))
                heard << QStringLiteral("tabela com 4 linhas 3 colunas");
            if (speech.waitFor(QStringLiteral("33,3")))
                heard << QStringLiteral("33,3");
            speech.settle();
            qInfo("Orca said: %s", qPrintable(speech.sinceText()));
            speech.mark();
            // The next row: its cells, 9 of frequency 1 and 16,7 %.
            QTest::keyClick(dialog->StringGrid1, Qt::Key_Down);
            if (speech.waitFor(QStringLiteral("16,7")))
                heard << QStringLiteral("16,7");
            speech.settle();
            qInfo("Orca said: %s", qPrintable(speech.sinceText()));
            dialog->BitBtn2->click();
        });
        f.window->Vercomotabela1->trigger();
        QCOMPARE(heard, (QStringList{"tabela com 4 linhas 3 colunas", "33,3", "16,7"}));
    }

    // "Explorar o gráfico" (Gráficos) brings the learner to the picture from
    // anywhere, and the picture says what it shows.
    void exploredFromTheMenuBar()
    {
        f.window->RichEdit1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(f.window->RichEdit1->hasFocus());
        speech.settle();
        speech.mark();
        f.window->Explorarogrfico1->trigger();
        QTRY_VERIFY(f.window->Image1->hasFocus());
        QVERIFY_SPOKEN(speech, "imagem");
        QVERIFY_SPOKEN(speech, "Gráfico de barras de Notas: 6 valores em 4 barras");
        speech.settle();
        qInfo("Orca said: %s", qPrintable(speech.sinceText()));
    }
};

QTEST_MAIN(OrcaChartTest)
#include "tst_orca_chart.moc"
