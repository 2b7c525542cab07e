// Data grouped in classes: the classes (the learner's, with the last one
// closed where the maximum falls on its limit, and the histogram's), the
// exact figures estimated from them, and every refusal. The expected figures
// were worked by hand and checked with exact fractions.
#include "StatsFixture.h"
#include "core/Errors.h"
#include "stats/ClassTable.h"
#include "stats/ExactFraction.h"
#include "stats/GroupedData.h"

using namespace numivo;
using namespace statsfixture;

namespace {

const QString Rule = QString(34, QLatin1Char('-'));
// Cells are parted by tabs, as Row joins them. ni is the class's count, fi its share of n, Ni and
// Fi the running sums: 4 data of 20 after a first class of 1 give 4, 20,0, 5 and 25,0.
const QString Header = QStringLiteral("classe\txi\tni\tfi (%)\tNi\tFi (%)");
QString Row(const QStringList &cells) { return cells.join(QLatin1Char('\t')); }

// Twenty marks out of 20; 5, 10, 15 and 20 lie on class limits.
const QStringList Marks{"3",  "5",  "7",  "8",  "8",  "10", "10", "11", "12", "12",
                        "12", "13", "14", "14", "15", "16", "17", "18", "19", "20"};

// What one run left behind: beeps and panel lines in the order they came, and Describe's text of
// the result. That result is the selection's when the run ends there, otherwise the command's.
struct Outcome {
    QStringList events;
    QString shown;
};

// "Seleccione" gave `code`, the classes dialog `choice` with the two texts.
Outcome Run(const Columns &columns, int code, int choice, const QString &first = {}, const QString &width = {})
{
    // The headings go in first because refusals quote the column's title, as in 'Coluna 1'.
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, columns);
    Recorder recorder;
    Outcome outcome;
    GroupingData data;
    StatResult ending;
    // False means that the run ended at the selection, with its result in ending. The command is
    // then not called, so the class texts play no part when a column is refused.
    if (!ReadSelectedGroupingData(grid, code, recorder, recorder, data, ending))
        outcome.shown = Describe(ending);
    else
        outcome.shown = Describe(ClassTableCommand(data, choice, first, width, recorder, recorder));
    // Taken after both steps, since either may beep or write.
    outcome.events = recorder.events;
    return outcome;
}

// Skips the selection and the panel text and gives the table itself. Values go in column 1 and
// frequencies, when given, in column 2; a 0 tells ReadGroupingData that there is no frequency
// column.
GroupedTable Grouped(const QStringList &values, int choice, const QString &first = {}, const QString &width = {},
                     const QStringList &frequencies = {})
{
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, Columns{values, frequencies});
    Recorder recorder;
    GroupingData data;
    GroupedTable table;
    // The || stops at a failed read, so data that was refused is not grouped. A refusal does not
    // fail the test here: its lines go to the log, and the table is returned as it stands for the
    // caller to compare.
    if (!ReadGroupingData(grid, 1, frequencies.isEmpty() ? 0 : 2, recorder, recorder, data)
        || !GroupIntoClasses(data, choice, first, width, recorder, recorder, table))
        qWarning() << recorder.events;
    return table;
}

// Class text and count together, as "[0; 5[ 1", so that one comparison checks limits, brackets and
// counts.
QStringList Classes(const GroupedTable &table)
{
    QStringList classes;
    for (int i = 0; i < table.classCount(); ++i)
        classes << table.classText(i) + QStringLiteral(" ") + QString::number(table.counts[i]);
    return classes;
}

} // namespace

