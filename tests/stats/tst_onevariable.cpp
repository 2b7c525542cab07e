// The one-variable commands: the mode, the frequency table (numbers and
// categories), the summary, and their refusals.
#include "StatsFixture.h"
#include "core/Errors.h"
#include "stats/Categories.h"
#include "stats/Distribution.h"
#include "stats/FrequencyTable.h"
#include "stats/Mode.h"
#include "stats/Summary.h"

using namespace numivo;
using namespace statsfixture;

namespace {

// The expected reports compare this line as a whole string, so the count of 34 dashes matters as
// much as the character.
const QString Rule = QString(34, QLatin1Char('-'));
// Five titles parted by tabs, the same shape that Row gives a data line. The xi column holds a
// value or a category.
const QString Header = QStringLiteral("xi\tni\tfi (%)\tNi\tFi (%)");

// What one run of a command leaves behind, copied out so that the tests can compare it after the
// grid and the recorder are gone.
struct Outcome {
    QStringList events; // beeps and lines, in order
    // The command's return value as Describe words it: " scrolled" after a finished report, and
    // empty after a cancelled choice or most refusals.
    QString shown;
};

// Runs a command on a grid of its own, so no cell or event carries over from one call to the next.
// The command is any callable that takes the grid and the recorder, which lets Table and Summary
// share the set-up.
template <typename Command>
Outcome Run(const Columns &columns, Command command)
{
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, columns);
    Recorder recorder;
    Outcome outcome;
    // The command has to run before the events are copied, since it fills the recorder while it
    // works.
    outcome.shown = Describe(command(grid, recorder));
    outcome.events = recorder.events;
    return outcome;
}

// The recorder is passed twice so that one object receives both the beeps and the lines, in the
// order they come. The code names the columns by place: 100 is column 1, 20 is column 2, 120 takes
// values from column 1 and frequencies from column 2, and 103 takes frequencies from column 3.
Outcome Table(const Columns &columns, int code)
{
    return Run(columns, [code](const DataTable &g, Recorder &r) { return FrequencyTableCommand(g, code, r, r); });
}

// Takes the same column codes as Table. Cases that name no quartile rule get the rule of halves,
// so their expected quartiles depend on this default.
Outcome Summary(const Columns &columns, int code, QuartileRule rule = QuartileRule::Halves)
{
    return Run(columns, [code, rule](const DataTable &g, Recorder &r) { return SummaryCommand(g, code, rule, r, r); });
}

// Reads column 1 and words its mode without the rest of a report. The second argument is the
// number of the frequency column, and 0 means that each cell counts once.
QStringList ModeOf(const Columns &columns, int frequencies = 0)
{
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, columns);
    Recorder recorder;
    Distribution d;
    // A refused read returns its beep and message instead of mode lines, so a failing comparison
    // shows the reason and not just an empty list.
    if (!ReadDistribution(grid, 1, frequencies, true, recorder, recorder, d))
        return recorder.events;
    return ModeLines(d);
}

// Tabs part the cells because a category may hold blanks itself, as "Turma 9" does.
QString Row(const QStringList &cells) { return cells.join(QLatin1Char('\t')); }

} // namespace

