// Numbers in other programs' forms, and blocks pasted from the clipboard as
// spreadsheets copy cells: conventions decided per block, the room left,
// the table untouched by a refused block.
#include "table/PasteBlock.h"

#include "table/ForeignNumbers.h"
#include "table/TableCommands.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace numivo;

// addColumn and QFETCH carry DecimalMark values through Qt's metatype system, so the type is
// declared to it here. The macro has to stand at global scope, which is why the name is qualified.
Q_DECLARE_METATYPE(numivo::DecimalMark)

class TestPasteBlock : public QObject {
    Q_OBJECT
private slots:
    void numberForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DecimalMark>("told");
        QTest::addColumn<QString>("asPoint");
        QTest::addColumn<QString>("asComma");
        QTest::addColumn<QString>("asUnknown");
        const QString none;
        QTest::newRow("1.5") << "1.5" << DecimalMark::Point << "1,5" << none << "1,5";
        QTest::newRow("1,5") << "1,5" << DecimalMark::Comma << none << "1,5" << "1,5";
        QTest::newRow("1,234.5") << "1,234.5" << DecimalMark::Point << "1234,5" << none << none;
        QTest::newRow("1.234,5") << "1.234,5" << DecimalMark::Comma << none << "1234,5" << none;
        QTest::newRow("1.234 either") << "1.234" << DecimalMark::Unknown << "1,234" << "1234" << "1,234";
        QTest::newRow("1,234 either") << "1,234" << DecimalMark::Unknown << "1234" << "1,234" << "1,234";
        QTest::newRow("0.123 no thousands") << "0.123" << DecimalMark::Point << "0,123" << none << "0,123";
        QTest::newRow("1234.567") << "1234.567" << DecimalMark::Point << "1234,567" << none << "1234,567";
        QTest::newRow("1.234.567") << "1.234.567" << DecimalMark::Comma << none << "1234567" << none;
        QTest::newRow("1,234,567.25") << "1,234,567.25" << DecimalMark::Point << "1234567,25" << none << none;
        QTest::newRow("no-break space groups") << QString::fromUtf8("1\u00A0234,5") << DecimalMark::Comma << none
                                               << "1234,5" << "1234,5";
        QTest::newRow("digits kept") << "-01.50" << DecimalMark::Point << "-01,50" << none << "-01,50";
        QTest::newRow("exponent") << "1.5E3" << DecimalMark::Point << "1,5E3" << none << "1,5E3";
        // Blanks around a number go, as a spreadsheet reads the cell.
        QTest::newRow("blanks go") << " 2.5 " << DecimalMark::Point << "2,5" << none << "2,5";
        QTest::newRow("tab and no-break space around") << QString::fromUtf8("\t12,5\u00A0") << DecimalMark::Comma
                                                        << none << "12,5" << "12,5";
        // The minus sign U+2212 (as Gnumeric writes it) and an en dash.
        QTest::newRow("minus sign") << QString::fromUtf8("\u22123,50") << DecimalMark::Comma << none << "-3,50"
                                    << "-3,50";
        QTest::newRow("en dash") << QString::fromUtf8("\u20130.25") << DecimalMark::Point << "-0,25" << none
                                 << "-0,25";
        QTest::newRow("minus sign in the exponent") << QString::fromUtf8("1,5E\u22123") << DecimalMark::Comma << none
                                                    << "1,5E-3" << "1,5E-3";
        QTest::newRow("thin space groups") << QString::fromUtf8("\u22121\u2009234,5") << DecimalMark::Comma << none
                                           << "-1234,5" << "-1234,5";
        QTest::newRow("two signs") << QString::fromUtf8("-\u22123") << DecimalMark::Unknown << none << none << none;
        QTest::newRow("whole") << "42" << DecimalMark::Unknown << "42" << "42" << "42";
        QTest::newRow(".5") << ".5" << DecimalMark::Point << ",5" << none << ",5";
        QTest::newRow("bad groups") << "12,34.5" << DecimalMark::Unknown << none << none << none;
        QTest::newRow("two points in a date") << "1.2.2024" << DecimalMark::Unknown << none << none << none;
        QTest::newRow("text") << "abc" << DecimalMark::Unknown << none << none << none;
        QTest::newRow("percent") << "12%" << DecimalMark::Unknown << none << none << none;
        QTest::newRow("too large") << "1E99999" << DecimalMark::Unknown << none << none << none;
    }
    void numberForms()
    {
        QFETCH(QString, text);
        QFETCH(DecimalMark, told);
        QFETCH(QString, asPoint);
        QFETCH(QString, asComma);
        QFETCH(QString, asUnknown);
        QCOMPARE(DecimalMarkOf(text), told);
        QCOMPARE(ToTableNumber(text, DecimalMark::Point), asPoint);
        QCOMPARE(ToTableNumber(text, DecimalMark::Comma), asComma);
        QCOMPARE(ToTableNumber(text, DecimalMark::Unknown), asUnknown);
    }

    // The convention is the block's: "1.234" reads as a thousand and more
    // among decimal commas and as a decimal among decimal points.
    void conventionPerBlock_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("cells"); // row by row
        QTest::addColumn<int>("columns");
        QTest::newRow("points") << "1.5\t1.234\n2\t1,234.5\n" << QStringList{"1,5", "1,234", "2", "1234,5"} << 2;
        QTest::newRow("commas") << "1,5\t1.234\n2\t1.234,5\n" << QStringList{"1,5", "1234", "2", "1234,5"} << 2;
        QTest::newRow("undecided") << "1.234\n1,234\n7\n" << QStringList{"1,234", "1,234", "7"} << 1;
        // The other convention inside a block is text, kept as it is.
        QTest::newRow("a comma among points") << "1.5\n2.5\n1,5\n" << QStringList{"1,5", "2,5", "1,5"} << 1;
        QTest::newRow("text kept") << "Ana\t12.5\tfaltou\n" << QStringList{"Ana", "12,5", "faltou"} << 3;
        // Excel's quotes around a cell with a line end, a tab or quotes;
        // quoted text as is.
        QTest::newRow("quoted") << "\"diz \"\"sim\"\"\"\t\"1.5\"\r\n" << QStringList{"diz \"sim\"", "1.5"} << 2;
        // A number that only one convention reads is read in it, whatever
        // the block's.
        QTest::newRow("a point among commas") << "1.5\t1,75\n" << QStringList{"1,5", "1,75"} << 2;
        QTest::newRow("a comma among points, grouped") << "1.5\n2.5\n1.234,5\n" << QStringList{"1,5", "2,5", "1234,5"}
                                                       << 1;
        // Blanks around numbers go; Gnumeric's minus sign is the table's.
        QTest::newRow("blanks and minus signs") << QString::fromUtf8(" 12,5 \t\u22123,50\n")
                                                << QStringList{"12,5", "-3,50"} << 2;
        // Ragged lines make a rectangle; empty cells empty the table's.
        QTest::newRow("ragged") << "1\t2\t3\n4\n" << QStringList{"1", "2", "3", "4", "", ""} << 3;
        QTest::newRow("CR LF, last one dropped") << "1\r\n2\r\n" << QStringList{"1", "2"} << 1;
        // The table's own copy: a tab after every cell.
        QTest::newRow("own copy") << "1,5\t2\t\n3\t4\t\n" << QStringList{"1,5", "2", "3", "4"} << 2;
        // A quoted empty cell at each line's end is a cell of the block, not
        // the tab the table's own copy ends its cells with.
        QTest::newRow("quoted empty last cells") << "1,5\t\"\"\n3\t\"\"\n" << QStringList{"1,5", "", "3", ""} << 2;
        // As many decimal commas as points: each of those reads in the one
        // convention that reads it, and the table's own (the comma) decides
        // a number either reads, here a thousand and more.
        QTest::newRow("a tie between the readings") << "1,5\n2,5\n1.5\n2.5\n1.234"
                                                    << QStringList{"1,5", "2,5", "1,5", "2,5", "1234"} << 1;
    }
    void conventionPerBlock()
    {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, cells);
        QFETCH(int, columns);
        const PasteBlock block = ParsePasteBlock(clipboard);
        QCOMPARE(block.refusal, QString());
        QCOMPARE(block.columns, columns);
        QCOMPARE(block.rows, int(cells.size()) / columns);
        QCOMPARE(QStringList(block.cells.begin(), block.cells.end()), cells);
    }

    // Gnumeric 1.12 puts cells on the clipboard as its text export writes
    // them: numbers shown, in quotes, negative ones with U+2212.
    void pastesGnumericText()
    {
        QFile file(QStringLiteral(NUMIVO_FIXTURES "/gnumeric-1.12/turma.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PasteBlock block = ParsePasteBlock(QString::fromUtf8(file.readAll()), true);
        QCOMPARE(block.refusal, QString());
        QCOMPARE(QStringList(block.cells.begin(), block.cells.end()),
                 (QStringList{"Ana Sofia", "12,5", "-3,50", "João", "9,75", "-3,25", "Zé Dinis", "17", "25%",
                              "Inês", "", "1234,5", "Rui", "14", "15/03/2024", "Eva", "0,3", "faltou",
                              "Teresa", "-0,001", "TRUE"}));
    }

    // One line end after the value does not make a block, since spreadsheets add it to a single
    // copied cell, and an empty clipboard counts as one value too.
    void singleValueGoesToTheEditor()
    {
        QVERIFY(IsSingleValue(QStringLiteral("1.5")));
        QVERIFY(IsSingleValue(QStringLiteral("1.5\r\n")));
        QVERIFY(IsSingleValue(QString()));
        QVERIFY(!IsSingleValue(QStringLiteral("1\t2")));
        QVERIFY(!IsSingleValue(QStringLiteral("1\n2")));
        // Only the last line end is dropped; the one before it still separates "1" from an empty
        // second line.
        QVERIFY(!IsSingleValue(QStringLiteral("1\n\n")));
    }

    // The block's first cell goes to column 2, row 5, and the rest to the right and down from
    // there. An empty cell in the block is written as empty, and cells outside the rectangle,
    // headings included, keep their text.
    void appliedAtTheCurrentCell()
    {
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(1, 1, QStringLiteral("keep"));
        grid.setCell(3, 6, QStringLiteral("old"));
        // The spy is made after the table is filled, so it counts the signals of the paste alone.
        QSignalSpy resets(&grid, &DataTable::reset);
        const PasteBlock block = ParsePasteBlock(QStringLiteral("1.5\t2\n\t3.25\n"));
        QCOMPARE(PasteRefusal(block, 2, 5), QString());
        ApplyPasteBlock(grid, block, 2, 5);
        QCOMPARE(resets.size(), 1); // one change, one step to take back
        QCOMPARE(grid.cell(2, 5), QStringLiteral("1,5"));
        QCOMPARE(grid.cell(3, 5), QStringLiteral("2"));
        QCOMPARE(grid.cell(2, 6), QString());
        QCOMPARE(grid.cell(3, 6), QStringLiteral("3,25"));
        QCOMPARE(grid.cell(1, 1), QStringLiteral("keep"));
        QCOMPARE(grid.cell(2, 0), QStringLiteral("Coluna 2"));
    }

    // SelectionText puts the column's title before the values, and the second argument of
    // ParsePasteBlock leaves that line out. With the title kept, it would land in row 10 and push
    // "2" down to row 12, which the last check expects empty.
    void ownCopyWithoutItsTitles()
    {
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(1, 1, QStringLiteral("1,5"));
        grid.setCell(1, 2, QStringLiteral("2"));
        const QString copied = SelectionText(grid, 1, 1, 1, 2);
        const PasteBlock block = ParsePasteBlock(copied, true);
        ApplyPasteBlock(grid, block, 3, 10);
        QCOMPARE(grid.cell(3, 10), QStringLiteral("1,5"));
        QCOMPARE(grid.cell(3, 11), QStringLiteral("2"));
        QCOMPARE(grid.cell(3, 12), QString());
    }

    // A block that does not fit is refused with the room there is, and the
    // table stays as it was.
    void refusedWithTheRoomThereIs_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("too wide") << "1\t2\t3\n" << 2 << 1
                                  << "O texto a colar tem 1 linha e 3 colunas, mas a partir da linha 1 da coluna 2 só há lugar para 200 linhas e 2 colunas.";
        QTest::newRow("too long") << "1\n2\n3\n" << 1 << 199
                                  << "O texto a colar tem 3 linhas e 1 coluna, mas a partir da linha 199 da coluna 1 só há lugar para 2 linhas e 3 colunas.";
        QString many;
        for (int r = 0; r < 250; ++r)
            many += QStringLiteral("1\t2\t3\t4\n");
        QTest::newRow("past the table") << many << 1 << 1
                                        << "O texto a colar tem mais de 200 linhas e mais de 3 colunas, mas a partir da linha 1 da coluna 1 só há lugar para 200 linhas e 3 colunas.";
        QTest::newRow("two lines in a cell") << "1\t\"um\ndois\"\n" << 1 << 1
                                             << "A célula da linha 1, coluna 2 do texto a colar tem mais de uma linha de texto, e as células da tabela só têm uma.";
        QTest::newRow("NUL") << QStringLiteral("1\t2") + QChar(0) << 1 << 1
                             << "O texto a colar tem o carácter nulo, que a tabela não guarda.";
        // In quotes a tab belongs to the cell, where it would split the
        // table's own copy.
        QTest::newRow("tab in a cell") << "1\t\"a\tb\"\n" << 1 << 1
                                       << "A célula da linha 1, coluna 2 do texto a colar tem uma tabulação, que separaria as colunas ao copiar a tabela.";
        // What "Gravar" could not keep is refused now, not then.
        QTest::newRow("Greek letter") << QString::fromUtf8("1\t2\n3\t\u03B1 = 0,05\n") << 1 << 1
                                      << QString::fromUtf8("A célula da linha 2, coluna 2 do texto a colar tem o carácter \"\u03B1\" (U+03B1), que o ficheiro de dados (.imp) não pode guardar.");
        QTest::newRow("emoji") << QString::fromUtf8("\U0001F600\n") + QStringLiteral("x\n") << 1 << 1
                               << QString::fromUtf8("A célula da linha 1, coluna 1 do texto a colar tem o carácter \"\U0001F600\" (U+1F600), que o ficheiro de dados (.imp) não pode guardar.");
        QTest::newRow("minus sign in a text") << QString::fromUtf8("Ana\t\u22123 valores\n") << 1 << 1
                                              << QString::fromUtf8("A célula da linha 1, coluna 2 do texto a colar tem o carácter \"\u2212\" (U+2212), que o ficheiro de dados (.imp) não pode guardar.");
        QTest::newRow("invisible") << QString::fromUtf8("a\u200Bb\t1\n") << 1 << 1
                                   << "A célula da linha 1, coluna 1 do texto a colar tem o carácter invisível U+200B, que o ficheiro de dados (.imp) não pode guardar.";
    }
    void refusedWithTheRoomThereIs()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, line);
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(2, 200, QStringLiteral("9"));
        const QVector<QString> before = grid.cells();
        const PasteBlock block = ParsePasteBlock(clipboard);
        QCOMPARE(PasteRefusal(block, column, row), line);
        ApplyPasteBlock(grid, block, column, row);
        QCOMPARE(grid.cells(), before);
    }

    // Column 3, row 200 is the last cell, so the room is exactly one by one. A limit off by one,
    // or the final line end counted as a second row, would refuse this block.
    void exactFitAtTheCorner()
    {
        DataTable grid;
        grid.writeHeadings();
        const PasteBlock block = ParsePasteBlock(QStringLiteral("7\n"));
        QCOMPARE(PasteRefusal(block, 3, 200), QString());
        ApplyPasteBlock(grid, block, 3, 200);
        QCOMPARE(grid.cell(3, 200), QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(TestPasteBlock)
#include "tst_pasteblock.moc"