// The tests go by two main routes. Run takes the whole command, from the selection to the panel
// lines, and its recorded events are compared; Grouped stops at the table, whose classes and
// figures are compared directly. A slot ending in _data fills the rows for the slot of the same
// name, which Qt Test calls once per row.
class TestClassTable : public QObject {
    Q_OBJECT
private slots:
    // The whole panel text of a table worked by hand: four classes of width
    // 5 from 0, the last closed on the maximum 20; Q1 falls on a limit.
    void marksOutOfTwenty()
    {
        // Code 100 reads column 1 alone; the refusals below use 120 for values in column 1 with
        // frequencies in column 2.
        const Outcome o = Run(Columns{Marks}, 100, ClassChoice::Chosen, "0", "5");
        QCOMPARE(o.shown, QStringLiteral(" scrolled"));
        // Compared as a whole, so an extra line, a missing one or a beep fails the test. For Q1,
        // n/4 = 5 is just what Ni reaches at the end of [5; 10[. The interpolation stays in that
        // class and gives its upper limit: 5 + (5 - 1)/4 × 5 = 10.
        const QStringList expected{
            Rule,
            "Tabela de classes",
            "Coluna 1",
            "n = 20",
            "Classes de amplitude 5",
            "a partir de 0.",
            Header,
            Row({"[0; 5[", "2,5", "1", "5,0", "1", "5,0"}),
            Row({"[5; 10[", "7,5", "4", "20,0", "5", "25,0"}),
            Row({"[10; 15[", "12,5", "9", "45,0", "14", "70,0"}),
            Row({"[15; 20]", "17,5", "6", "30,0", "20", "100,0"}),
            "A última classe é fechada: inclui o",
            "máximo, 20.",
            "classe modal: [10; 15[ (ni = 9)",
            "média: 12,5",
            "desvio padrão:",
            // 5·√(280/380) and 5·√(280/400)
            "  amostra: 4,29197537639476",
            "  população: 4,18330013267038",
            "Estimados a partir das marcas (xi).",
            "Interpolação linear na classe onde",
            "Ni passa n/4 (Q1), n/2 (Me), 3n/4 (Q3):",
            "Q1: 10",
            "  em [5; 10[, Ni de 1 a 5:",
            "  5 + (5 - 1)/4 × 5",
            "mediana: 12,7777777777778",
            "  em [10; 15[, Ni de 5 a 14:",
            "  10 + (10 - 5)/9 × 5",
            "Q3: 15,8333333333333",
            "  em [15; 20], Ni de 14 a 20:",
            "  15 + (15 - 14)/6 × 5",
        };
        QCOMPARE(o.events, expected);
    }

    // Lines too long for the narrow panel are cut between their parts, never
    // inside a class nor before a lone number.
    void longLinesCutWhereTheyRead()
    {
        // The second 1016 matters twice: it makes [1014,5; 1016,875[ the only class with 3 data,
        // and it brings n to 13, so that n/4 is not whole. The maximum, 1026, lies below the last
        // limit, 1026,375, so the last class stays open.
        const GroupedTable table = Grouped({"1012,25", "1013,5", "1014,75", "1016", "1017,25", "1018,5", "1019,75",
                                            "1021", "1022,25", "1023,5", "1024,75", "1026", "1016"},
                                           ClassChoice::Chosen, "1012,125", "2,375");
        const QStringList lines = ClassTableLines(table);
        // Gives count lines starting at the first one equal to the whole of line. A line that is
        // absent gives an empty list, so the comparison fails instead of reading past the end.
        auto after = [&lines](const QString &line, int count) {
            const qsizetype at = lines.indexOf(line);
            return at < 0 ? QStringList{} : lines.mid(at, count);
        };
        QCOMPARE(after("Classes de amplitude 2,375", 2), (QStringList{"Classes de amplitude 2,375", "a partir de 1012,125."}));
        QCOMPARE(after("classe modal: [1014,5; 1016,875[", 2),
                 (QStringList{"classe modal: [1014,5; 1016,875[", "(ni = 3)"}));
        // n/4 = 3,25 in the second class, of 3 data: 1014,5 + 1,25/3 × 2,375.
        QCOMPARE(after("Q1: 1015,48958333333", 4),
                 (QStringList{"Q1: 1015,48958333333", "  em [1014,5; 1016,875[,", "  Ni de 2 a 5:",
                              "  1014,5 + (3,25 - 2)/3 × 2,375"}));
        // 3n/4 = 9,75 falls in the fifth class, after 9 data: 1021,625 + 0,75/2 × 2,375 =
        // 1022,515625. Class and Ni share a line of 36 characters here, while for Q1 they would
        // take 37 and are cut after the class.
        QCOMPARE(after("Q3: 1022,515625", 3),
                 (QStringList{"Q3: 1022,515625", "  em [1021,625; 1024[, Ni de 9 a 11:",
                              "  1021,625 + (9,75 - 9)/2 × 2,375"}));
    }

