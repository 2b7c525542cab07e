// What each chart tells of itself: its sentence, the sentence of each
// element in the order it is explored, the value each element's tone follows,
// and the table "Ver como tabela" shows; numbers rounded for speech.
#include "ChartTesting.h"
#include "charts/BarChart.h"
#include "charts/BoxPlot.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/PieChart.h"
#include "charts/RegressionPlot.h"
#include "charts/ResidualPlot.h"
#include "charts/ScatterPlot.h"

#include <QtTest>

#include <limits>

using namespace numivo;
using charttest::CountingBeeper;
using charttest::RecordingPanel;
using charttest::Table;

namespace {

// Shared by the charts drawn here. sentences() also takes it as the picture's bounds when it
// checks where each element lies, so the charts and that check must use the same size.
const QSize Size(335, 153);

// The chart `kind` of the table with the columns ticked.
ChartResult Draw(const QString &kind, const DataTable &table, const ColumnTicks &ticks)
{
    // Both helpers live just for the one call. The tests go on to read only the returned
    // ChartResult, never the beeps or the panel.
    CountingBeeper beeper;
    RecordingPanel panel;
    if (kind == QLatin1String("bar"))
        return DrawBarChart(table, ticks, Size, beeper, panel);
    if (kind == QLatin1String("histogram"))
        return DrawHistogram(table, ticks, Size, beeper, panel);
    if (kind == QLatin1String("line"))
        return LineChart(table, ticks, 0, Size, beeper, panel);
    if (kind == QLatin1String("scatter"))
        return ScatterPlot(table, ticks, 0, Size, beeper, panel);
    // The same scatter plot with the option set to 1 instead of 0. Its description then gains a
    // closing sentence saying that the coordinates are written beside the points.
    if (kind == QLatin1String("scatter with coordinates"))
        return ScatterPlot(table, ticks, 1, Size, beeper, panel);
    // The regression and residual calls return more than a picture, so just the chart part is
    // passed on, to give all kinds one return type.
    if (kind == QLatin1String("regression"))
        return RegressionPlot(table, ticks, 0, Size, beeper, panel).chart;
    if (kind == QLatin1String("residuals"))
        return ResidualPlot(table, ticks, Size, beeper, panel).chart;
    // With this rule the quartiles are the medians of the lower and upper halves: 1, 2, 2, 3
    // splits into 1, 2 and 2, 3, giving Q1 1,5 and Q3 2,5. The box plot rows below depend on it.
    if (kind == QLatin1String("box plot"))
        return DrawBoxPlot(table, ticks, QuartileRule::Halves, Size, beeper, panel);
    if (kind == QLatin1String("pie"))
        return DrawPieChart(table, ticks, Size, beeper, panel);
    // A kind that matches no name above ends here with a default result, so the strings in the
    // data rows must match these names exactly.
    return {};
}

// Keeps the order of the elements, so comparing the list checks the order of exploration as well
// as the wording.
QStringList Sentences(const ChartAccount &account)
{
    QStringList sentences;
    for (const ChartElement &e : account.elements)
        sentences << e.sentence;
    return sentences;
}

} // namespace

