// CSV files as spreadsheets in Portugal and elsewhere write them, written here
// byte by byte from the forms their programs document; the refusals, each
// naming the row and column; the export; the round trip.
#include "table/CsvFile.h"

#include "core/Errors.h"
#include "table/ColumnChecks.h"
#include "table/TableCommands.h"

#include "Samples.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace numivo;
using samples::FileErrorOf;

namespace {

// Rows of the three value columns from row 1, then the titles.
struct Expected {
    QStringList titles;
    QList<QStringList> rows;
};

QString Differences(const DataFileContents &contents, const Expected &expected)
{
    DataTable table;
    table.assign(contents.columns, contents.rows, contents.cells);
    QStringList out;
    if (contents.columns != DefaultColumns || contents.rows != DefaultRows)
        out << QStringLiteral("size %1 x %2").arg(contents.columns).arg(contents.rows);
    for (int c = 1; c <= 3; ++c)
        if (table.cell(c, 0) != expected.titles.value(c - 1))
            out << QStringLiteral("title %1: [%2]").arg(c).arg(table.cell(c, 0));
    for (int r = 1; r <= DataRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString want = expected.rows.value(r - 1).value(c - 1);
            if (table.cell(c, r) != want)
                out << QStringLiteral("(%1, %2): [%3] instead of [%4]").arg(c).arg(r).arg(table.cell(c, r), want);
        }
    if (table.cell(0, 0) != QString() || table.cell(0, 1) != u"1" || table.cell(0, 200) != u"200")
        out << QStringLiteral("row numbers");
    return out.join(u"; ");
}

const QStringList DefaultTitles = {QStringLiteral("Coluna 1"), QStringLiteral("Coluna 2"), QStringLiteral("Coluna 3")};

QByteArray Cp1252(const QString &text)
{
    QByteArray bytes;
    for (QChar ch : text)
        bytes += ch == u'€' ? '\x80' : char(ch.unicode()); // Latin-1 otherwise
    return bytes;
}

} // namespace

class TestCsvFile : public QObject {
    Q_OBJECT
private slots:
    void readsSpreadsheetFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QStringList>>("rows");

        const QStringList marks = {QStringLiteral("Teste 1"), QStringLiteral("Teste 2"), QStringLiteral("Faltas")};
        const QList<QStringList> values = {{"12,5", "14", "0"}, {"9,75", "10,5", "2"}, {"17", "18,25", "1"}};