    // What the dialog asks before it closes: the refusal GroupIntoClasses
    // would write, its one beep, nothing written, and the box at fault.
    void refusalBeforeClosing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("field");
        QTest::newRow("classes that can be made") << "0" << "5" << QStringList{} << int(ClassField::None);
        QTest::newRow("first not a number") << "a" << "5"
                                            << QStringList{"O limite inferior da 1.ª classe", "não é um número válido."}
                                            << int(ClassField::First);
        // The smallest mark is 3, so classes starting at 4 would leave it out.
        QTest::newRow("first above the minimum")
            << "4" << "5" << QStringList{"O limite inferior da 1.ª classe não pode", "ser maior do que o mínimo, 3."}
            << int(ClassField::First);
        QTest::newRow("width negative") << "0" << "-5"
                                        << QStringList{"A amplitude das classes tem que ser", "maior do que 0."}
                                        << int(ClassField::Width);
        // From 0 to the maximum 20 in steps of 0,1 makes 200 classes and not 201, as the last one
        // is closed on 20.
        QTest::newRow("too many classes")
            << "0" << "0,1"
            << QStringList{"Estas classes seriam 200;", "no máximo, 50.", "Escolha uma amplitude maior."}
            << int(ClassField::Width);
        // Here neither box is named, though the width is what brings in the digits: the refusal
        // speaks of the values as a whole.
        QTest::newRow("too many digits") << "0" << "0,0000000000000000000000001"
                                         << QStringList{"Os valores têm demasiados algarismos", "para os agrupar em classes."}
                                         << int(ClassField::None);
    }
    void refusalBeforeClosing()
    {
        QFETCH(QString, first);
        QFETCH(QString, width);
        QFETCH(QStringList, lines);
        QFETCH(int, field);
        DataTable grid;
        grid.writeHeadings();
        Fill(grid, Columns{Marks});
        Recorder recorder;
        GroupingData data;
        QVERIFY(ReadGroupingData(grid, 1, 0, recorder, recorder, data));
        // Starts at a field that most rows do not expect, so those rows also prove that the call
        // sets it, back to None when there is no refusal.
        ClassField fault = ClassField::Width;
        QCOMPARE(ClassesRefusal(data, first, width, recorder, fault), lines);
        QCOMPARE(int(fault), field);
        QCOMPARE(recorder.events, lines.isEmpty() ? QStringList{} : QStringList{Beep});
    }

    // Classes whose last limit would pass the largest number there is are
    // refused with their reason (their figures could be written, but not
    // worked with); up to it, they are made.
    void limitsBeyondTheRange()
    {
        DataTable grid;
        grid.writeHeadings();
        // Both values can be read, but a width of 2E4931 would put the only class's upper limit at
        // 1,2E4932. The end of the range must therefore lie between 1,1E4932 and 1,2E4932 for this
        // test to hold.
        Fill(grid, Columns{{"1E4932", "1,1E4932"}});
        Recorder recorder;
        GroupingData data;
        QVERIFY(ReadGroupingData(grid, 1, 0, recorder, recorder, data));
        ClassField field = ClassField::None;
        QCOMPARE(ClassesRefusal(data, "1E4932", "2E4931", recorder, field),
                 (QStringList{"Estas classes passam o maior número", "que a calculadora guarda."}));
        QCOMPARE(int(field), int(ClassField::Width));
        // With this width the upper limit is 1,1E4932, the maximum itself. The class is closed on
        // it, so no further class, with a limit out of range, is needed.
        QCOMPARE(ClassesRefusal(data, "1E4932", "1E4931", recorder, field), QStringList{});
        GroupedTable table;
        QVERIFY(GroupIntoClasses(data, ClassChoice::Chosen, "1E4932", "1E4931", recorder, recorder, table));
        QCOMPARE(table.classText(0), QStringLiteral("[1E4932; 1,1E4932]"));
    }

    // Classes and figures of several data sets, against exact fractions.
    void figures_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("classes");
        // They come from the classes, not from the data. In the first row the three values average
        // 0,2, but the class marks give (0,15 + 2 · 0,25)/3 = 0,2167; for Q1, n/4 = 0,75 gives 0,1
        // + 0,75/1 × 0,1 = 0,175.
        QTest::addColumn<QStringList>("figures"); // mean, Q1, median, Q3
        // 0,1 + 0,2 is not 0,3 in binary: here it is, and 0,3 closes the last class.
        QTest::newRow("tenths on the limits")
            << QStringList{"0,1", "0,2", "0,3"} << QStringList{} << QString("0,1") << QString("0,1")
            << QStringList{"[0,1; 0,2[ 1", "[0,2; 0,3] 2"}
            << QStringList{"0,216666666666667", "0,175", "0,225", "0,2625"};
        // Open last class: 20 lies inside [20; 25[.
        QTest::newRow("first limit below the minimum")
            << QStringList{"12", "17", "21", "8"} << QStringList{} << QString("5") << QString("5")
            << QStringList{"[5; 10[ 1", "[10; 15[ 1", "[15; 20[ 1", "[20; 25[ 1"}
            << QStringList{"15", "10", "15", "20"};
        // Limits count upwards from the first one below zero too. Q1 takes 0,75 of the first
        // class, -6 + 0,75 × 2 = -4,5, and Q3 takes 0,25 of the last, -2 + 0,25 × 2 = -1,5.
        QTest::newRow("negative values")
            << QStringList{"-5", "-3", "-1"} << QStringList{} << QString("-6") << QString("2")
            << QStringList{"[-6; -4[ 1", "[-4; -2[ 1", "[-2; 0[ 1"}
            << QStringList{"-3", "-4,5", "-3", "-1,5"};
        // Every digit of values far from 0 is kept.
        QTest::newRow("large and close")
            << QStringList{"10000000,1", "10000000,2", "10000000,3"} << QStringList{} << QString("10000000,1") << QString("0,1")
            << QStringList{"[10000000,1; 10000000,2[ 1", "[10000000,2; 10000000,3] 2"}
            << QStringList{"10000000,2166667", "10000000,175", "10000000,225", "10000000,2625"};
        // n is the sum of the frequencies, 20, not the six rows. The value 4 has frequency 0, so
        // [3; 5[ holds just the 2 data of value 3.
        QTest::newRow("frequency table")
            << QStringList{"1", "2", "3", "4", "5", "6"} << QStringList{"3", "5", "2", "0", "6", "4"} << QString("1") << QString("2")
            << QStringList{"[1; 3[ 8", "[3; 5[ 2", "[5; 7[ 10"}
            // x̄ = (8·2 + 2·4 + 10·6)/20; Q1 = 1 + 5/8·2; Me = 3 + 2/2·2, where N
            // reaches 10 at the class's end; Q3 = 5 + 5/10·2
            << QStringList{"4,2", "2,25", "5", "6"};
        // The maximum equals the first limit, and one class is still made. The mean is the class
        // mark, 5,5, not the datum, and the quartiles spread over the class as if it were evenly
        // filled.
        QTest::newRow("one datum")
            << QStringList{"5"} << QStringList{} << QString("5") << QString("1") << QStringList{"[5; 6[ 1"}
            << QStringList{"5,5", "5,25", "5,5", "5,75"};
        // Spaces, signs and exponents are read as numbers, and the classes show plain figures. The
        // maximum, 25, is 10 + 3 × 5, so the third class is closed on it.
        QTest::newRow("written otherwise")
            << QStringList{" 1E1", "+15", "2,50E1"} << QStringList{} << QString("1,0e1") << QString("5,00")
            << QStringList{"[10; 15[ 1", "[15; 20[ 1", "[20; 25] 1"}
            << QStringList{"17,5", "13,75", "17,5", "21,25"};
    }
    void figures()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, frequencies);
        QFETCH(QString, first);
        QFETCH(QString, width);
        const GroupedTable table = Grouped(values, ClassChoice::Chosen, first, width, frequencies);
        QFETCH(QStringList, classes);
        QCOMPARE(Classes(table), classes);
        // Compared as texts of at most 15 significant digits, which is why the mean of the large
        // values ends at 10000000,2166667.
        const QStringList found{table.meanText(), table.quartileText(table.q1), table.quartileText(table.median),
                                table.quartileText(table.q3)};
        QFETCH(QStringList, figures);
        QCOMPARE(found, figures);
    }

    // Taken from the histogram: its width, its ⌈√n⌉ classes from the minimum,
    // and one more when the maximum falls on the last limit, as it draws them.
    void histogramClasses_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QString>("line");
        // Ten rows give ⌈√10⌉ = 4 classes. Four times 2,6 is 10,4, a little more than the range of
        // 10, so the maximum 12 lies inside the last class.
        QTest::newRow("ten values") << QStringList{"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"} << QStringList{}
                                    << QStringList{"[2; 4,6[ 3", "[4,6; 7,2[ 2", "[7,2; 9,8[ 3", "[9,8; 12,4[ 2"}
                                    << QString("Classes do histograma (k = 4, h = 2,6).");
        // Two rows give 2 classes of 0,4, and 0,8 falls on their last limit. A third class takes
        // it, where chosen classes would close the second.
        QTest::newRow("maximum on the last limit")
            << QStringList{"0", "0,8"} << QStringList{} << QStringList{"[0; 0,4[ 1", "[0,4; 0,8[ 0", "[0,8; 1,2[ 1"}
            << QString("Classes do histograma (k = 3, h = 0,4).");
        // The number of classes follows the rows, not the data: ⌈√3⌉ = 2, while the 10 data would
        // give 4.
        QTest::newRow("frequency table") << QStringList{"10", "20", "30"} << QStringList{"2", "3", "5"}
                                         << QStringList{"[10; 20,5[ 5", "[20,5; 31[ 5"}
                                         << QString("Classes do histograma (k = 2, h = 10,5).");
        // A range of 0 still gets a width above 0, and the second class is kept though it is
        // empty.
        QTest::newRow("equal values") << QStringList{"4", "4", "4"} << QStringList{}
                                      << QStringList{"[4; 4,1[ 3", "[4,1; 4,2[ 0"}
                                      << QString("Classes do histograma (k = 2, h = 0,1).");
        // The histogram spans every row of the values, a frequency of 0 too.
        QTest::newRow("largest value never occurs")
            << QStringList{"10", "20", "30", "40"} << QStringList{"2", "3", "5", "0"}
            << QStringList{"[10; 25,5[ 5", "[25,5; 41[ 5"} << QString("Classes do histograma (k = 2, h = 15,5).");
        // The 0 never occurs but sets the first limit. [0; 15,5[ then counts only the 2 data of
        // value 10.
        QTest::newRow("smallest value never occurs")
            << QStringList{"0", "10", "20", "30"} << QStringList{"0", "2", "3", "5"}
            << QStringList{"[0; 15,5[ 2", "[15,5; 31[ 8"} << QString("Classes do histograma (k = 2, h = 15,5).");
    }
    void histogramClasses()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, frequencies);
        // The two typed texts are left empty, as the histogram's classes come from the data alone.
        const GroupedTable table = Grouped(values, ClassChoice::Histogram, {}, {}, frequencies);
        QFETCH(QStringList, classes);
        QCOMPARE(Classes(table), classes);
        QFETCH(QString, line);
        QCOMPARE(ClassesChosenLines(table).join(u' '), line);
        // A maximum on the last limit gets its own class here, so the last class stays open in
        // these rows.
        QVERIFY(!table.lastClosed);
    }

    // The dialog offers the histogram's first limit and width as typed texts,
    // from every row of the values (a frequency of 0 too, as the histogram).
    void histogramRuleOffered_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("count");
        // The smallest value is not in the first row, so a first limit of 2 shows that the minimum
        // is looked for.
        QTest::newRow("one column") << Columns{{"12", "2", "3", "3", "5", "7", "8", "8", "9", "10"}} << "2" << "2,6" << 4;
        QTest::newRow("first row never occurs") << Columns{{"0", "10", "20", "30"}, {"0", "2", "3", "5"}} << "0"
                                                << "15,5" << 2;
    }
    void histogramRuleOffered()
    {
        QFETCH(Columns, columns);
        DataTable grid;
        grid.writeHeadings();
        Fill(grid, columns);
        Recorder recorder;
        GroupingData data;
        QVERIFY(ReadGroupingData(grid, 1, columns.c2.isEmpty() ? 0 : 2, recorder, recorder, data));
        const HistogramClassRule rule = HistogramClassesOf(data);
        // QTEST compares with the current row's entry in the column of that name, so the names and
        // types here must match those declared in the _data slot.
        QTEST(rule.first, "first");
        QTEST(rule.width, "width");
        QTEST(rule.count, "count");
    }

    void modalClass_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one") << QStringList{"1", "6", "7", "8"} << QStringList{"classe modal: [5; 10[ (ni = 3)"};
        // The 7 is what makes this a tie for the mode: its class has 1, fewer than the other two.
        // Without it the classes that occur would all have 2, and the answer would be that there
        // is none, as in the last row.
        QTest::newRow("two") << QStringList{"1", "2", "11", "12", "7"}
                             << QStringList{"classes modais (ni = 2 cada):", "  [0; 5[", "  [10; 15["};
        QTest::newRow("none") << QStringList{"1", "7", "12"}
                              << QStringList{"classe modal: não há, todas as classes", "têm ni = 1."};
        // An empty class does not count among those that occur.
        QTest::newRow("none, with an empty class")
            << QStringList{"1", "2", "16", "17"} << QStringList{"classe modal: não há, todas as classes", "têm ni = 2."};
    }
    void modalClass()
    {
        QFETCH(QStringList, values);
        const GroupedTable table = Grouped(values, ClassChoice::Chosen, "0", "5");
        QFETCH(QStringList, lines);
        QCOMPARE(ModalClassLines(table), lines);
    }

    void deviations()
    {
        const GroupedTable table = Grouped(Marks, ClassChoice::Chosen, "0", "5");
        // σ² = 25 · 280 / 400 = 17,5; s² = 25 · 280 / 380.
        QCOMPARE(FloatToStr(table.populationDeviation()), QStringLiteral("4,18330013267038"));
        QCOMPARE(FloatToStr(table.sampleDeviation()), QStringLiteral("4,29197537639476"));
        // With one datum the sample deviation would divide by n - 1 = 0, so the panel says there
        // is none. The population's is 0, as the only class mark is also the mean.
        const Outcome o = Run(Columns{{"5"}}, 100, ClassChoice::Chosen, "5", "1");
        QVERIFY(o.events.contains(QStringLiteral("  amostra: não há (n = 1)")));
        QVERIFY(o.events.contains(QStringLiteral("  população: 0")));
    }

    void refusals_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("events");
        const Columns some{{"3", "7", "12"}};
        // The decimal sign is a comma, so a number typed with a point is refused, not read as 2,5
        // or 25.
        QTest::newRow("first not a number") << some << 100 << QString("2.5") << QString("5")
                                            << QStringList{Beep, "O limite inferior da 1.ª classe", "não é um número válido."};
        QTest::newRow("first empty") << some << 100 << QString("") << QString("5")
                                     << QStringList{Beep, "O limite inferior da 1.ª classe", "não é um número válido."};
        QTest::newRow("width not a number") << some << 100 << QString("0") << QString("cinco")
                                            << QStringList{Beep, "A amplitude das classes não é", "um número válido."};
        // The value is tested, not the text: 0,0 is refused as 0 would be.
        QTest::newRow("width 0") << some << 100 << QString("0") << QString("0,0")
                                 << QStringList{Beep, "A amplitude das classes tem que ser", "maior do que 0."};
        QTest::newRow("width negative") << some << 100 << QString("0") << QString("-5")
                                        << QStringList{Beep, "A amplitude das classes tem que ser", "maior do que 0."};
        QTest::newRow("first above the minimum")
            << some << 100 << QString("3,5") << QString("5")
            << QStringList{Beep, "O limite inferior da 1.ª classe não pode", "ser maior do que o mínimo, 3."};
        // The count on a line of its own, so the limit is never cut off by the narrow panel.
        QTest::newRow("too many classes") << some << 100 << QString("0") << QString("0,1")
                                          << QStringList{Beep, "Estas classes seriam 120;", "no máximo, 50.",
                                                         "Escolha uma amplitude maior."};
        // 1000000,5 / 0,0001 = 10000005000, more than 32 bits can hold. The exact count must still
        // be told, so it has to be worked out in a wider type and before any class is made.
        QTest::newRow("far too many classes") << Columns{{"1", "1000000,5"}} << 100 << QString("0") << QString("0,0001")
                                              << QStringList{Beep, "Estas classes seriam 10000005000;",
                                                             "no máximo, 50.", "Escolha uma amplitude maior."};
        // Brought to the same power of ten, 1E10 and 1E-20 differ by 30 places. The limit and the
        // width are harmless, so the refusal is due to the data.
        QTest::newRow("too many digits") << Columns{{"1E-20", "1E10"}} << 100 << QString("0") << QString("1")
                                         << QStringList{Beep, "Os valores têm demasiados algarismos",
                                                        "para os agrupar em classes."};
        // From here on the limit and width are good, so the refusals come from the selection or
        // the columns.
        QTest::newRow("three columns") << some << int(Selection::AllThree) << QString("0") << QString("5")
                                       << QStringList{Beep, "Selecione no máximo duas colunas."};
        QTest::newRow("empty column") << Columns{} << 100 << QString("0") << QString("5") << QStringList{Beep, "'Coluna 1' não tem dados."};
        QTest::newRow("categories") << Columns{{"Azul", "Verde"}} << 100 << QString("0") << QString("5") << QStringList{Beep, "'Coluna 1', linha 1: 'Azul' não é um número."};
        QTest::newRow("fractional frequency")
            << Columns{{"1", "2"}, {"1", "1,5"}} << 120 << QString("0") << QString("5")
            << QStringList{Beep, "'Coluna 2', linha 2: a frequência 1,5 não é inteira."};
        // Each frequency of 0 is allowed by itself, so the column check lets both through; only
        // their sum shows that there are no data.
        QTest::newRow("frequencies add up to 0") << Columns{{"1", "2"}, {"0", "0"}} << 120 << QString("0") << QString("5")
                                                 << QStringList{Beep, "As frequências somam 0: não há dados."};
        QTest::newRow("lengths differ") << Columns{{"1", "2"}, {"1"}} << 120 << QString("0") << QString("5")
                                        << QStringList{Beep, "'Coluna 2', linha 2: falta o valor."};
    }
    void refusals()
    {
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(QString, first);
        QFETCH(QString, width);
        const Outcome o = Run(columns, code, ClassChoice::Chosen, first, width);
        QFETCH(QStringList, events);
        // The full list is compared, so a refusal must beep once, first, and leave no part of a
        // table behind it.
        QCOMPARE(o.events, events);
    }

    // A cancelled "Seleccione" or classes dialog writes nothing.
    void cancelled()
    {
        QCOMPARE(Run(Columns{Marks}, Selection::Cancelled, ClassChoice::Chosen, "0", "5").events, QStringList{});
        // The columns and both texts would make a good table, so the empty list shows that the
        // cancelled choice alone stops it.
        QCOMPARE(Run(Columns{Marks}, 100, ClassChoice::Cancelled, "0", "5").events, QStringList{});
    }

    // 16 digits ending in 5 round away from zero on the exact value, where
    // the nearest binary value may fall short of it.
    void fractionTie()
    {
        // The value is 1,000000000000005, and 15 digits leave the final 5 to be rounded: up to
        // 1,00000000000001.
        QCOMPARE(FractionText(1000000000000005, 1, -15), QStringLiteral("1,00000000000001"));
        QCOMPARE(FractionText(-1000000000000005, 1, -15), QStringLiteral("-1,00000000000001"));
        // The value is 1,000000000000004999, just under the tie, so it goes down. Rounding to 16
        // digits first would turn it into the tie above and then wrongly send it up; the rounding
        // must be done once.
        QCOMPARE(FractionText(1000000000000004999, 1000, -15), QStringLiteral("1"));
        // The same digits at a smaller scale: the 15 digits count from the first one that is not
        // 0, not from the comma.
        QCOMPARE(FractionText(-1000000000000005, 1, -19), QStringLiteral("-0,000100000000000001"));
    }

    // Exact fractions written as the general number text.
    void fractionText_data()
    {
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        // The value is num / den × 10^exponent.
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << qint64(1) << qint64(3) << 0 << QString("0,333333333333333");
        QTest::newRow("two thirds") << qint64(2) << qint64(3) << 0 << QString("0,666666666666667");
        QTest::newRow("tenths") << qint64(3) << qint64(1) << -1 << QString("0,3");
        QTest::newRow("negative") << qint64(-5) << qint64(1) << -16 << QString("-5E-16");
        // -7/8 × 10^-4 = -0,875 × 10^-4, which is written with one digit before the comma:
        // -8,75E-5.
        QTest::newRow("negative ratio") << qint64(-7) << qint64(8) << -4 << QString("-8,75E-5");
        QTest::newRow("scientific") << qint64(15) << qint64(1) << 19 << QString("1,5E20");
        QTest::newRow("small") << qint64(1) << qint64(1) << -5 << QString("1E-5");
        // The smallest power of ten written out in full; the row above, one place lower, turns to
        // the E form.
        QTest::newRow("ten thousandth") << qint64(1) << qint64(1) << -4 << QString("0,0001");
        QTest::newRow("fifteen digits") << qint64(999999999999999) << qint64(1) << 0 << QString("999999999999999");
        // Sixteen nines do not fit in 15 digits. Rounding carries through them all and adds a
        // place, so the exponent must grow with it: 1E16, not 1E15.
        QTest::newRow("carries") << qint64(9999999999999999) << qint64(1) << 0 << QString("1E16");
        QTest::newRow("zero") << qint64(0) << qint64(7) << 3 << QString("0");
    }
    void fractionText()
    {
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(int, exponent);
        QFETCH(QString, text);
        QCOMPARE(FractionText(num, den, exponent), text);
        // FractionValue may hold more digits than the text, so both sides are brought to the
        // general number text before they are compared. A zero is checked by its text alone.
        if (num != 0)
            QCOMPARE(FloatToStr(FractionValue(num, den, exponent)), FloatToStr(StrToFloat(text)));
    }
};

// Runs the tests without an application object, so a test added here cannot count on an event
// loop.
QTEST_APPLESS_MAIN(TestClassTable)
#include "tst_classtable.moc"
