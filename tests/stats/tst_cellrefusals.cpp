// The analysis commands' column checks: the first cell in the way, named by
// its column's title and its row, in one line with one beep.
#include "StatsFixture.h"
#include "stats/CellRefusals.h"

using namespace numivo;
using namespace statsfixture;

Q_DECLARE_METATYPE(numivo::CellsRead)

class TestCellRefusals : public QObject {
    Q_OBJECT
private slots:
    void firstProblem_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<CellsRead>("first");  // column 1
        QTest::addColumn<CellsRead>("second"); // column 2, when it has cells
        QTest::addColumn<QString>("line");
        const auto numbers = CellsRead::Numbers, either = CellsRead::NumbersOrCategories,
                   frequencies = CellsRead::Frequencies;
        QTest::newRow("usable") << Columns{{"1", "-2,5", " 3 "}} << numbers << numbers << "";
        QTest::newRow("empty column") << Columns{} << numbers << numbers << "'Coluna 1' não tem dados.";
        QTest::newRow("empty cell") << Columns{{"1", "", "3"}} << numbers << numbers
                                    << "'Coluna 1', linha 2: falta o valor.";
        QTest::newRow("blanks") << Columns{{"1", "   ", "3"}} << numbers << numbers
                                << "'Coluna 1', linha 2: só tem espaços.";
        QTest::newRow("text") << Columns{{"1", "abc"}} << numbers << numbers
                              << "'Coluna 1', linha 2: 'abc' não é um número.";
        QTest::newRow("long text cut") << Columns{{"Muito satisfeito com tudo"}} << numbers << numbers
                                       << "'Coluna 1', linha 1: 'Muito satis…' não é um número.";
        QTest::newRow("decimal point") << Columns{{"1", "2.75"}} << numbers << numbers
                                       << "'Coluna 1', linha 2: escreva 2,75, não 2.75.";
        // A point first, as a calculator shows it: the advice gives the 0 too.
        QTest::newRow("point first") << Columns{{".5"}} << numbers << numbers
                                     << "'Coluna 1', linha 1: escreva 0,5, não .5.";
        QTest::newRow("negative, point first") << Columns{{"-.25"}} << numbers << numbers
                                               << "'Coluna 1', linha 1: escreva -0,25, não -.25.";
        // A point last is no decimal to advise on ("escreva 5,, não 5..").
        QTest::newRow("point last") << Columns{{"5."}} << numbers << numbers
                                    << "'Coluna 1', linha 1: '5.' não é um número.";
        // 1.000 may mean a thousand: no advice that would make it 1.
        QTest::newRow("thousands point") << Columns{{"1.000"}} << numbers << numbers
                                         << "'Coluna 1', linha 1: '1.000' não é um número.";
        QTest::newRow("categories") << Columns{{"Azul", "2", "Verde"}} << either << numbers << "";
        QTest::newRow("category gap") << Columns{{"Azul", "", "Verde"}} << either << numbers
                                      << "'Coluna 1', linha 2: falta o valor.";
        QTest::newRow("numbers read as numbers") << Columns{{"1", "2"}} << either << numbers << "";
        QTest::newRow("frequencies") << Columns{{"1", "2"}, {"0", "3"}} << numbers << frequencies << "";
        QTest::newRow("negative frequency") << Columns{{"1", "2"}, {"3", "-4"}} << numbers << frequencies
                                            << "'Coluna 2', linha 2: a frequência -4 é negativa.";
        QTest::newRow("minus zero") << Columns{{"1"}, {"-0"}} << numbers << frequencies << "";
        QTest::newRow("fractional frequency") << Columns{{"1"}, {"0,5"}} << numbers << frequencies
                                              << "'Coluna 2', linha 1: a frequência 0,5 não é inteira.";
        QTest::newRow("negative values") << Columns{{"-1"}, {"-1"}} << numbers << numbers << "";
        QTest::newRow("empty second column") << Columns{{"1"}, {}, {"1"}} << numbers << frequencies
                                             << "'Coluna 2' não tem dados.";
        // Different lengths: the first row where one column has no value.
        QTest::newRow("second shorter") << Columns{{"1", "2", "3"}, {"1", "1"}} << numbers << frequencies
                                        << "'Coluna 2', linha 3: falta o valor.";
        QTest::newRow("first shorter") << Columns{{"1"}, {"1", "1"}} << numbers << frequencies
                                       << "'Coluna 1', linha 2: falta o valor.";
        // Row by row: row 1 of column 2 comes before row 2 of column 1.
        QTest::newRow("row order") << Columns{{"1", "x"}, {"y", "1"}} << numbers << numbers
                                   << "'Coluna 2', linha 1: 'y' não é um número.";
        // A value below a gap is no excuse: the gap is told.
        QTest::newRow("gap above a value") << Columns{{"1", "2", "", "", "5"}} << numbers << numbers
                                           << "'Coluna 1', linha 3: falta o valor.";
    }
    void firstProblem()
    {
        QFETCH(Columns, columns);
        QFETCH(CellsRead, first);
        QFETCH(CellsRead, second);
        QFETCH(QString, line);
        DataTable table;
        table.writeHeadings();
        Fill(table, columns);
        QVector<ColumnRead> read{{1, first}};
        if (!columns.c2.isEmpty() || second == CellsRead::Frequencies)
            read.append({2, second});
        QCOMPARE(FirstCellProblem(table, read), line);
        Recorder recorder;
        QCOMPARE(CellsUsable(table, read, recorder, recorder), line.isEmpty());
        const QStringList events = line.isEmpty() ? QStringList() : QStringList{Beep, line};
        QCOMPARE(recorder.events, events);
    }

    // The column is named as its heading shows it; a blank heading by its number.
    void columnTitles()
    {
        DataTable table;
        table.writeHeadings();
        table.setCell(2, 0, QStringLiteral("Notas"));
        table.setCell(3, 0, QStringLiteral("  "));
        table.setCell(2, 1, QStringLiteral("12"));
        table.setCell(2, 2, QStringLiteral("doze"));
        table.setCell(3, 1, QStringLiteral("3"));
        QCOMPARE(FirstCellProblem(table, {{2, CellsRead::Numbers}}),
                 QStringLiteral("'Notas', linha 2: 'doze' não é um número."));
        QCOMPARE(FirstCellProblem(table, {{3, CellsRead::Numbers}, {1, CellsRead::Numbers}}),
                 QStringLiteral("'Coluna 1' não tem dados."));
        QCOMPARE(ColumnName(table, 3), QStringLiteral("Coluna 3"));
    }

    void readsAsCategories()
    {
        DataTable table;
        Fill(table, {{"1", "2"}, {"1", "Azul"}, {"1", " "}});
        QVERIFY(!ReadsAsCategories(table, 1));
        QVERIFY(ReadsAsCategories(table, 2));
        QVERIFY(!ReadsAsCategories(table, 3)); // a blank is a gap, not a category
    }
};

QTEST_GUILESS_MAIN(TestCellRefusals)
#include "tst_cellrefusals.moc"