// Qt Test calls each private slot as a test. A slot whose name ends in _data runs before its
// namesake and supplies the rows that QFETCH reads, so the column names and types in the two must
// agree.
class TestOneVariable : public QObject {
    Q_OBJECT
private slots:
    // The rows cover the three wordings: one mode, several modes with their common count, and no
    // mode because every value that occurs does so equally often.
    void mode_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("frequencies");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one") << Columns{{"3", "1", "3", "2"}} << 0 << QStringList{"moda: 3 (2 vezes)"};
        // 5 and 5,0 are one number, shown as it was first typed. With a single distinct value
        // every value ties, yet this counts as a mode and not as "não há".
        QTest::newRow("one value only") << Columns{{"5", "5,0"}} << 0 << QStringList{"moda: 5 (2 vezes)"};
        QTest::newRow("single datum") << Columns{{"7"}} << 0 << QStringList{"moda: 7 (1 vez)"};
        // The modes come in ascending order, not in the order typed. A semicolon parts them
        // because the comma is the decimal sign.
        QTest::newRow("several") << Columns{{"3", "2", "1", "2", "3"}} << 0
                                 << QStringList{"modas (2 vezes cada):", "  2; 3"};
        QTest::newRow("none") << Columns{{"1", "3", "2"}} << 0
                              << QStringList{"moda: não há, todos os valores", "ocorrem 1 vez."};
        QTest::newRow("none, twice each") << Columns{{"1", "2", "1", "2"}} << 0
                                          << QStringList{"moda: não há, todos os valores", "ocorrem 2 vezes."};
        // Outer blanks are dropped before counting, so " Azul " and Azul make 2 against 1 for
        // Verde.
        QTest::newRow("categories") << Columns{{"Verde", "Azul", " Azul "}} << 0 << QStringList{"moda: Azul (2 vezes)"};
        // The typed frequencies decide, not the number of cells: 20 and 30 have 7 each and 10 has
        // only 4.
        QTest::newRow("table") << Columns{{"10", "20", "30"}, {"4", "7", "7"}} << 2
                               << QStringList{"modas (7 vezes cada):", "  20; 30"};
        // A value typed with frequency 0 does not occur: the other two tie.
        QTest::newRow("table with a 0") << Columns{{"1", "2", "3"}, {"2", "2", "0"}} << 2
                                        << QStringList{"moda: não há, todos os valores", "ocorrem 2 vezes."};
        QStringList many;
        // Each of the twelve values goes in twice, so that they all tie at 2.
        for (int i = 1; i <= 12; ++i)
            many << QString::number(1000 + i) << QString::number(1000 + i);
        // This lone value keeps the twelve from being all the values there are. Without it every
        // value would occur twice and the answer would be that there is no mode.
        many << "1";
        // Five modes of four digits take 2 + 5 × 5 + 4 = 31 characters with the indent, semicolons
        // and blanks. A sixth would add 6 and make 37, over the 34 allowed, so the line breaks
        // after the fifth.
        QTest::newRow("many, wrapped") << Columns{many} << 0
                                       << QStringList{"modas (2 vezes cada):", "  1001; 1002; 1003; 1004; 1005;",
                                                      "  1006; 1007; 1008; 1009; 1010;", "  1011; 1012"};
        // A line of exactly 34 characters, the panel's width, holds its last mode.
        QTest::newRow("a line of 34") << Columns{{"1001", "1002", "1003", "1004", "1000001", "1000002", "1001", "1002",
                                                  "1003", "1004", "1000001", "1000002", "7"}}
                                      << 0
                                      << QStringList{"modas (2 vezes cada):", "  1001; 1002; 1003; 1004; 1000001;",
                                                     "  1000002"};
    }
    void mode()
    {
        QFETCH(Columns, columns);
        QFETCH(int, frequencies);
        QFETCH(QStringList, lines);
        QCOMPARE(ModeOf(columns, frequencies), lines);
    }

    // Shares as a percentage with one decimal, a half rounded up: 1 of 16 is 6,25 and gives 6,3,
    // while 1 of 2001 is about 0,04998, just under the half, and gives 0,0.
    void roundedTenths_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("a third") << 1 << 3 << "33,3";
        QTest::newRow("two thirds") << 2 << 3 << "66,7";
        QTest::newRow("an eighth") << 1 << 8 << "12,5";
        QTest::newRow("a sixteenth, half up") << 1 << 16 << "6,3";
        QTest::newRow("whole") << 7 << 7 << "100,0";
        QTest::newRow("none") << 0 << 7 << "0,0";
        QTest::newRow("one in 200") << 1 << 200 << "0,5";
        QTest::newRow("one in 2001, below half") << 1 << 2001 << "0,0";
    }
    void roundedTenths()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(QString, text);
        // The last argument sets the scale: with 100, 1 of 8 comes out as the percentage 12,5.
        QCOMPARE(TenthsText(RoundedTenths(count, total, 100)), text);
    }

    // Each row holds the whole report from the rule to the mode, so an added, missing or moved
    // line fails the comparison.
    void frequencyTable_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("numbers") << Columns{{"3", "5", "2", "3"}} << 100
                                 << QStringList{Rule, "Tabela de frequências", "Coluna 1", "n = 4", Header,
                                                Row({"2", "1", "25,0", "1", "25,0"}), Row({"3", "2", "50,0", "3", "75,0"}),
                                                Row({"5", "1", "25,0", "4", "100,0"}), "moda: 3 (2 vezes)"};
        // Cumulative percentages from the cumulative counts: 66,7, not 33,3 + 33,3.
        QTest::newRow("thirds") << Columns{{}, {"1,5", "-2", "1,50E0"}, {"7"}} << 20
                                << QStringList{Rule, "Tabela de frequências", "Coluna 2", "n = 3", Header,
                                               Row({"-2", "1", "33,3", "1", "33,3"}),
                                               Row({"1,5", "2", "66,7", "3", "100,0"}), "moda: 1,5 (2 vezes)"};
        // 30 has frequency 0 and still gets its row, with 0,0 for its share and the cumulative
        // figures unchanged at 3 and 100,0. The empty column 2 between the chosen ones plays no
        // part.
        QTest::newRow("value and frequency columns")
            << Columns{{"20", "10", "30"}, {}, {"1", "2", "0"}} << 103
            << QStringList{Rule, "Tabela de frequências", "valores: Coluna 1", "frequências: Coluna 3", "n = 3", Header,
                           Row({"10", "2", "66,7", "2", "66,7"}), Row({"20", "1", "33,3", "3", "100,0"}),
                           Row({"30", "0", "0,0", "3", "100,0"}), "moda: 10 (2 vezes)"};
        // Accents and capitals only decide between words otherwise alike, so Árvore leads and azul
        // precedes Azul. The fourth cumulative figure shows why it comes from the counts: 5 of 6
        // is 83,3, while adding the rounded shares 33,3 + 16,7 + 16,7 + 16,7 would give 83,4.
        QTest::newRow("categories in dictionary order")
            << Columns{{"Verde", " azul", "Árvore", "Azul ", "verde", "Árvore"}} << 100
            << QStringList{Rule, "Tabela de frequências", "Coluna 1", "n = 6", Header,
                           Row({"Árvore", "2", "33,3", "2", "33,3"}), Row({"azul", "1", "16,7", "3", "50,0"}),
                           Row({"Azul", "1", "16,7", "4", "66,7"}), Row({"verde", "1", "16,7", "5", "83,3"}),
                           Row({"Verde", "1", "16,7", "6", "100,0"}), "moda: Árvore (2 vezes)",
                           "'azul' e 'Azul' contam como categorias diferentes.",
                           "'verde' e 'Verde' contam como categorias diferentes."};
        // The two cells of Turma 10 add up to 3 + 2 = 5 and tie with Turma 9, so there is no mode.
        // Numbers inside a name sort by value, which puts 9 before 10.
        QTest::newRow("categories with frequencies")
            << Columns{{"Turma 10", "Turma 9", "Turma 10"}, {"3", "5", "2"}} << 120
            << QStringList{Rule, "Tabela de frequências", "valores: Coluna 1", "frequências: Coluna 2", "n = 10",
                           Header, Row({"Turma 9", "5", "50,0", "5", "50,0"}),
                           Row({"Turma 10", "5", "50,0", "10", "100,0"}),
                           "moda: não há, todos os valores", "ocorrem 5 vezes."};
    }
    void frequencyTable()
    {
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        const Outcome outcome = Table(columns, code);
        QCOMPARE(outcome.events, lines);
        QCOMPARE(outcome.shown, QStringLiteral(" scrolled"));
    }

    // The last cumulative line is exactly n and 100,0 for every n up to 200.
    void lastCumulativeIsWhole()
    {
        // Adding rounded shares would miss the end for many n: three values once each would give
        // 33,3 + 33,3 + 33,3 = 99,9.
        for (int n = 1; n <= 200; ++n) {
            QStringList cells;
            // The remainder by 7 gives at most seven distinct values, from 0,5 to 6,5, with counts
            // that differ by at most one.
            for (int i = 0; i < n; ++i)
                cells << QString::number(i % 7) + QStringLiteral(",5");
            const Outcome outcome = Table({cells}, 100);
            QString lastRow;
            // Only the header and the data rows hold tabs, so the last match is the last data row,
            // whatever mode lines follow it.
            for (const QString &line : outcome.events)
                if (line.contains(QLatin1Char('\t')))
                    lastRow = line;
            const QStringList last = lastRow.split(QLatin1Char('\t'));
            // QCOMPARE leaves the function when it fails, so this check has to stand before the
            // two lookups by index.
            QCOMPARE(last.size(), 5);
            QCOMPARE(last[3], QString::number(n));
            QCOMPARE(last[4], QStringLiteral("100,0"));
        }
    }

    // Categories that differ only in capitals or accents are counted apart,
    // and said so in one line a group.
    void lookAlikeCategories_data()
    {
        // The expected lines are only those about look-alikes. Within a group the names follow the
        // dictionary order, small letters before capitals and plain before accented.
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("lines");
        // Não has no look-alike among these cells, so it is named in no line.
        QTest::newRow("capitals") << QStringList{"Sim", "sim", "SIM", "Não"}
                                  << QStringList{"'sim', 'Sim' e 'SIM' contam como categorias diferentes."};
        QTest::newRow("accents") << QStringList{"Não", "nao", "Nao", "sim"}
                                 << QStringList{"'nao', 'Nao' e 'Não' contam como categorias diferentes."};
        QTest::newRow("two groups") << QStringList{"Azul", "verde", "azul", "Verde", "Rosa"}
                                    << QStringList{"'azul' e 'Azul' contam como categorias diferentes.",
                                                   "'verde' e 'Verde' contam como categorias diferentes."};
        QTest::newRow("outer blanks are no difference") << QStringList{"Azul", " Azul "} << QStringList{};
        QTest::newRow("none alike") << QStringList{"Azul", "Verde", "Árvore"} << QStringList{};
        QTest::newRow("numbers say nothing") << QStringList{"1", "1,0", "2"} << QStringList{};
    }
    void lookAlikeCategories()
    {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, lines);
        const Outcome outcome = Table({cells}, 100);
        // The look-alike lines close the report, so they are compared with its tail. With none
        // expected the tail is empty and this passes by itself.
        QCOMPARE(outcome.events.mid(outcome.events.size() - lines.size()), lines);
        // Counting the phrase over the whole report catches a line too many, which the comparison
        // of the tail would miss when none is expected.
        QCOMPARE(outcome.events.filter(QStringLiteral("contam como")).size(), lines.size());
        // The counts stay apart: one row a category.
        DataTable grid;
        Fill(grid, {cells});
        Recorder recorder;
        Distribution d;
        // Read again without the command, the distribution has to give the same lines as the
        // report did.
        QVERIFY(ReadDistribution(grid, 1, 0, true, recorder, recorder, d));
        QCOMPARE(LookAlikeLines(d), lines);
    }

    // CategoryLess compares without accents first: cão goes before casa because o comes before s,
    // and etc before ética because c comes before i.
    void categoryOrder()
    {
        QVERIFY(CategoryLess(QStringLiteral("Ábaco"), QStringLiteral("abelha")));
        QVERIFY(CategoryLess(QStringLiteral("cão"), QStringLiteral("casa")));
        QVERIFY(CategoryLess(QStringLiteral("etc"), QStringLiteral("ética")));
        QVERIFY(CategoryLess(QStringLiteral("ética"), QStringLiteral("fado")));
        // Digits compare as a number; letter by letter, 10 would come first.
        QVERIFY(CategoryLess(QStringLiteral("9"), QStringLiteral("10")));
        QVERIFY(CategoryLess(QStringLiteral("azul"), QStringLiteral("Azul")));
        QVERIFY(!CategoryLess(QStringLiteral("Azul"), QStringLiteral("azul")));
        // No name is less than itself, which a sort with this comparison relies on.
        QVERIFY(!CategoryLess(QStringLiteral("Azul"), QStringLiteral("Azul")));
    }

    // The data add up to 40, so the mean is 5, and the squared deviations add up to 32. The
    // population's deviation is √(32/8) = 2 and the sample's √(32/7) = 2,138. The explanation of
    // the quartiles is compared line by line too.
    void summary()
    {
        const Outcome outcome = Summary({{"5", "2", "9", "4", "7", "4", "5", "4"}}, 100);
        QCOMPARE(outcome.events,
                 (QStringList{Rule, "Resumo estatístico", "Coluna 1", "n = 8", "mínimo: 2", "máximo: 9", "amplitude: 7",
                              "Q1: 4", "mediana: 4,5", "Q3: 6", "amplitude interquartil: 2", "moda: 4 (3 vezes)",
                              "média: 5", "desvio padrão:", "  amostra: 2,1380899352994",
                              "  população: 2", "Quartis: regra das metades, n = 8.",
                              "Por ordem crescente, x(1) a x(8):", "2; 4; 4; 4; 5; 5; 7; 9.",
                              "n = 8 é par: a mediana é a média", "dos dois dados do meio.", "Me = (x(4) + x(5))/2",
                              "   = (4 + 5)/2 = 4,5.", "Metade inferior: x(1) a x(4);", "metade superior: x(5) a x(8).",
                              "Q1 é a mediana da metade inferior:", "Q1 = (x(2) + x(3))/2", "   = (4 + 4)/2 = 4.",
                              "Q3 é a mediana da metade superior:", "Q3 = (x(6) + x(7))/2", "   = (5 + 7)/2 = 6."}));
        QCOMPARE(outcome.shown, QStringLiteral(" scrolled"));
    }

    // The rule matters here: percentiles give Q1 = 20, whereas the halves, which leave the middle
    // datum out when n is odd, would give (10 + 20)/2 = 15.
    void summaryOfATable()
    {
        // 10, 20, 20, 30, 30 by the percentiles.
        const Outcome outcome = Summary({{}, {"30", "10", "20"}, {"2", "1", "2"}}, 23, QuartileRule::Percentiles);
        // The first fifteen lines end with the mean, 110/5 = 22. The three lines of the standard
        // deviation come next and are not compared here, so the second comparison starts at index
        // 18.
        QCOMPARE(outcome.events.mid(0, 15),
                 (QStringList{Rule, "Resumo estatístico", "valores: Coluna 2", "frequências: Coluna 3", "n = 5",
                              "mínimo: 10", "máximo: 30", "amplitude: 20", "Q1: 20", "mediana: 20", "Q3: 30",
                              "amplitude interquartil: 10", "modas (2 vezes cada):", "  20; 30", "média: 22"}));
        // The ordered data as the table gives them, and each quartile worked out.
        QCOMPARE(outcome.events.mid(18),
                 (QStringList{"Quartis: percentis, n = 5.", "Por ordem crescente, x(1) a x(5):", "10; 20; 20; 30; 30.",
                              "Para Pk calcula-se n × k/100:", "se não é inteiro, arredonda-se para",
                              "cima e Pk é o dado dessa ordem;", "se é inteiro, Pk é a média do dado",
                              "dessa ordem e do seguinte.", "Q1 = P25: 5 × 25/100 = 1,25.",
                              "1,25 não é inteiro: ordem 2.", "Q1 = x(2) = 20.", "Me = P50: 5 × 50/100 = 2,5.",
                              "2,5 não é inteiro: ordem 3.", "Me = x(3) = 20.", "Q3 = P75: 5 × 75/100 = 3,75.",
                              "3,75 não é inteiro: ordem 4.", "Q3 = x(4) = 30."}));
    }

    // Large values close together keep every digit of their spread, as the
    // regression's do: no trace of their binary forms in the differences.
    void summaryOfLargeCloseValues_data()
    {
        // Only the listed lines are looked for. In the first row the deviations are -0,1, 0 and
        // 0,1, with squares adding up to 0,02: the sample gives √(0,02/2) = 0,1 and the population
        // √(0,02/3) = 0,0816.
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("near 10 million")
            << Columns{{"10000000,1", "10000000,3", "10000000,2"}}
            << QStringList{"amplitude: 0,2", "amplitude interquartil: 0,2", "média: 10000000,2",
                           "  amostra: 0,1", "  população: 0,0816496580927726"};
        // In order, the decimals are 31, 32, 37 and 38 hundredths, so Q1 ends in 0,315 and Q3 in
        // 0,375. Q1 needs one decimal more than the data, and the range between the quartiles is
        // 0,06.
        QTest::newRow("quartiles between two values")
            << Columns{{"123456789012,38", "123456789012,31", "123456789012,37", "123456789012,32"}}
            << QStringList{"amplitude: 0,07", "Q1: 123456789012,315", "amplitude interquartil: 0,06",
                           "  amostra: 0,0351188458428425", "  população: 0,0304138126514911"};
        // A value of frequency 0 is no datum: the spread runs from the
        // smallest value that occurs.
        QTest::newRow("smallest value never occurring")
            << Columns{{"10000000,1", "10000000,2", "10000000,3"}, {"0", "2", "1"}}
            << QStringList{"mínimo: 10000000,2", "amplitude: 0,1"};
        // The mean ends in 0,175 and the weighted squares are 0,005625 + 3 × 0,000625 = 0,0075.
        // Divided by 3 that gives 0,05 for the sample, since the divisor is the sum of the
        // frequencies less 1, not the number of rows.
        QTest::newRow("a frequency table")
            << Columns{{"10000000,1", "10000000,2"}, {"1", "3"}}
            << QStringList{"amplitude: 0,1", "  amostra: 0,05", "  população: 0,0433012701892219"};
    }
    void summaryOfLargeCloseValues()
    {
        QFETCH(Columns, columns);
        QFETCH(QStringList, lines);
        // A filled second column means frequencies, so code 120 is used; otherwise 100 reads
        // column 1 alone.
        const Outcome outcome = Summary(columns, columns.c2.isEmpty() ? 100 : 120);
        // The message holds the line sought and then the whole report, as contains alone would not
        // tell what was written instead.
        for (const QString &line : lines)
            QVERIFY2(outcome.events.contains(line), qPrintable(line + u'\n' + outcome.events.join(u'\n')));
    }

    // Every figure stays whole in the narrow panel (36 characters), the
    // longest numbers included: a cut "9,4280904" would hide its E299.
    void summaryFitsThePanel()
    {
        // The squared deviations are near 1E600, past the range of a 64-bit double, yet both
        // results have to come out with their exponents.
        const Outcome outcome = Summary({{"1E300", "-1E300", "1E300"}}, 100);
        QVERIFY(outcome.events.contains("desvio padrão:"));
        QVERIFY(outcome.events.contains("  amostra: 1,15470053837925E300"));
        QVERIFY(outcome.events.contains("  população: 9,42809041582063E299"));
        for (const QString &line : outcome.events)
            QVERIFY2(line.size() <= 36, qPrintable(line));
        // The longest spread goes under its name.
        const Outcome spread = Summary({{"-1,23456789012345E-300", "1,11111111111111E-300"}}, 100);
        // The name and its blank take 24 characters and the number 21, together 45, so the number
        // moves to an indented line of its own.
        const qsizetype at = spread.events.indexOf("amplitude interquartil:");
        // indexOf gives -1 when the name is absent, and the next check would then look at the
        // wrong line.
        QVERIFY(at > 0);
        QCOMPARE(spread.events.value(at + 1), QStringLiteral("  2,34567900123456E-300"));
        for (const QString &line : spread.events)
            QVERIFY2(line.size() <= 36, qPrintable(line));
        // Exactly 36 characters still fit beside the name.
        const Outcome full = Summary({{"0", "0", "123456,78901", "123456,78901"}}, 100);
        // The 24 characters of the name and blank and the 12 of the number make exactly 36, so a
        // limit one lower would break this line.
        QVERIFY2(full.events.contains("amplitude interquartil: 123456,78901"), qPrintable(full.events.join(u'\n')));
    }

    // One datum has no sample deviation, as its divisor n - 1 would be 0, while the population's
    // is 0. The explanation of the quartiles shrinks to two lines.
    void summaryOfOneValue()
    {
        const Outcome outcome = Summary({{"-7"}}, 100);
        QVERIFY(outcome.events.contains("amplitude: 0"));
        QVERIFY(outcome.events.contains("  amostra: não há (n = 1)"));
        QVERIFY(outcome.events.contains("  população: 0"));
        QCOMPARE(outcome.events.mid(outcome.events.size() - 2),
                 (QStringList{"Um só dado: Q1 = Me = Q3 = x(1).", "x(1) = -7."}));
    }

    // The flag picks the command, Summary or Table. Both the events and the return value are
    // expected, since the choice of three columns reports " scrolled" and the other refusals
    // report nothing.
    void refusals_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("shown");
        // One beep and one line each; a cell in the way is named by its
        // column's title and its row.
        QTest::newRow("three columns") << true << Columns{{"1"}, {"1"}, {"1"}} << 123
                                       << QStringList{Beep, "Selecione no máximo duas colunas."} << " scrolled";
        // The codes 4 and 2 end the command quietly: no beep, no line and an empty return value.
        QTest::newRow("cancelled") << true << Columns{{"1"}} << 4 << QStringList{} << "";
        QTest::newRow("closed") << false << Columns{{"1"}} << 2 << QStringList{} << "";
        QTest::newRow("empty") << false << Columns{} << 20 << QStringList{Beep, "'Coluna 2' não tem dados."} << "";
        // The summary keeps refusing text, as the other statistics do.
        QTest::newRow("summary of categories") << true << Columns{{"Azul", "Verde"}} << 100
                                               << QStringList{Beep, "'Coluna 1', linha 1: 'Azul' não é um número."}
                                               << "";
        // A cell with only blanks and an empty cell get different messages, as the next row shows.
        QTest::newRow("category with a gap") << false << Columns{{"Azul", " ", "Verde"}} << 100
                                             << QStringList{Beep, "'Coluna 1', linha 2: só tem espaços."} << "";
        QTest::newRow("number gap") << false << Columns{{"1", "", "2"}} << 100
                                    << QStringList{Beep, "'Coluna 1', linha 2: falta o valor."} << "";
        QTest::newRow("negative frequency") << false << Columns{{"1", "2"}, {"3", "-1"}} << 120
                                            << QStringList{Beep, "'Coluna 2', linha 2: a frequência -1 é negativa."}
                                            << "";
        QTest::newRow("fractional frequency")
            << true << Columns{{"1", "2"}, {"3", "1,5"}} << 120
            << QStringList{Beep, "'Coluna 2', linha 2: a frequência 1,5 não é inteira."} << "";
        // A frequency of 0 is accepted cell by cell; only a total of 0 is refused, so no row is
        // named.
        QTest::newRow("frequencies add up to 0") << false << Columns{{"1", "2"}, {"0", "0"}} << 120
                                                 << QStringList{Beep, "As frequências somam 0: não há dados."} << "";
        // Each frequency fits a signed 32-bit integer but their sum, 4000000000, does not. The
        // refusal is about the total, so it names no cell.
        QTest::newRow("frequencies too large")
            << false << Columns{{"1", "2"}, {"2000000000", "2000000000"}} << 120
            << QStringList{Beep, "As frequências são demasiado grandes."} << "";
        // The values may be categories, but the frequencies must still be numbers.
        QTest::newRow("text frequencies") << false << Columns{{"A", "B"}, {"1", "x"}} << 120
                                          << QStringList{Beep, "'Coluna 2', linha 2: 'x' não é um número."} << "";
        // Row by row: the first cell in the way, whichever column it is in.
        QTest::newRow("lengths and columns") << false << Columns{{"1", "2", "3"}, {"-1", "x"}} << 120
                                             << QStringList{Beep, "'Coluna 2', linha 1: a frequência -1 é negativa."}
                                             << "";
        // The shorter column is the one named, at the first row it lacks: here the frequencies,
        // and in the next row the values.
        QTest::newRow("lengths only") << true << Columns{{"1", "2", "3"}, {"1", "1"}} << 120
                                      << QStringList{Beep, "'Coluna 2', linha 3: falta o valor."} << "";
        QTest::newRow("frequencies longer") << true << Columns{{"1", "2"}, {"1", "1", "4"}} << 120
                                            << QStringList{Beep, "'Coluna 1', linha 3: falta o valor."} << "";
    }
    void refusals()
    {
        QFETCH(bool, summary);
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(QStringList, events);
        QFETCH(QString, shown);
        // A wrong flag in a row would test the other command, and the two differ: Summary refuses
        // text that Table counts as categories.
        const Outcome outcome = summary ? Summary(columns, code) : Table(columns, code);
        QCOMPARE(outcome.events, events);
        QCOMPARE(outcome.shown, shown);
    }

    // Arithmetic without a result leaves the panel as it was.
    void overflowWritesNothing()
    {
        // The grid and the recorder are set up by hand because Run would lose the events when the
        // command throws.
        DataTable grid;
        grid.writeHeadings();
        // The deviations are near 1E4900 and their squares near 1E9800, beyond even an 80-bit
        // extended number, so the command throws FloatError.
        Fill(grid, {{"1E4900", "-1E4900"}, {"100", "100"}});
        Recorder recorder;
        QVERIFY_THROWS_EXCEPTION(FloatError, SummaryCommand(grid, 120, QuartileRule::Halves, recorder, recorder));
        // Not even the rule or the title may be out by then, so the summary has to finish its
        // arithmetic before it writes the first line.
        QVERIFY(recorder.events.isEmpty());
    }
};

// The guiless main runs the tests without a graphical application. The moc file is included below
// it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestOneVariable)
#include "tst_onevariable.moc"