        // LibreOffice Calc in Portugal: ";", decimal comma, text quoted only
        // when it holds the separator; UTF-8 on Linux (LF), with a BOM when
        // asked, Windows-1252 and CR LF on Windows.
        QTest::newRow("Calc, UTF-8, LF")
            << QByteArray("Teste 1;Teste 2;Faltas\n12,5;14;0\n9,75;10,5;2\n17;18,25;1\n") << marks << values;
        QTest::newRow("Calc, UTF-8 with BOM, CR LF")
            << QByteArray("\xEF\xBB\xBFTeste 1;Teste 2;Faltas\r\n12,5;14;0\r\n9,75;10,5;2\r\n17;18,25;1\r\n")
            << marks << values;
        QTest::newRow("Calc, text with ; quoted")
            << QByteArray("Aluno;Nota;Observa\xC3\xA7\xC3\xB5" "es\r\n\"Silva; Ana\";12,5;\"faltou; justificou\"\r\n"
                          "Rui \"Zé\" Costa;-3,25;\"disse \"\"presente\"\"\"\r\n")
            << QStringList{"Aluno", "Nota", "Observações"}
            << QList<QStringList>{{"Silva; Ana", "12,5", "faltou; justificou"},
                                  {"Rui \"Zé\" Costa", "-3,25", "disse \"presente\""}};
        // Excel in Portugal, "CSV (separado por vírgulas)": ";", Windows-1252,
        // CR LF, no BOM; "CSV UTF-8" adds the BOM.
        // Counts shown with thousands separators, as "save cell content as
        // shown" writes them: where ";" separates, "." groups thousands.
        QTest::newRow("Calc, thousands separators")
            << QByteArray("Concelho;Popula\xC3\xA7\xC3\xA3o\r\nLisboa;544.851\r\nPorto;231.962\r\nBraga;193\r\n")
            << QStringList{"Concelho", "População", "Coluna 3"}
            << QList<QStringList>{{"Lisboa", "544851"}, {"Porto", "231962"}, {"Braga", "193"}};
        QTest::newRow("Excel, Windows-1252")
            << Cp1252(QStringLiteral("Turma;Média;Preço €\r\n10.º A;13,4;2,50\r\n10.º B;12,1;3\r\n"))
            << QStringList{"Turma", "Média", "Preço €"}
            << QList<QStringList>{{"10.º A", "13,4", "2,50"}, {"10.º B", "12,1", "3"}};
        QTest::newRow("Excel, CSV UTF-8")
            << QByteArray("\xEF\xBB\xBFM\xC3\xA9" "dia;Peso\r\n13,4;1\r\n12,1;2\r\n")
            << QStringList{"Média", "Peso", "Coluna 3"} << QList<QStringList>{{"13,4", "1"}, {"12,1", "2"}};
        QTest::newRow("Excel, sep= line")
            << QByteArray("sep=;\r\nA;B\r\n1,5;2\r\n") << QStringList{"A", "B", "Coluna 3"}
            << QList<QStringList>{{"1,5", "2"}};
        // English settings: "," with decimal points; a number with thousands
        // separators is quoted.
        QTest::newRow("decimal points, ,")
            << QByteArray("Height,Weight\r\n1.75,\"1,234.5\"\r\n-0.5,2e3\r\n") << QStringList{"Height", "Weight", "Coluna 3"}
            << QList<QStringList>{{"1,75", "1234,5"}, {"-0,5", "2e3"}};
        // Google Sheets in Portugal: "," and decimal commas, quoted.
        QTest::newRow("decimal commas quoted, ,")
            << QByteArray("Nota,Peso\r\n\"12,5\",1\r\n\"1,234\",2\r\n") << QStringList{"Nota", "Peso", "Coluna 3"}
            << QList<QStringList>{{"12,5", "1"}, {"1,234", "2"}};
        // Tab-separated text, in either convention, decided by the file.
        QTest::newRow("tab, points")
            << QByteArray("x\ty\n1.5\t2\n1,234.5\t3\n") << QStringList{"x", "y", "Coluna 3"}
            << QList<QStringList>{{"1,5", "2"}, {"1234,5", "3"}};
        QTest::newRow("tab, commas with groups")
            << QByteArray("x\ty\n1.234,5\t2\n0,5\t3\n") << QStringList{"x", "y", "Coluna 3"}
            << QList<QStringList>{{"1234,5", "2"}, {"0,5", "3"}};
        // Excel's "Texto Unicode": UTF-16 little-endian with a BOM, tabs.
        QByteArray utf16("\xFF\xFE");
        const QString unicodeText = QStringLiteral("Nota\tPeso\r\n12,5\t1\r\n");
        utf16.append(reinterpret_cast<const char *>(unicodeText.utf16()), unicodeText.size() * 2);
        QTest::newRow("UTF-16 text") << utf16 << QStringList{"Nota", "Peso", "Coluna 3"}
                                     << QList<QStringList>{{"12,5", "1"}};
        // One column of marks: its commas are decimal commas, not separators.
        // Columns the file has no title for keep the table's own.
        QTest::newRow("one column with titles") << QByteArray("Notas\r\n12,5\r\n14\r\n9,75\r\n")
                                                << QStringList{"Notas", "Coluna 2", "Coluna 3"}
                                                << QList<QStringList>{{"12,5"}, {"14"}, {"9,75"}};
        QTest::newRow("one column of decimals") << QByteArray("12,5\n14,25\n")
                                                << DefaultTitles << QList<QStringList>{{"12,5"}, {"14,25"}};
        // A first line of numbers is data, and the titles stay as "Novo" sets them.
        QTest::newRow("no titles") << QByteArray("1;2;3\r\n4;5;6\r\n") << DefaultTitles
                                   << QList<QStringList>{{"1", "2", "3"}, {"4", "5", "6"}};
        // Titles are cut to the 15 characters they take; a quoted number is a title.
        QTest::newRow("long titles") << QByteArray("Classificação final do período;\"2024\"\r\n1;2\r\n")
                                     << QStringList{"Classificação f", "2024", "Coluna 3"}
                                     << QList<QStringList>{{"1", "2"}};
        // Gaps stay where they are; empty lines and columns at the end go.
        QTest::newRow("gaps and trailing empties")
            << QByteArray("a;b;c;;\r\n1;;3;;\r\n;;;;\r\n4;5;;;\r\n;;;;\r\n\r\n") << QStringList{"a", "b", "c"}
            << QList<QStringList>{{"1", "", "3"}, {}, {"4", "5"}};
        // Text stays text: no conversion of what is not a number; blanks
        // around a number go, as a spreadsheet reads the cell.
        QTest::newRow("text kept") << QByteArray("t\r\n12%\r\n1.2.3\r\n(4)\r\n 7 \r\n")
                                   << QStringList{"t", "Coluna 2", "Coluna 3"}
                                   << QList<QStringList>{{"12%"}, {"1.2.3"}, {"(4)"}, {"7"}};
        QTest::newRow("blanks around numbers")
            << QByteArray("Nota;Peso\r\n 12,5 ;\xC2\xA0" "3\xC2\xA0\r\n\t14;  1.234,5\r\n")
            << QStringList{"Nota", "Peso", "Coluna 3"} << QList<QStringList>{{"12,5", "3"}, {"14", "1234,5"}};
        // The minus sign U+2212 and an en dash are minus signs; thin and
        // narrow no-break spaces group thousands.
        QTest::newRow("minus signs and thin spaces")
            << QByteArray("Saldo;Total\r\n\xE2\x88\x92" "3,50;1\xE2\x80\x89" "234,5\r\n\xE2\x80\x93" "2;"
                          "\xE2\x88\x92" "1\xE2\x80\xAF" "000\r\n")
            << QStringList{"Saldo", "Total", "Coluna 3"} << QList<QStringList>{{"-3,50", "1234,5"}, {"-2", "-1000"}};
        // A writer that quotes its numbers: quotes do not keep them text.
        QTest::newRow("numbers in quotes")
            << QByteArray("Nota;Saldo\r\n\"12,5\";\"1.234,5\"\r\n17;\"1.5\"\r\n")
            << QStringList{"Nota", "Saldo", "Coluna 3"} << QList<QStringList>{{"12,5", "1234,5"}, {"17", "1.5"}};
        // Exactly 200 rows fill the table.
        QByteArray full("v\r\n");
        QList<QStringList> fullRows;
        for (int r = 1; r <= DataRows; ++r) {
            full += QByteArray::number(r) + ",5\r\n";
            fullRows << QStringList{QString::number(r) + QStringLiteral(",5")};
        }
        QTest::newRow("200 rows") << full << QStringList{"v", "Coluna 2", "Coluna 3"} << fullRows;
        // A title cut at 15 units inside a character of two (an emoji) loses the
        // whole character, never half of it.
        QTest::newRow("title cut before a pair")
            << QByteArray("abcdefghijklmn\xF0\x9F\x98\x80x;Nota\r\n1;2\r\n")
            << QStringList{"abcdefghijklmn", "Nota", "Coluna 3"} << QList<QStringList>{{"1", "2"}};
        // Only blank lines: one line of empty titles, and nothing below.
        QTest::newRow("blank lines only") << QByteArray(";;\r\n\r\n") << QStringList{"", "", ""}
                                          << QList<QStringList>{};
    }
    void readsSpreadsheetFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        QFETCH(QList<QStringList>, rows);
        DataFileContents contents;
        try {
            contents = DecodeCsv(bytes);
        } catch (const FileError &error) {
            QFAIL(qPrintable(error.message()));
        }
        QCOMPARE(Differences(contents, {titles, rows}), QString());
    }

    // Each refusal names the row and column, and nothing is kept.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("four columns") << QByteArray("a;b;c\r\n1;2;3\r\n4;5;6;7\r\n")
                                      << "O ficheiro não cabe na tabela: a linha 3, coluna 4 tem um valor e a tabela tem 3 colunas";
        QByteArray rows("v\r\n");
        for (int r = 1; r <= DataRows + 1; ++r)
            rows += "1\r\n";
        QTest::newRow("201 rows") << rows
                                  << "O ficheiro não cabe na tabela: a linha 202, coluna 1 passa das 200 linhas da tabela";
        QByteArray numbers;
        for (int r = 1; r <= DataRows; ++r)
            numbers += "1;2\r\n";
        numbers += ";9\r\n";
        QTest::newRow("201 rows without titles")
            << numbers << "O ficheiro não cabe na tabela: a linha 201, coluna 2 passa das 200 linhas da tabela";
        QTest::newRow("two lines in a cell") << QByteArray("a;b\r\n1;\"um\r\ndois\"\r\n")
                                             << "O ficheiro não cabe na tabela: a célula da linha 2, coluna 2 tem mais de uma linha de texto";
        QTest::newRow("quote never closed") << QByteArray("a;b\r\n1;2\r\n3;\"4\r\n")
                                            << "O ficheiro não é um ficheiro CSV válido: as aspas abertas na linha 3, coluna 2 não se fecham";
        QTest::newRow("empty") << QByteArray() << "O ficheiro está vazio";
        QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF") << "O ficheiro está vazio";
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                   << "O ficheiro não é um ficheiro de texto";
        QTest::newRow("past the bound") << QByteArray(MaxCsvFileBytes + 1, 'x')
                                        << "O ficheiro é demasiado grande para caber na tabela";
        // What "Gravar" could not keep is refused now, not then.
        QTest::newRow("Greek letter")
            << QByteArray("Teste;Nota\r\n1;12\r\n2;\xCE\xB1 = 0,05\r\n")
            << QString::fromUtf8("O ficheiro não cabe na tabela: a célula da linha 3, coluna 2 tem o carácter \"\u03B1\" "
                                 "(U+03B1), que o ficheiro de dados (.imp) não pode guardar");
        QTest::newRow("emoji in a title")
            << QByteArray("Nota \xF0\x9F\x98\x80;Peso\r\n1;2\r\n")
            << QString::fromUtf8("O ficheiro não cabe na tabela: a célula da linha 1, coluna 1 tem o carácter "
                                 "\"\U0001F600\" (U+1F600), que o ficheiro de dados (.imp) não pode guardar");
        QTest::newRow("minus sign in a text")
            << QByteArray("Nota\r\n\xE2\x88\x92" "3 valores\r\n")
            << QString::fromUtf8("O ficheiro não cabe na tabela: a célula da linha 2, coluna 1 tem o carácter "
                                 "\"\u2212\" (U+2212), que o ficheiro de dados (.imp) não pode guardar");
        QTest::newRow("invisible character") << QByteArray("a\xE2\x80\x8B" "b;1\r\n")
                                             << "O ficheiro não cabe na tabela: a célula da linha 1, coluna 1 tem o carácter invisível U+200B, que o ficheiro de dados (.imp) não pode guardar";
        // A line split by another separator than the rest of the file.
        QTest::newRow("a line split by ,")
            << QByteArray("Nome;Nota\r\nAna;12,5\r\nRui,9.5\r\n")
            << "O ficheiro não é um ficheiro CSV válido: a linha 3 separa as colunas com \",\" e o resto do ficheiro com \";\"";
        QTest::newRow("a line split by tabs")
            << QByteArray("Nome;Nota\r\nAna\t12,5\r\nRui;9,5\r\n")
            << "O ficheiro não é um ficheiro CSV válido: a linha 2 separa as colunas com tabulações e o resto do ficheiro com \";\"";
        QTest::newRow("titles split by ,") << QByteArray("Nome,Nota\r\nAna;12,5\r\n")
                                           << "O ficheiro não é um ficheiro CSV válido: a linha 1 separa as colunas com \",\" e o resto do ficheiro com \";\"";
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(FileErrorOf([&] { DecodeCsv(bytes); }), message);
    }

    // Files are refused as data files are: named, before waiting or reading
    // past the bound; the table is applied by the caller only after all passed.
    void fileRefusals()
    {
        QTemporaryDir dir;
        QCOMPARE(FileErrorOf([&] { ReadCsvFile(dir.filePath("falta.csv")); }),
                 QStringLiteral("O ficheiro 'falta.csv' não existe"));
        QCOMPARE(FileErrorOf([&] { ReadCsvFile(dir.path()); }),
                 QStringLiteral("Não foi possível abrir '%1': é uma pasta").arg(QFileInfo(dir.path()).fileName()));
        const QString big = dir.filePath("grande.csv");
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(MaxCsvFileBytes + 1));
        }
        QCOMPARE(FileErrorOf([&] { ReadCsvFile(big); }),
                 QStringLiteral("O ficheiro 'grande.csv' é demasiado grande para caber na tabela"));
        if (QFile::exists(QStringLiteral("/dev/zero")))
            QCOMPARE(FileErrorOf([&] { ReadCsvFile(QStringLiteral("/dev/zero")); }),
                     QStringLiteral("O ficheiro 'zero' é demasiado grande para caber na tabela"));
