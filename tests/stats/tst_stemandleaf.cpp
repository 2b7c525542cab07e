// The stem-and-leaf diagram: whole numbers, decimals with their leaf unit,
// negative values, empty stems, two columns back to back, and every refusal.
#include "StatsFixture.h"
#include "stats/StemAndLeaf.h"

using namespace numivo;
using namespace statsfixture;

namespace {

// Lines written in the fixed-pitch font are marked.
struct FixedRecorder : Recorder {
    // The mark goes into the same events list as the rest of the output, so one comparison checks
    // the order of the lines and which of them are in the fixed-pitch font.
    void appendFixedLine(const QString &line) override { events << QStringLiteral("fixed: ") + line; }
};

// Fills a fresh grid, runs the command on it and returns everything it reported, in order. In the
// codes used here a digit stands for each chosen column: 100 is column 1, 20 is column 2, 120 is
// columns 1 and 2, and 103 is columns 1 and 3.
QStringList Run(const Columns &columns, int code)
{
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, columns);
    FixedRecorder recorder;
    // The one recorder serves as both output arguments, so whatever arrives through either of them
    // ends up in a single ordered list.
    const StatResult result = StemAndLeafCommand(grid, code, recorder, recorder);
    // Adds a line that no expected list contains, so every comparison with output also requires
    // scrollPanel to be set. A run without output is left alone, and the cancelled row can expect
    // an empty list.
    if (!recorder.events.isEmpty() && !result.scrollPanel)
        recorder.events << QStringLiteral("(not scrolled)");
    return recorder.events;
}

// Text that cannot be read gives a warning, not a failure, and its entry is appended all the same.
// The result therefore keeps one entry for each text, in the same order.
QVector<DecimalParts> Parts(const QStringList &texts)
{
    QVector<DecimalParts> parts;
    for (const QString &text : texts) {
        DecimalParts d;
        if (!ReadDecimalParts(text, d))
            qWarning() << "not a number" << text;
        parts << d;
    }
    return parts;
}

} // namespace

// The diagrams are tested directly through BuildStemAndLeaf, while the panel text and the refusals
// go through the whole command by way of Run. Qt Test feeds each slot from the _data slot of the
// same name.
class TestStemAndLeaf : public QObject {
    Q_OBJECT
private slots:
    // An empty right list means a diagram of one column. In each row the key explains the smallest
    // value of the left column, even where that leaf is not the first on its line: -15 is the key
    // of "-1 | 2 5".
    void diagrams_data()
    {
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("unit");
        QTest::newRow("whole numbers") << QStringList{"12", "15", "21", "23", "23", "38", "9"} << QStringList{}
                                       << QStringList{"0 | 9", "1 | 2 5", "2 | 1 3 3", "3 | 8"}
                                       << "caule 0 | folha 9 = 9" << "1";
        // Tens: the leaf is still the units digit.
        QTest::newRow("hundreds") << QStringList{"120", "150", "170"} << QStringList{}
                                  << QStringList{"12 | 0", "13 |", "14 |", "15 | 0", "16 |", "17 | 0"}
                                  << "caule 12 | folha 0 = 120" << "1";
        // The finest decimal place among the values sets the leaf unit for all of them, so 14 is
        // taken as 140 tenths: stem 14, leaf 0.
        QTest::newRow("tenths") << QStringList{"12,5", "13,1", "12,9", "14"} << QStringList{}
                                << QStringList{"12 | 5 9", "13 | 1", "14 | 0"} << "caule 12 | folha 5 = 12,5" << "0,1";
        // In hundredths 1,5 is 150 and 1,3 is 130, which gives stems 15 and 13 with leaf 0, next
        // to 1,25 as stem 12, leaf 5.
        QTest::newRow("hundredths") << QStringList{"1,5", "1,25", "1,3", "1,42"} << QStringList{}
                                    << QStringList{"12 | 5", "13 | 0", "14 | 2", "15 | 0"}
                                    << "caule 12 | folha 5 = 1,25" << "0,01";
        // Leaves grow away from the stem on either side of 0.
        QTest::newRow("negative values") << QStringList{"-12", "4", "-15", "-3", "11"} << QStringList{}
                                         << QStringList{"-1 | 2 5", "-0 | 3", " 0 | 4", " 1 | 1"}
                                         << "caule -1 | folha 5 = -15" << "1";
        // -0,5 and 0,5 are -5 and 5 tenths, both with stem 0. The sign has to be kept apart from
        // the stem's number, or the two would fall on one line. Stems without a sign are padded to
        // keep the bars aligned.
        QTest::newRow("negative tenths") << QStringList{"-0,5", "0,5", "-1,2"} << QStringList{}
                                         << QStringList{"-1 | 2", "-0 | 5", " 0 | 5"} << "caule -1 | folha 2 = -1,2"
                                         << "0,1";
        // Stems 1 to 3 have no leaves but are still printed, so that the gap between 5 and 41
        // shows. An empty line ends at the bar, with no space after it.
        QTest::newRow("empty stems") << QStringList{"5", "41"} << QStringList{}
                                     << QStringList{"0 | 5", "1 |", "2 |", "3 |", "4 | 1"} << "caule 0 | folha 5 = 5"
                                     << "1";
        // The value decides, not the typing: 1,20E1 is 12 and 1,30e1 is 13. The zeros at the end
        // must not make the leaf unit finer than 1.
        QTest::newRow("written otherwise") << QStringList{" 1,20E1", "+13", "1,30e1"} << QStringList{}
                                           << QStringList{"1 | 2 3 3"} << "caule 1 | folha 2 = 12" << "1";
        // The first column's leaves to the left, smallest next to the stem.
        QTest::newRow("back to back") << QStringList{"12", "15", "27"} << QStringList{"11", "24", "23", "38"}
                                      << QStringList{"5 2 | 1 | 1", "  7 | 2 | 3 4", "    | 3 | 8"}
                                      << "caule 1 | folha 2 = 12" << "1";
        // One leaf unit for both sides: the finer one.
        QTest::newRow("back to back, tenths") << QStringList{"1", "2"} << QStringList{"1,5"}
                                              << QStringList{"0 | 1 | 5", "0 | 2 |"}
                                              << "caule 1 | folha 0 = 1" << "0,1";
    }
    // QVERIFY leaves the slot if the build is refused, so the lines, key and unit are compared
    // only for a finished diagram.
    void diagrams()
    {
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        StemAndLeafDiagram diagram;
        QStringList refusal;
        QVERIFY(BuildStemAndLeaf(Parts(left), Parts(right), diagram, refusal));
        QFETCH(QStringList, lines);
        QCOMPARE(diagram.lines, lines);
        QFETCH(QString, key);
        QCOMPARE(diagram.key, key);
        QFETCH(QString, unit);
        QCOMPARE(diagram.leafUnit, unit);
    }

