// Data files beyond the happy path: random bytes, NUL bytes, no line end at
// all, sizes around the bound, devices without end. Each is refused with a
// message or read as the layout says; none is read without bound.
#include "table/DataFile.h"

#include "Samples.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace numivo;
using samples::FileErrorOf;

namespace {

const QString NotData = QStringLiteral("O ficheiro não é um ficheiro de dados: ");

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A table of the given size whose cells are random bytes, joined by a random
// mix of CR LF, LF and CR. Line ends and the end-of-file byte stay out of the
// cells, and so do 80 to 9F (the code-page test covers them), so every byte
// reads as the Latin-1 character of its number.
struct RandomFile {
    QByteArray bytes;
    QVector<QString> cells;
};

RandomFile MakeRandomFile(quint32 seed, int columns, int rows)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 12), end(0, 2);
    RandomFile file;
    const char *ends[] = {"\r\n", "\n", "\r"};
    file.bytes = QByteArray::number(columns) + ends[end(rng)] + QByteArray::number(rows);
    const char *last = ends[end(rng)];
    file.bytes += last;
    for (int i = 0; i < columns * rows; ++i) {
        QByteArray cell;
        for (int n = length(rng); n > 0; --n) {
            const int b = byte(rng);
            if (b != '\r' && b != '\n' && b != 26 && (b < 0x80 || b > 0x9f))
                cell += char(b);
        }
        // A CR, an empty cell and an LF would make one CR LF.
        do
            last = ends[end(rng)];
        while (cell.isEmpty() && file.bytes.endsWith('\r') && last[0] == '\n');
        file.bytes += cell + last;
        file.cells << QString::fromLatin1(cell);
    }
    return file;
}

} // namespace