#ifdef Q_OS_UNIX
        const QString pipe = dir.filePath("tubo.csv");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QString refusal;
        samples::WithPassingWriter(pipe, [&] { refusal = FileErrorOf([&] { ReadCsvFile(pipe); }); });
        QCOMPARE(refusal, QStringLiteral("Não foi possível abrir 'tubo.csv': não é um ficheiro"));
#endif
        const QString good = dir.filePath("notas.csv");
        {
            QFile file(good);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Nota\r\n12,5\r\n");
        }
        QCOMPARE(ReadCsvFile(good).cells.value(1 * DefaultRows + 1), QStringLiteral("12,5"));
        QCOMPARE(FileErrorOf([&] { ReadCsvFile(QString()); }), QStringLiteral("Não foi indicado o nome do ficheiro"));
    }

    // ";", decimal commas as typed, the titles line, rows up to the longest
    // column, CR LF, a BOM; quotes only where a reader needs them.
    void exportsForSpreadsheets()
    {
        DataTable grid;
        samples::FillNormalTable(grid);
        grid.setCell(2, 200, QString());
        grid.setCell(1, 5, QStringLiteral("Silva; Ana"));
        grid.setCell(3, 4, QStringLiteral("1.5"));
        grid.setCell(2, 5, QStringLiteral("diz \"sim\""));
        grid.setCell(1, 0, QStringLiteral("Média"));
        const QByteArray expected = "\xEF\xBB\xBF"
                                    "M\xC3\xA9" "dia;Coluna 2;Coluna 3\r\n"
                                    "1,5;10;1E3\r\n"
                                    "2;abc;\r\n"
                                    "-3; ;7\r\n"
                                    ";;\"1.5\"\r\n"
                                    "\"Silva; Ana\";\"diz \"\"sim\"\"\";\r\n";
        QCOMPARE(EncodeCsv(grid), expected);

        DataTable empty;
        empty.writeHeadings();
        QCOMPARE(EncodeCsv(empty), QByteArray("\xEF\xBB\xBF" "Coluna 1;Coluna 2;Coluna 3\r\n"));

        QTemporaryDir dir;
        const QString path = dir.filePath("turma.csv");
        ExportCsvFile(grid, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }

    // The same with tabs, for Gnumeric (which splits "," or tab only) and text
    // editors; a first apostrophe doubled, as Gnumeric takes one away.
    void exportsTabText()
    {
        DataTable grid;
        samples::FillNormalTable(grid);
        grid.setCell(2, 200, QString());
        grid.setCell(1, 5, QStringLiteral("Silva; Ana"));
        grid.setCell(2, 5, QStringLiteral("a\tb"));
        grid.setCell(3, 5, QStringLiteral("'citação'"));
        grid.setCell(1, 6, QStringLiteral("=SOMA(A1)"));
        grid.setCell(2, 6, QStringLiteral("''x"));
        QCOMPARE(EncodeTabText(grid), QByteArray("\xEF\xBB\xBF"
                                                 "Coluna 1\tColuna 2\tColuna 3\r\n"
                                                 "1,5\t10\t1E3\r\n"
                                                 "2\tabc\t\r\n"
                                                 "-3\t \t7\r\n"
                                                 "\t\t\r\n"
                                                 "\"Silva; Ana\"\t\"a\tb\"\t''cita\xC3\xA7\xC3\xA3o'\r\n"
                                                 "'=SOMA(A1)\t'''x\t\r\n"));
        // In the ";" file a first apostrophe is doubled only where the
        // import would take it away.
        QVERIFY(EncodeCsv(grid).endsWith("'=SOMA(A1);'''x;\r\n"));
        QVERIFY(EncodeCsv(grid).contains(";'citação'\r\n"));
    }

    // A cell a spreadsheet would run as a formula goes out as text, after an
    // apostrophe; numbers with a sign stay numbers.
    void exportKeepsFormulasText()
    {
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(1, 0, QStringLiteral("=nota"));
        grid.setCell(1, 1, QStringLiteral("=HYPERLINK(\"x\";\"y\")"));
        grid.setCell(2, 1, QStringLiteral("-3"));
        grid.setCell(3, 1, QStringLiteral("+7"));
        grid.setCell(1, 2, QStringLiteral("@SUM(1)"));
        grid.setCell(2, 2, QStringLiteral("-x"));
        grid.setCell(3, 2, QStringLiteral("'=1"));
        QCOMPARE(EncodeCsv(grid), QByteArray("\xEF\xBB\xBF"
                                             "'=nota;Coluna 2;Coluna 3\r\n"
                                             "\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";-3;+7\r\n"
                                             "'@SUM(1);'-x;''=1\r\n"));
    }

    // Nor do blanks before the sign, a full-width sign or the minus sign
    // U+2212 let a text run as a formula.
    void exportKeepsFormulasTextAfterBlanks()
    {
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(1, 1, QStringLiteral(" =1+1"));
        grid.setCell(2, 1, QStringLiteral("\t@SUM(1)"));
        grid.setCell(3, 1, QString::fromUtf8("\uFF1DSOMA(A1)"));
        grid.setCell(1, 2, QStringLiteral(" -3"));
        grid.setCell(2, 2, QString::fromUtf8("\u2212x"));
        QCOMPARE(EncodeCsv(grid), QByteArray("\xEF\xBB\xBF"
                                             "Coluna 1;Coluna 2;Coluna 3\r\n"
                                             "' =1+1;\"'\t@SUM(1)\";'\xEF\xBC\x9DSOMA(A1)\r\n"
                                             "' -3;'\xE2\x88\x92x;\r\n"));
    }

    // Files as LibreOffice Calc 7.4 and Gnumeric 1.12 write them in a
    // Portuguese setting (fixtures/README.md): every cell as the sheet shows it.
    void readsRealClientsFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QStringList>>("rows");
        const QList<QStringList> shown = {{"Ana Sofia", "12,5", "-3,50"}, {"João", "9,75", "-3,25"},
                                          {"Zé Dinis", "17", "25%"},      {"Inês", "", "1234,5"},
                                          {"Rui", "14", "15/03/2024"},    {"Eva", "0,3", "faltou"},
                                          {"Teresa", "-0,001", "VERDADEIRO"}};
        QList<QStringList> gnumeric = shown;
        gnumeric[6][2] = QStringLiteral("TRUE");
        QTest::newRow("LibreOffice, ;") << "libreoffice-7.4/turma.csv" << shown;
        QTest::newRow("LibreOffice, tabs") << "libreoffice-7.4/turma.txt" << shown;
        QTest::newRow("Gnumeric, ; with U+2212") << "gnumeric-1.12/turma.csv" << gnumeric;
        QTest::newRow("Gnumeric, tabs with U+2212") << "gnumeric-1.12/turma.txt" << gnumeric;
        QList<QStringList> plain = gnumeric;
        plain[0][2] = QStringLiteral("-3,5");
        plain[2][2] = QStringLiteral("0,25");
        plain[4][2] = QStringLiteral("2024/03/15");
        QTest::newRow("Gnumeric, ,") << "gnumeric-1.12/turma-virgulas.csv" << plain;
    }
    void readsRealClientsFiles()
    {
        QFETCH(QString, file);
        QFETCH(QList<QStringList>, rows);
        DataFileContents contents;
        try {
            contents = ReadCsvFile(QStringLiteral(NUMIVO_FIXTURES "/") + file);
        } catch (const FileError &error) {
            QFAIL(qPrintable(error.message()));
        }
        QCOMPARE(Differences(contents, {{"Aluno", "Nota", "Diferença"}, rows}), QString());
    }

    void exportRefusesLineBreaks()
    {
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(2, 7, QStringLiteral("um\ndois"));
        QCOMPARE(FileErrorOf([&] { EncodeCsv(grid); }),
                 QStringLiteral("A célula da coluna 2, linha 7 tem uma mudança de linha, que uma folha de cálculo "
                                "leria como outra linha"));
    }

    // Whatever the cells hold, exported and imported again the table is the same.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("normal") << DefaultTitles << QList<QStringList>{{"1,5", "10", "1E3"}, {"2", "abc", ""}, {"-3", " ", "7"}};
        QTest::newRow("numbers in other forms as text")
            << QStringList{"2024", "", "1,5"}
            << QList<QStringList>{{"1.5", "1,234.5", "1.234,5"}, {"1.234", "1 234", " 7"}, {"0.5", ".5", "1."},
                                  {"1,234", "+7", "-0"}, {"1e5", "1,5E-3", "12%"}};
        QTest::newRow("quotes and separators")
            << QStringList{"sep=;", "\"", "a\tb"}
            << QList<QStringList>{{"\"12,5\"", "a;b", "x,y"}, {"tab\there", "\"", "\"\""}, {"€ ç © ‰", "  ", "'1"}};
        QTest::newRow("formulas and apostrophes")
            << QStringList{"=título", "'=x", "@"}
            << QList<QStringList>{{"=SOMA(A1:A3)", "+A1", "-abc"}, {"@SUM(1)", "'=1+1", "''-x"},
                                  {"'abc", "'", "-3"}, {"+7", "=", "==1"}};
        QTest::newRow("apostrophes first") << QStringList{"'Nota'", "''", "'''x"}
                                           << QList<QStringList>{{"'citação'", "''abc", "'"}, {"' ", "''-3", "a'"}};
        // Found by fuzz_csv: blanks around a number in a cell, kept.
        QTest::newRow("blanks around numbers") << QStringList{"\t1", "", ""}
                                               << QList<QStringList>{{"\t\t9\t", " 7", "\u00A012"}, {"3 ", "\t-3", "\t"}};
        QTest::newRow("formulas after blanks")
            << QStringList{" =x", "", ""}
            << QList<QStringList>{{" =1+1", "\t@SUM(1)", " -3"}, {"' =1", "\u00A0+2", "-3 "}, {" '=1", "' -3", "'"}};
        QTest::newRow("empty titles, gaps") << QStringList{"", "", ""}
                                            << QList<QStringList>{{}, {"", "", "3"}, {}, {"1"}};
        QTest::newRow("no values") << QStringList{"Nota", "", ""} << QList<QStringList>{};
        // Found by fuzz_csv: a first title like a "sep=" line, the other
        // titles empty, was read as that line.
        QTest::newRow("a title like a sep= line") << QStringList{"sep=$", "", ""}
                                                  << QList<QStringList>{{"1", "2", "3"}};
    }
    void roundTrip()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<QStringList>, rows);
        DataTable grid;
        grid.writeHeadings();
        for (int c = 1; c <= 3; ++c)
            grid.setCell(c, 0, titles.value(c - 1));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.setCell(c + 1, r + 1, rows[r][c]);
        grid.setCell(2, 200, QStringLiteral("último"));
        // Both forms: ";" and tab-separated.
        for (const QByteArray &exported : {EncodeCsv(grid), EncodeTabText(grid)}) {
            DataFileContents back;
            try {
                back = DecodeCsv(exported);
            } catch (const FileError &error) {
                QFAIL(qPrintable(error.message()));
            }
            DataTable again;
            again.assign(back.columns, back.rows, back.cells);
            for (int c = 0; c < DefaultColumns; ++c)
                for (int r = 0; r < DefaultRows; ++r)
                    QVERIFY2(again.cell(c, r) == grid.cell(c, r),
                             qPrintable(QStringLiteral("(%1, %2): [%3] instead of [%4] in\n%5")
                                            .arg(c)
                                            .arg(r)
                                            .arg(again.cell(c, r), grid.cell(c, r), QString::fromUtf8(exported))));
        }
    }

    // What comes in is what the statistics read: numbers in the table's form.
    void importedNumbersAreValid()
    {
        const DataFileContents contents = DecodeCsv("x,y\r\n1.5,\"1,000\"\r\n-2.25,3\r\n");
        DataTable grid;
        grid.assign(contents.columns, contents.rows, contents.cells);
        QCOMPARE(ValidateColumn(grid, 1), QStringLiteral("003"));
        QCOMPARE(ValidateColumn(grid, 2), QStringLiteral("000"));
        QCOMPARE(grid.cell(2, 1), QStringLiteral("1000"));
    }
};

QTEST_GUILESS_MAIN(TestCsvFile)
#include "tst_csvfile.moc"