    // The panel: heading, the column, n, the diagram in the fixed-pitch font, its key.
    void panelLines()
    {
        const QStringList expected{QString(34, QLatin1Char('-')),
                                   "Diagrama de caule-e-folhas",
                                   "Coluna 2",
                                   "n = 4",
                                   "fixed: 12 | 5 9",
                                   "fixed: 13 | 1",
                                   "fixed: 14 | 0",
                                   "chave: caule 12 | folha 5 = 12,5",
                                   "unidade da folha: 0,1"};
        QCOMPARE(Run(Columns{{}, {"12,5", "13,1", "12,9", "14"}}, 20), expected);
        // The left leaves 1 and 2 read outwards from the stem, as "2 1". Stem 1 has none on that
        // side, so blanks fill the same width and the bars stay in line.
        const QStringList twoColumns{QString(34, QLatin1Char('-')),
                                     "Diagrama de caule-e-folhas",
                                     "à esquerda: Coluna 1",
                                     "à direita: Coluna 3",
                                     "n = 2 e 1",
                                     "fixed: 2 1 | 0 |",
                                     "fixed:     | 1 | 5",
                                     "chave: caule 0 | folha 1 = 1",
                                     "unidade da folha: 1"};
        QCOMPARE(Run(Columns{{"1", "2"}, {}, {"15"}}, 103), twoColumns);
    }

    void refusals_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("events");
        // The stems of 1 and 500 are 0 and 50, and both ends count: 51. With values on both sides
        // of 0, -0 and 0 are separate stems, so -150 to 280 makes 151 + 281 = 432.
        QTest::newRow("too many stems") << Columns{{"1", "500"}} << 100
                                        << QStringList{Beep, "Seriam precisos 51 caules,", "de 0 a 50;",
                                                       "no máximo, 30 cabem no painel."};
        // 9,95 makes the leaf unit a hundredth, so 1,1 is 110 with stem 11 and 9,95 is 995 with
        // stem 99: 99 - 11 + 1 = 89 stems.
        QTest::newRow("too many stems, tenths") << Columns{{"1,1", "9,95"}} << 100
                                                << QStringList{Beep, "Seriam precisos 89 caules,", "de 11 a 99;",
                                                               "no máximo, 30 cabem no painel."};
        // Each line short enough for the narrow panel, long stems too.
        QTest::newRow("too many stems, negative") << Columns{{"-1500", "2800"}} << 100
                                                  << QStringList{Beep, "Seriam precisos 432 caules,", "de -150 a 280;",
                                                                 "no máximo, 30 cabem no painel."};
        // Counted in units of 1E-20, the value 1 is a 1 followed by twenty zeros. The refusal is
        // about the digits and gives no count of stems.
        QTest::newRow("too many digits") << Columns{{"1E-20", "1"}} << 100
                                         << QStringList{Beep, "Os valores têm demasiados algarismos",
                                                        "para um diagrama de caule-e-folhas."};
        QTest::newRow("three columns") << Columns{{"1"}, {"2"}, {"3"}} << int(Selection::AllThree)
                                       << QStringList{Beep, "Selecione no máximo duas colunas."};
        QTest::newRow("empty column") << Columns{} << 100 << QStringList{Beep, "'Coluna 1' não tem dados."};
        QTest::newRow("text") << Columns{{"Azul"}} << 100
                              << QStringList{Beep, "'Coluna 1', linha 1: 'Azul' não é um número."};
        // One refusal, as every analysis command gives: the first column's problem.
        QTest::newRow("both columns refused") << Columns{{"Azul"}, {"1", "", "3"}} << 120
                                              << QStringList{Beep, "'Coluna 1', linha 1: 'Azul' não é um número."};
        // The first column is good here, so the second one's problem is reported. A blank between
        // filled rows is a missing value, and rows are counted from 1.
        QTest::newRow("second column refused") << Columns{{"1", "2"}, {"1", "", "3"}} << 120
                                               << QStringList{Beep, "'Coluna 2', linha 2: falta o valor."};
        // The column holds a valid number, so the empty list is due to the code alone: cancelling
        // gives neither a beep nor a message.
        QTest::newRow("cancelled") << Columns{{"1"}} << int(Selection::Cancelled) << QStringList{};
    }
    // The whole list is compared, so a second message or part of a diagram after the refusal would
    // fail too.
    void refusals()
    {
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(QStringList, events);
        QCOMPARE(Run(columns, code), events);
    }
};

QTEST_APPLESS_MAIN(TestStemAndLeaf)
#include "tst_stemandleaf.moc"