class TestDataFileEdges : public QObject {
    Q_OBJECT
private slots:
    // Noise gives one of the reader's own refusals (never a crash, never
    // another kind of error); read back from a file, the table stays as it was.
    void randomBytesAreRefused_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("size");
        for (quint32 seed = 1; seed <= 6; ++seed)
            for (int size : {1, 7, 100, 5000})
                QTest::addRow("seed %u, %d bytes", seed, size) << seed << size;
    }
    void randomBytesAreRefused()
    {
        QFETCH(quint32, seed);
        QFETCH(int, size);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        QByteArray bytes;
        while (bytes.size() < size) {
            const char b = char(byte(rng));
            // A digit, a sign or a blank first could make a count by chance.
            if (!bytes.isEmpty() || !QByteArrayView("0123456789+- \t\r\n\x1a").contains(b))
                bytes += b;
        }
        const QString message = FileErrorOf([&] { DecodeDataFile(bytes); });
        QVERIFY2(message == NotData + QStringLiteral("a primeira linha não é um número inteiro"), qPrintable(message));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ruido.imp"));
        QVERIFY(WriteBytes(path, bytes));
        DataTable grid;
        grid.writeHeadings();
        const QVector<QString> before = grid.cells();
        QVERIFY(FileErrorOf([&] { OpenDataFile(grid, path); }).startsWith(QStringLiteral("O ficheiro 'ruido.imp' não é")));
        QCOMPARE(grid.cells(), before);
    }

    // Random cell texts under valid counts are read byte for byte, NUL and
    // other control bytes included.
    void randomCellsAreRead_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("normal table") << 11u << 4 << 201;
        QTest::newRow("normal table, other bytes") << 12u << 4 << 201;
        QTest::newRow("one cell") << 13u << 1 << 1;
        QTest::newRow("two columns") << 14u << 2 << 50;
    }
    void randomCellsAreRead()
    {
        QFETCH(quint32, seed);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const RandomFile file = MakeRandomFile(seed, columns, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aleatorio.imp"));
        QVERIFY(WriteBytes(path, file.bytes));
        DataTable grid;
        OpenDataFile(grid, path);
        QCOMPARE(grid.columnCount(), columns);
        QCOMPARE(grid.rowCount(), rows);
        QCOMPARE(grid.cells(), file.cells);
        // Saved again, it reads back the same.
        QCOMPARE(DecodeDataFile(EncodeDataFile(grid)).cells, file.cells);
    }

    void nulBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // empty: read
        QTest::addColumn<QStringList>("cells");
        const QByteArray nul(1, '\0');
        QTest::newRow("only NUL bytes") << QByteArray(4096, '\0') << "a primeira linha não é um número inteiro"
                                        << QStringList();
        QTest::newRow("NUL in the column count") << QByteArray("4\0\r\n201\r\n", 9)
                                                 << "a primeira linha não é um número inteiro" << QStringList();
        QTest::newRow("NUL in the row count") << QByteArray("1\r\n2\0\r\n", 7)
                                              << "a segunda linha não é um número inteiro" << QStringList();
        QTest::newRow("NUL inside cells") << QByteArray("1\r\n3\r\na\0b\r\n\0\r\n\0\0\r\n", 18) << ""
                                          << QStringList{u"a"_qs + QChar(0) + u"b"_qs, QString(QChar(0)),
                                                         QString(2, QChar(0))};
        QTest::newRow("NUL lines after the counts") << QByteArray("1\r\n2\r\n").append(QByteArray(3000, '\0'))
                                                    << "" << QStringList{QString(3000, QChar(0)), QString()};
    }
    void nulBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QFETCH(QStringList, cells);
        if (!refusal.isEmpty()) {
            QCOMPARE(FileErrorOf([&] { DecodeDataFile(bytes); }), NotData + refusal);
            return;
        }
        const DataFileContents contents = DecodeDataFile(bytes);
        QCOMPARE(contents.cells, QVector<QString>(cells.begin(), cells.end()));
        DataTable grid;
        grid.assign(contents.columns, contents.rows, contents.cells);
        QCOMPARE(DecodeDataFile(EncodeDataFile(grid)).cells, contents.cells);
    }

    void noLineEndAtAll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("firstCellLength");
        QTest::newRow("a count alone") << QByteArray("4") << "a segunda linha não é um número inteiro" << 0;
        QTest::newRow("both counts on one line") << QByteArray("4 201") << "a segunda linha não é um número inteiro" << 0;
        QTest::newRow("a megabyte of text") << QByteArray(1 << 20, 'x') << "a primeira linha não é um número inteiro" << 0;
        QTest::newRow("a megabyte of blanks") << QByteArray(1 << 20, ' ') << "a primeira linha não é um número inteiro" << 0;
        QTest::newRow("one long cell") << QByteArray("1\r\n1\r\n").append(QByteArray(1 << 20, 'x')) << "" << (1 << 20);
    }
    void noLineEndAtAll()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QFETCH(int, firstCellLength);
        if (!refusal.isEmpty()) {
            QCOMPARE(FileErrorOf([&] { DecodeDataFile(bytes); }), NotData + refusal);
            return;
        }
        const DataFileContents contents = DecodeDataFile(bytes);
        QCOMPARE(contents.cells.size(), 1);
        QCOMPARE(contents.cells[0].size(), firstCellLength);
    }

    // A table with two cells the file cannot hold names the first, in the
    // order the file is written, whichever the reason for each.
    void firstOfTwoBadCellsIsNamed_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString greek = QString::fromUtf8("π"), lineFeed = QStringLiteral("1\n2");
        QTest::newRow("outside the code page, then a line feed") << greek << lineFeed;
        QTest::newRow("a line feed, then outside the code page") << lineFeed << greek;
        QTest::newRow("both outside the code page") << greek << QString::fromUtf8("\u0100");
    }
    void firstOfTwoBadCellsIsNamed()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(2, 7, first);
        grid.setCell(2, 8, QStringLiteral("1,5"));
        grid.setCell(3, 1, second);
        QCOMPARE(FileErrorOf([&] { EncodeDataFile(grid); }),
                 QStringLiteral("A célula da coluna 2, linha 7 tem caracteres que o ficheiro não pode guardar"));
        grid.setCell(2, 7, QStringLiteral("7"));
        QCOMPARE(FileErrorOf([&] { EncodeDataFile(grid); }),
                 QStringLiteral("A célula da coluna 3, linha 1 tem caracteres que o ficheiro não pode guardar"));
    }

    // A one-cell file grown to the size wanted with one long cell.
    void sizesAroundTheBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("a byte under") << MaxDataFileBytes - 1 << true;
        QTest::newRow("a byte over") << MaxDataFileBytes + 1 << false;
        QTest::newRow("a megabyte over") << MaxDataFileBytes + (1 << 20) << false;
    }
    void sizesAroundTheBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QByteArray head("1\r\n1\r\n");
        const QByteArray bytes = head + QByteArray(size - head.size(), 'x');
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("limite.imp"));
        QVERIFY(WriteBytes(path, bytes));
        DataTable grid;
        const QString message = FileErrorOf([&] { OpenDataFile(grid, path); });
        if (read) {
            QCOMPARE(message, QStringLiteral("(no FileError)"));
            QCOMPARE(grid.cell(0, 0).size(), size - head.size());
        } else {
            QCOMPARE(message, QStringLiteral("O ficheiro 'limite.imp' é demasiado grande para ser um ficheiro de dados"));
            QCOMPARE(grid.columnCount(), DefaultColumns);
        }
    }

    // The size is checked before anything is read: a sparse file past 4 GiB
    // is refused at once, and a device that never ends is read only to just
    // past the bound.
    void endlessOrHugeFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sparse file") << "sparse";
        QTest::newRow("endless device") << "/dev/zero";
    }
    void endlessOrHugeFilesAreNotRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = kind;
        if (kind == u"sparse") {
            path = dir.filePath(QStringLiteral("enorme.imp"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("4\r\n201\r\n") == 8);
            if (!file.resize((qint64(4) << 30) + 1))
                QSKIP("this file system holds no sparse file past 4 GiB");
        } else if (!QFile::exists(path)) {
            QSKIP("no /dev/zero here");
        }
        DataTable grid;
        const QString name = QFileInfo(path).fileName();
        QCOMPARE(FileErrorOf([&] { OpenDataFile(grid, path); }),
                 QStringLiteral("O ficheiro '%1' é demasiado grande para ser um ficheiro de dados").arg(name));
    }

#ifdef Q_OS_UNIX
    // A named pipe has no end of its own: opening it waits for a writer, and
    // the window would stop answering. It is refused before it is opened.
    void namedPipeIsRefusedWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tubo.imp"));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        DataTable grid;
        samples::FillNormalTable(grid);
        const QVector<QString> before = grid.cells();
        QString message;
        samples::WithPassingWriter(path, [&] { message = FileErrorOf([&] { OpenDataFile(grid, path); }); });
        QCOMPARE(message, QStringLiteral("Não foi possível abrir 'tubo.imp': não é um ficheiro"));
        QCOMPARE(grid.cells(), before);
    }
#endif
};

QTEST_GUILESS_MAIN(TestDataFileEdges)
#include "tst_datafile_edges.moc"