// Qt Test pairs the slots by name: it runs X_data() once to fill the rows, then X() once for each
// row, where QFETCH reads the columns by name. A column's name and type must therefore agree in
// both slots. Most chart tests build a Table from the row, pass it to Draw() and compare parts of
// the account.
class TestChartAccount : public QObject {
    Q_OBJECT
private slots:
    // The rule these rows fix is three significant digits with a decimal comma, but never fewer
    // digits than the whole part has. So 22/3 is said as 7,33, 0.012345 as 0,0123, and 12345.678
    // as 12346 rather than 12300.
    void spokenNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("one decimal") << 11.5 << "11,5";
        QTest::newRow("three digits") << 22.0 / 3 << "7,33";
        QTest::newRow("below one") << 2.0 / 3 << "0,667";
        QTest::newRow("small") << 0.012345 << "0,0123";
        QTest::newRow("whole part kept") << 12345.678 << "12346";
        // The carry adds a digit: 999.96 has three whole digits and rounds to 1000, which must be
        // said without a decimal or a power of ten.
        QTest::newRow("rounded up to a new digit") << 999.96 << "1000";
        QTest::newRow("negative") << -2.25 << "-2,25";
        QTest::newRow("zero") << 0.0 << "0";
        // Very large and very small values are said as a three-digit number times a power of ten;
        // the sign of the value and that of the exponent are kept apart, as the next row shows.
        QTest::newRow("huge") << 1.23456e20 << "1,23 vezes 10 elevado a 20";
        QTest::newRow("tiny") << -4.5678e-7 << "-4,57 vezes 10 elevado a -7";
        // Half away from zero on the decimal digits, as every number the
        // program writes: not the binary value's tie to even (12,2) nor its
        // 13,4499… (13,4).
        QTest::newRow("a quarter rounds up") << 12.25 << "12,3";
        QTest::newRow("a decimal half rounds up") << 13.45 << "13,5";
        // The size is rounded and the sign put back, so the result mirrors that of 12.25. Rounding
        // halves upwards would give -12,2.
        QTest::newRow("a negative half rounds away") << -12.25 << "-12,3";
        // With four whole digits the rounding falls on the units. A tie to even would give 1000
        // here.
        QTest::newRow("a whole half rounds up") << 1000.5 << "1001";
    }
    void spokenNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenNumber(value), spoken);
    }

    // Covers the ends of Extended, which the double column of the table above can't hold.
    void spokenNumbersAtTheEdgesOfTheRange()
    {
        // Rounded to three digits the largest numbers would pass the range:
        // they are said with every digit instead.
        const Extended largest = std::numeric_limits<Extended>::max();
        // The largest value is about 1,1897 times 10 to the 4932. Three digits would make it 1,19,
        // which is above the maximum and can't be read back as a finite number. The negative value
        // has the same problem on the other side.
        for (const Extended value : {largest, -largest}) {
            // The full text has the form digits, E, exponent. What stands before the E, sign
            // included, must open the spoken form, and the exponent is then checked in words.
            const QString written = FloatToStr(value);
            const QString spoken = SpokenNumber(value, written);
            QVERIFY2(spoken.startsWith(written.left(written.indexOf(u'E'))), qPrintable(spoken));
            QVERIFY(spoken.endsWith(QStringLiteral(" vezes 10 elevado a 4932")));
        }
        // The smallest has one binary digit: any three-digit rounding reads back as itself.
        QVERIFY(SpokenNumber(std::numeric_limits<Extended>::denorm_min()).startsWith(QStringLiteral("3,6")));
    }

    // The small pieces the sentences are built from. CountOf takes the singular for 1 and the
    // plural for 0; SpokenList puts "e" before the last item and commas between the earlier ones,
    // with no joiner for a single item.
    void words()
    {
        QCOMPARE(CountOf(1, "valor", "valores"), "1 valor");
        QCOMPARE(CountOf(0, "valor", "valores"), "0 valores");
        QCOMPARE(SpokenList({"7"}), "7");
        QCOMPARE(SpokenList({"7", "9"}), "7 e 9");
        QCOMPARE(SpokenList({"7", "9", "11"}), "7, 9 e 11");
        QCOMPARE(SpokenPercent(100.0 / 3), "33,3 %");
        // Pan runs from 0 at the first pixel column to 1 at the last. In a picture 335 wide the
        // last column is 334, so the divisor is the width less one; dividing by 335 would stop
        // just short of 1.
        QCOMPARE(PanAt(0, 335), 0.0);
        QCOMPARE(PanAt(334, 335), 1.0);
    }

    // Every chart kind: its description and each element's sentence.
    void sentences_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QStringList>("column2");
        // An empty title leaves the heading cell alone, and the sentences then call the column
        // "Coluna 1". An empty column2 likewise means that the second column is not ticked.
        QTest::addColumn<QString>("title1");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("sentences");

        // Equal values share a bar and the bars go by value, not by order of entry: 11,5 is typed
        // last but comes before 15. The percentages are shares of the 6 values, so 2 of 6 is 33,3
        // %. Both tallest bars are named because they tie.
        QTest::newRow("bar chart, ties")
            << "bar" << QStringList{"7", "9", "7", "15", "11,5", "11,5"} << QStringList{} << "Notas"
            << "Gráfico de barras de Notas: 6 valores em 4 barras, de 7 a 15; as barras mais altas são 7 e 11,5, "
               "com 2 valores cada."
            << QStringList{"Barra 1 de 4: 7, frequência 2, 33,3 %", "Barra 2 de 4: 9, frequência 1, 16,7 %",
                           "Barra 3 de 4: 11,5, frequência 2, 33,3 %", "Barra 4 de 4: 15, frequência 1, 16,7 %"};
        // A second ticked column holds frequencies, so the total is 4 + 0 + 1 = 5 values, not 3.
        // The value with frequency 0 keeps its bar and its place in the numbering.
        QTest::newRow("bar chart of a frequency table")
            << "bar" << QStringList{"1", "2", "3"} << QStringList{"4", "0", "1"} << ""
            << "Gráfico de barras de Coluna 1 (frequências em Coluna 2): 5 valores em 3 barras, de 1 a 3; a barra "
               "mais alta é 1, com 4 valores."
            << QStringList{"Barra 1 de 3: 1, frequência 4, 80 %", "Barra 2 de 3: 2, frequência 0, 0 %",
                           "Barra 3 de 3: 3, frequência 1, 20 %"};
        // A single bar has its own wording, since a range and a tallest bar would say nothing.
        QTest::newRow("bar chart, one bar")
            << "bar" << QStringList{"-2,5", "-2,5"} << QStringList{} << ""
            << "Gráfico de barras de Coluna 1: 2 valores, numa só barra, -2,5."
            << QStringList{"Barra 1 de 1: -2,5, frequência 2, 100 %"};
        // The values span 10, which over 4 classes is 2,5, yet the width is 2,6. Classes exclude
        // their upper limit, so a last class ending at exactly 12 would leave out the value 12;
        // with 2,6 it ends at 12,4. The counts are 3 (2, 3, 3), 2 (5, 7), 3 (8, 8, 9) and 2 (10,
        // 12).
        QTest::newRow("histogram")
            << "histogram" << QStringList{"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"} << QStringList{} << ""
            << "Histograma de Coluna 1: 10 valores em 4 classes de amplitude 2,6, de 2 a 12,4; as classes com mais "
               "valores são as de 2 a 4,6 e de 7,2 a 9,8, com 3 valores cada."
            << QStringList{"Classe 1 de 4, de 2 a 4,6: frequência 3, 30 %",
                           "Classe 2 de 4, de 4,6 a 7,2: frequência 2, 20 %",
                           "Classe 3 de 4, de 7,2 a 9,8: frequência 3, 30 %",
                           "Classe 4 de 4, de 9,8 a 12,4: frequência 2, 20 %"};
        // The points are told by rising x, whatever the order typed, and y loses its decimals: 8,5
        // is told as 8, where the point is placed. x keeps its decimals.
        QTest::newRow("line chart, y as placed")
            << "line" << QStringList{"3", "1", "2,25"} << QStringList{"9", "7", "8,5"} << "Idade"
            << "Gráfico de linhas com x de Idade e y de Coluna 2: 3 pontos, x de 1 a 3, y de 7 a 9."
            << QStringList{"Ponto 1 de 3: x 1, y 7", "Ponto 2 de 3: x 2,25, y 8", "Ponto 3 de 3: x 3, y 9"};
        // Where the lowest and highest y are equal, the description says the one value instead of
        // a range from 5 to 5.
        QTest::newRow("scatter plot, centred")
            << "scatter" << QStringList{"-1", "4"} << QStringList{"5", "5"} << ""
            << "Nuvem de pontos com x de Coluna 1 e y de Coluna 2: 2 pontos, x de -1 a 4, y 5."
            << QStringList{"Ponto 1 de 2: x -1, y 5", "Ponto 2 de 2: x 4, y 5"};
        QTest::newRow("scatter plot with coordinates")
            << "scatter with coordinates" << QStringList{"2"} << QStringList{"3"} << ""
            << "Nuvem de pontos com x de Coluna 1 e y de Coluna 2: 1 ponto, x 2, y 3. As coordenadas de cada ponto "
               "estão escritas junto dele."
            << QStringList{"Ponto 1 de 1: x 2, y 3"};
        // The means are 3 and 4, the products of the deviations add up to 6 and the squared x
        // deviations to 10. The slope is therefore 0,6, the intercept 4 - 1,8 = 2,2, and r = 6 /
        // √60 ≈ 0,775. The line and the centre follow the points as elements of their own.
        QTest::newRow("regression")
            << "regression" << QStringList{"1", "2", "3", "4", "5"} << QStringList{"2", "4", "5", "4", "5"} << ""
            << "Reta de regressão com x de Coluna 1 e y de Coluna 2: 5 pontos, x de 1 a 5, y de 2 a 5; reta y = "
               "0,6 x + 2,2, r = 0,775, correlação linear positiva moderada; centro de gravidade em x 3, y 4."
            << QStringList{"Ponto 1 de 5: x 1, y 2", "Ponto 2 de 5: x 2, y 4", "Ponto 3 de 5: x 3, y 5",
                           "Ponto 4 de 5: x 4, y 4", "Ponto 5 de 5: x 5, y 5",
                           "Reta de regressão: y = 0,6 x + 2,2, r = 0,775", "Centro de gravidade em x 3, y 4"};
        QTest::newRow("box plot")
            << "box plot" << QStringList{"1", "2", "2", "3"} << QStringList{} << "Notas"
            << "Diagrama de extremos e quartis de Notas: mínimo 1, Q1 1,5, mediana 2, Q3 2,5, máximo 3."
            << QStringList{"Caixa de Notas: mínimo = 1", "Caixa de Notas: Q1 = 1,5", "Caixa de Notas: mediana = 2",
                           "Caixa de Notas: Q3 = 2,5", "Caixa de Notas: máximo = 3"};
        // The five elements of the first box come before those of the second. With just two values
        // each half holds one of them, so Q1 is the minimum and Q3 the maximum.
        QTest::newRow("two box plots")
            << "box plot" << QStringList{"1", "2", "2", "3"} << QStringList{"10", "20"} << ""
            << "Diagrama de extremos e quartis de Coluna 1 e Coluna 2, na mesma escala. Coluna 1: mínimo 1, Q1 1,5, "
               "mediana 2, Q3 2,5, máximo 3. Coluna 2: mínimo 10, Q1 10, mediana 15, Q3 20, máximo 20."
            << QStringList{"Caixa de Coluna 1: mínimo = 1", "Caixa de Coluna 1: Q1 = 1,5",
                           "Caixa de Coluna 1: mediana = 2", "Caixa de Coluna 1: Q3 = 2,5",
                           "Caixa de Coluna 1: máximo = 3", "Caixa de Coluna 2: mínimo = 10",
                           "Caixa de Coluna 2: Q1 = 10", "Caixa de Coluna 2: mediana = 15",
                           "Caixa de Coluna 2: Q3 = 20", "Caixa de Coluna 2: máximo = 20"};
        // Sectors take text as well as numbers, and equal texts are counted together: Azul appears
        // twice in 4 values, hence 50 %.
        QTest::newRow("pie chart of categories")
            << "pie" << QStringList{"Azul", "Verde", "Azul", "Vermelho"} << QStringList{} << "Cor"
            << "Gráfico circular de Cor: 4 valores em 3 setores; o maior setor é Azul, com 2 valores, 50 %."
            << QStringList{"Setor 1 de 3: Azul, 2 valores, 50 %", "Setor 2 de 3: Verde, 1 valor, 25 %",
                           "Setor 3 de 3: Vermelho, 1 valor, 25 %"};
        // When the sectors are equal none is named as the largest; one phrase gives the count and
        // share they have in common.
        QTest::newRow("pie chart, equal sectors")
            << "pie" << QStringList{"1", "2", "3"} << QStringList{} << ""
            << "Gráfico circular de Coluna 1: 3 valores em 3 setores; todos os setores têm 1 valor, 33,3 %."
            << QStringList{"Setor 1 de 3: 1, 1 valor, 33,3 %", "Setor 2 de 3: 2, 1 valor, 33,3 %",
                           "Setor 3 de 3: 3, 1 valor, 33,3 %"};
    }
    void sentences()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, column1);
        QFETCH(QStringList, column2);
        QFETCH(QString, title1);
        QFETCH(QString, description);
        QFETCH(QStringList, sentences);
        Table table(column1, column2);
        // Row 0 holds the column's heading, above the data, so the title doesn't count as a value.
        if (!title1.isEmpty())
            table.setCell(1, 0, title1);
        // The ticks stand for the columns in order: the first is always used, the second only when
        // the row gives it data, the third never.
        const ChartResult chart = Draw(kind, table, {true, !column2.isEmpty(), false});
        QVERIFY(chart.drawn());
        QCOMPARE(chart.account.description, description);
        QCOMPARE(Sentences(chart.account), sentences);
        // Every element lies in the picture, where its mark is drawn beside it.
        for (const ChartElement &e : chart.account.elements) {
            // An overlap is enough: an area may reach past the edge of the picture, but one wholly
            // outside fails.
            QVERIFY2(QRect(QPoint(0, 0), Size).intersects(e.area), qPrintable(e.sentence));
            // The pan is optional. Where an element has one, it must stay within the 0 to 1 that
            // PanAt gives across the picture.
            if (e.pan)
                QVERIFY(*e.pan >= 0 && *e.pan <= 1);
        }
    }

    // The values the tones follow, and the range they are heard on.
    void tones_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QStringList>("column2");
        QTest::addColumn<QList<double>>("tones"); // NaN: no tone
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // Stands for an element without a tone, since a list of doubles has no empty entry.
        const double none = std::nan("");
        // The range starts at 0, not at the smallest frequency, so a frequency of 1 against a
        // highest of 2 is heard halfway up.
        QTest::newRow("bar: frequencies from 0") << "bar" << QStringList{"7", "9", "7"} << QStringList{}
                                                 << QList<double>{2, 1} << 0.0 << 2.0;
        // The tone follows y as placed, without its decimals: 7,9 is heard as 7, which also sets
        // the top of the range.
        QTest::newRow("points: y") << "scatter" << QStringList{"1", "2", "3"} << QStringList{"5", "-1", "7,9"}
                                   << QList<double>{5, -1, 7} << -1.0 << 7.0;
        // The points are sorted by x, so the one typed second is heard first. Unlike in the
        // scatter plot, y keeps its decimals here: 3,5 stays 3,5. The two silent entries are the
        // line and the centre, which come after the points.
        QTest::newRow("regression: line and centre silent")
            << "regression" << QStringList{"2", "1"} << QStringList{"3,5", "1"} << QList<double>{1, 3.5, none, none}
            << 1.0 << 3.5;
        QTest::newRow("box plot: on its scale") << "box plot" << QStringList{"1", "2", "2", "3"} << QStringList{}
                                                << QList<double>{1, 1.5, 2, 2.5, 3} << 1.0 << 3.0;
        QTest::newRow("pie: counts from 0") << "pie" << QStringList{"a", "b", "b"} << QStringList{}
                                            << QList<double>{1, 2} << 0.0 << 2.0;
    }
    void tones()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, column1);
        QFETCH(QStringList, column2);
        QFETCH(QList<double>, tones);
        QFETCH(double, low);
        QFETCH(double, high);
        Table table(column1, column2);
        const ChartResult chart = Draw(kind, table, {true, !column2.isEmpty(), false});
        QVERIFY(chart.drawn());
        // An absent tone is turned into NaN, to match the way the expected list marks silence.
        QList<double> heard;
        for (const ChartElement &e : chart.account.elements)
            heard << (e.tone ? double(*e.tone) : std::nan(""));
        // QCOMPARE leaves the function when it fails, so the loop below can index both lists by
        // the same i.
        QCOMPARE(heard.size(), tones.size());
        // NaN is not equal even to itself, so silence has to be tested with isnan; a plain ==
        // would fail for the line and the centre.
        for (int i = 0; i < tones.size(); ++i)
            QVERIFY2(std::isnan(tones[i]) ? std::isnan(heard[i]) : heard[i] == tones[i], qPrintable(QString::number(i)));
        if (chart.account.toneLow)
            QCOMPARE(double(*chart.account.toneLow), low);
        if (chart.account.toneHigh)
            QCOMPARE(double(*chart.account.toneHigh), high);
    }

    // "Ver como tabela": the numbers in full, as the panel writes them.
    void tables_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QStringList>("column2");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<int>("rows");
        // One row per distinct value, so three values give two rows. The share is 2 of 3, written
        // as 66,7.
        QTest::newRow("bar") << "bar" << QStringList{"7", "9", "7"} << QStringList{}
                             << QStringList{"Valor", "Frequência", "Frequência relativa (%)"}
                             << QStringList{"7", "2", "66,7"} << 2;
        // The brackets show which limit belongs to the class: 2 is in it, 4,6 belongs to the next
        // one.
        QTest::newRow("histogram") << "histogram" << QStringList{"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"}
                                   << QStringList{} << QStringList{"Classe", "Frequência", "Frequência relativa (%)"}
                                   << QStringList{"[2; 4,6[", "3", "30"} << 4;
        // Speech would shorten this x to 1,23; the table must keep all its digits.
        QTest::newRow("points: x in full") << "line" << QStringList{"1,23456789", "2"} << QStringList{"3", "4"}
                                           << QStringList{"x", "y"} << QStringList{"1,23456789", "3"} << 2;
        // The table has one row per box with the five measures side by side, although the same box
        // is explored as five elements.
        QTest::newRow("box plot") << "box plot" << QStringList{"1", "2", "2", "3"} << QStringList{}
                                  << QStringList{"Coluna", "mínimo", "Q1", "mediana", "Q3", "máximo"}
                                  << QStringList{"Coluna 1", "1", "1,5", "2", "2,5", "3"} << 1;
        // The angle is the sector's share of 360 degrees: 1 of 3 values gives 120. It keeps its
        // one decimal even when that is zero, whereas a spoken number drops it.
        QTest::newRow("pie") << "pie" << QStringList{"a", "b", "b"} << QStringList{}
                             << QStringList{"Categoria", "ni", "fi (%)", "ângulo (°)"}
                             << QStringList{"a", "1", "33,3", "120,0"} << 2;
    }
    void tables()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, column1);
        QFETCH(QStringList, column2);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, firstRow);
        QFETCH(int, rows);
        Table table(column1, column2);
        const ChartResult chart = Draw(kind, table, {true, !column2.isEmpty(), false});
        QCOMPARE(chart.account.headings, headings);
        // Checked before the rows are read: a wrong count, zero included, ends the test here, so
        // rows[0] exists on the next line.
        QCOMPARE(chart.account.rows.size(), rows);
        QCOMPARE(chart.account.rows[0], firstRow);
    }

    // A refused chart tells nothing.
    void refusedChartHasNoAccount()
    {
        // A bar chart needs numbers, so a column holding only text is refused. The pie chart
        // accepts such a column.
        Table table({"a"});
        const ChartResult chart = Draw("bar", table, {true, false, false});
        QVERIFY(!chart.drawn());
        QVERIFY(chart.account.isEmpty());
    }

    // Different values that rounding for speech would make sound alike are
    // said as written, in every chart that says its data; equal values alone
    // do not stop the rounding.
    void closeValuesApart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QStringList>("column2");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("sentences");
        // Rounded to three digits, 12,35 would become 12,4 and sound like its neighbour. That one
        // clash makes the values be said as written, in the description too. The two equal 12,4
        // share a bar and are no clash.
        QTest::newRow("bar chart of marks")
            << "bar" << QStringList{"12,35", "12,4", "12,45", "12,4", "13"} << QStringList{}
            << "Gráfico de barras de Coluna 1: 5 valores em 4 barras, de 12,35 a 13; a barra mais alta é 12,4, com 2 "
               "valores."
            << QStringList{"Barra 1 de 4: 12,35, frequência 1, 20 %", "Barra 2 de 4: 12,4, frequência 2, 40 %",
                           "Barra 3 de 4: 12,45, frequência 1, 20 %", "Barra 4 de 4: 13, frequência 1, 20 %"};
        // Rounding keeps the whole part and nothing more at this size, so both values would be
        // said as 10000000.
        QTest::newRow("bar chart near 10 million")
            << "bar" << QStringList{"10000000,1", "10000000,2"} << QStringList{}
            << "Gráfico de barras de Coluna 1: 2 valores em 2 barras, de 10000000,1 a 10000000,2; todas as barras "
               "têm 1 valor."
            << QStringList{"Barra 1 de 2: 10000000,1, frequência 1, 50 %", "Barra 2 de 2: 10000000,2, frequência 1, 50 %"};
        // The two 1,2345 are one value, and 1,23 and 2 still sound different, so nothing calls for
        // the full digits.
        QTest::newRow("bar chart, equal values still rounded")
            << "bar" << QStringList{"1,2345", "1,2345", "2"} << QStringList{}
            << "Gráfico de barras de Coluna 1: 3 valores em 2 barras, de 1,23 a 2; a barra mais alta é 1,23, com 2 "
               "valores."
            << QStringList{"Barra 1 de 2: 1,23, frequência 2, 66,7 %", "Barra 2 de 2: 2, frequência 1, 33,3 %"};
        // With five values the median belongs to neither half, so Q1 is the mean of 12,3 and
        // 12,35, or 12,325, and Q3 the mean of 12,45 and 12,5. Rounded, the minimum and Q1 would
        // both be 12,3.
        QTest::newRow("box plot of close marks")
            << "box plot" << QStringList{"12,3", "12,35", "12,4", "12,45", "12,5"} << QStringList{}
            << "Diagrama de extremos e quartis de Coluna 1: mínimo 12,3, Q1 12,325, mediana 12,4, Q3 12,475, máximo "
               "12,5."
            << QStringList{"Caixa de Coluna 1: mínimo = 12,3", "Caixa de Coluna 1: Q1 = 12,325",
                           "Caixa de Coluna 1: mediana = 12,4", "Caixa de Coluna 1: Q3 = 12,475",
                           "Caixa de Coluna 1: máximo = 12,5"};
        // Only the data and the centre are said in full; the line's coefficients are still
        // rounded. The intercept is 10000000,2 - 0,2 × 10000000,5 = 8000000,1, which is said as
        // 8000000.
        QTest::newRow("regression near 10 million")
            << "regression" << QStringList{"10000000", "10000000,5", "10000001"}
            << QStringList{"10000000,1", "10000000,2", "10000000,3"}
            << "Reta de regressão com x de Coluna 1 e y de Coluna 2: 3 pontos, x de 10000000 a 10000001, y de "
               "10000000,1 a 10000000,3; reta y = 0,2 x + 8000000, r = 1, correlação linear positiva perfeita; "
               "centro de gravidade em x 10000000,5, y 10000000,2."
            << QStringList{"Ponto 1 de 3: x 10000000, y 10000000,1", "Ponto 2 de 3: x 10000000,5, y 10000000,2",
                           "Ponto 3 de 3: x 10000001, y 10000000,3", "Reta de regressão: y = 0,2 x + 8000000, r = 1",
                           "Centro de gravidade em x 10000000,5, y 10000000,2"};
        // The line gives about 10000000,133, 10000000,233 and 10000000,333 at the three x, which
        // leaves residuals of -0,0333, 0,0667 and -0,0333. Their squares add up to 0,00667. x and
        // y are said in full while the residuals are rounded, and the zero line comes last.
        QTest::newRow("residuals near 10 million")
            << "residuals" << QStringList{"10000000", "10000000,5", "10000001"}
            << QStringList{"10000000,1", "10000000,3", "10000000,3"}
            << "Resíduos da reta de regressão de Coluna 2 face a Coluna 1: 3 pontos, x de 10000000 a 10000001, "
               "resíduos de -0,0333 a 0,0667; reta y = 0,2 x + 8000000; soma dos quadrados dos resíduos 0,00667."
            << QStringList{"Ponto 1 de 3: x 10000000, y 10000000,1, resíduo -0,0333",
                           "Ponto 2 de 3: x 10000000,5, y 10000000,3, resíduo 0,0667",
                           "Ponto 3 de 3: x 10000001, y 10000000,3, resíduo -0,0333",
                           "Linha do zero: a reta de regressão"};
        // 12,35 is a decimal half and rounds away from zero to 12,4, the very value of the other
        // point.
        QTest::newRow("scatter plot of close x")
            << "scatter" << QStringList{"12,35", "12,4"} << QStringList{"1", "2"}
            << "Nuvem de pontos com x de Coluna 1 e y de Coluna 2: 2 pontos, x de 12,35 a 12,4, y de 1 a 2."
            << QStringList{"Ponto 1 de 2: x 12,35, y 1", "Ponto 2 de 2: x 12,4, y 2"};
    }
    // Takes the same path as sentences(), but without a title, so the columns go by their default
    // names.
    void closeValuesApart()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, column1);
        QFETCH(QStringList, column2);
        QFETCH(QString, description);
        QFETCH(QStringList, sentences);
        Table table(column1, column2);
        const ChartResult chart = Draw(kind, table, {true, !column2.isEmpty(), false});
        QVERIFY(chart.drawn());
        QCOMPARE(chart.account.description, description);
        QCOMPARE(Sentences(chart.account), sentences);
    }

    // Class limits that rounding would make one are said in full.
    void closeClassLimitsInFull()
    {
        // The values span 0,287, so two classes need a width above 0,1435 and get 0,2. The limits
        // are 1000,123, 1000,323 and 1000,523, and all three would be said as 1000 if rounded.
        Table table({"1000,123", "1000,2", "1000,3", "1000,41"});
        const ChartResult chart = Draw("histogram", table, {true, false, false});
        QVERIFY(chart.drawn());
        // Compares the opening of the sentence, up to the class's upper limit; the frequency that
        // follows is left out of the comparison.
        QVERIFY2(chart.account.elements[0].sentence.startsWith("Classe 1 de 2, de 1000,123 a 1000,323"),
                 qPrintable(chart.account.elements[0].sentence));
    }
};

// Supplies main() with the Qt application object that drawing text relies on. The .moc file
// included after it holds the meta-object code for the Q_OBJECT class defined in this source, so
// it has to come after the class.
QTEST_MAIN(TestChartAccount)
#include "tst_chartaccount.moc"
