/*
 * Checks the table file's byte layout and its handling on disk: what saving writes, what opening
 * accepts or refuses, and what a failure leaves behind. Tests fill a DataTable, pass it through
 * EncodeDataFile or SaveDataFile, and compare bytes, cells or the text of the FileError.
 * FileErrorOf turns a refusal into a string, so success and failure are both checked by comparing
 * text. Disk tests work in their own temporary folder and list its entries afterwards, which
 * exposes leftover files. Saves that permissions must stop go through SaveAsAnyUser, because root
 * would pass them.
 */
#include "table/DataFile.h"

#include "core/Errors.h"
#include "table/ColumnChecks.h"

#include "Immutable.h"
#include "Samples.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace numivo;
using samples::FileErrorOf;

namespace {

// An unreadable file gives a marker text instead of empty bytes, so a comparison can tell a lost
// file from an emptied one.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return only from the function they stand in: a failure here marks the
    // test as failed, but the calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList Entries(const QString &folder)
{
    // Hidden and system entries are listed too, so a temporary file left by a save shows up even
    // when its name starts with a dot.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every line gets CR LF, the last one included: {"4", "201"} becomes the 8 bytes of
// "4\r\n201\r\n". Tests of other line ends, or of a missing last one, spell out their bytes
// instead.
QByteArray Lines(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A valid file of one column and one row, pure ASCII, so toLatin1 gives the same bytes wherever it
// is written or compared.
const QString EarlierContents = QStringLiteral("1\r\n1\r\nearlier\r\n");

// Permissions do not stop root, which is how CI runs: there the save runs in a
// child process that has dropped to the unprivileged user "nobody".
QString SaveAsAnyUser(const DataTable &grid, const QString &path)
{
    // Without root the permissions already apply, so the save can run in this process.
    if (geteuid() != 0)
        return samples::FileErrorOf([&] { SaveDataFile(grid, path); });
    // The child has its own copy of memory, so a string it sets is invisible here; the message has
    // to come back through a pipe.
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("(no pipe)");
    // The child starts with a copy of grid and path, so nothing needs to be sent to it. If fork
    // fails, child is -1 and the parent's path below reports it.
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        constexpr uid_t nobody = 65534;
        // This text is sent back if root cannot be given up, so the caller's comparison fails
        // instead of passing judgement on a save made as root.
        QByteArray said = "(still root)";
        // The order matters: groups go first and the user last, because once setuid has succeeded
        // the process may no longer change its groups. The save runs only if every step worked.
        if (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 && geteuid() == nobody)
            said = samples::FileErrorOf([&] { SaveDataFile(grid, path); }).toUtf8();
        const bool whole = write(channel[1], said.constData(), size_t(said.size())) == said.size();
        // _exit skips the exit handlers and static destructors copied from the parent, and does
        // not flush its buffered output a second time. A short write becomes status 1, which the
        // parent reports as a failed child.
        _exit(whole ? 0 : 1);
    }
    // The parent must close its own copy of the write end, or the loop below would never see the
    // end of the data and would wait for ever.
    close(channel[1]);
    QByteArray heard;
    char buffer[512];
    // Reads until the child closes its end, joining the pieces as bytes; decoding waits until the
    // end, since a UTF-8 character may be split between two reads.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, n);
    close(channel[0]);
    int status = 0;
    // The message counts only if the child ended normally with status 0. waitpid also collects the
    // finished child, so no zombie process stays behind.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("(child failed)");
    return QString::fromUtf8(heard);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row, fetching its values by column name.
class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void normalTableRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        DataTable grid;
        samples::FillNormalTable(grid);
        // setCell takes the column first, then the row. Row 0 holds the column titles, so this
        // changes the title of column 1.
        grid.setCell(1, 0, QStringLiteral("Altura (m)"));
        SaveDataFile(grid, path);

        const QByteArray bytes = ReadBytes(path);
        QVERIFY(bytes.endsWith("\r\n"));
        // Two count lines plus 4 columns of 201 rows: 2 + 804 = 806. The equal counts of LF and CR
        // below prove that no line end stands alone.
        QCOMPARE(bytes.count("\r\n"), 806);
        QCOMPARE(bytes.count('\n'), 806);
        QCOMPARE(bytes.count('\r'), 806);
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        auto line = [&](int number) { return lines.at(number - 1).chopped(1); }; // drop the CR
        QCOMPARE(line(1), "4");
        QCOMPARE(line(2), "201");
        QCOMPARE(line(3), "");
        QCOMPARE(line(4), "1");
        QCOMPARE(line(203), "200");
        QCOMPARE(line(204), "Altura (m)");
        QCOMPARE(line(205), "1,5");
        QCOMPARE(line(206), "2");
        QCOMPARE(line(207), "-3");
        QCOMPARE(line(208), "");
        QCOMPARE(line(405), "Coluna 2");
        // A cell of one blank must stay a blank: it is not the same as an empty cell.
        QCOMPARE(line(408), " ");
        QCOMPARE(line(605), "\xfaltimo"); // ú in Windows-1252
        QCOMPARE(line(606), "Coluna 3");
        QCOMPARE(line(806), "");

        // Starts with a different size, so the 4 by 201 checked below can only come from the file.
        DataTable opened(2, 2);
        OpenDataFile(opened, path);
        QCOMPARE(opened.columnCount(), 4);
        QCOMPARE(opened.rowCount(), 201);
        QCOMPARE(opened.cells(), grid.cells());
        // Encoding what was opened must give the same bytes, so opening and saving again does not
        // alter a file.
        QCOMPARE(EncodeDataFile(opened), bytes);
    }

    void captionNamesTheFileAlone()
    {
        // The folders are dropped from the caption, and a name without a folder is used as it is.
        QCOMPARE(CaptionForFile(QStringLiteral("/home/ana/aulas/dados.imp")), QStringLiteral("Numivo v1.0 - dados.imp"));
        QCOMPARE(CaptionForFile(QStringLiteral("notas.imp")), QStringLiteral("Numivo v1.0 - notas.imp"));
    }

    // Windows-1252 in both directions, 0x80 to 0x9F included. The five bytes
    // the code page leaves undefined read as the control characters of the
    // same number and are written back unchanged.
    void codePageBytes()
    {
        QByteArray high;
        // Covers all 32 bytes of the range where Windows-1252 differs from Latin-1; 0x80, for
        // example, reads as the euro sign.
        for (int b = 0x80; b <= 0x9f; ++b)
            high += char(b);
        const QString expected = QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
        // One column of three rows. The second and third cells use bytes from 0xA0 up, where both
        // encodings agree, the no-break space 0xA0 included.
        const QByteArray bytes = Lines({"1", "3", high, "\xe7\xe3o \xa0\xff", "\xc0"});
        const DataFileContents contents = DecodeDataFile(bytes);
        QCOMPARE(contents.cells.size(), 3);
        QCOMPARE(contents.cells[0], expected);
        QCOMPARE(contents.cells[1], QString::fromUtf8("ção \u00a0ÿ"));
        QCOMPARE(contents.cells[2], QString::fromUtf8("À"));
        DataTable grid;
        grid.assign(contents.columns, contents.rows, contents.cells);
        // The way back: each character, the five control characters included, must return to the
        // byte it came from.
        QCOMPARE(EncodeDataFile(grid), bytes);
    }

    void cellTheFileCannotHoldIsRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Shared by the rows that put their text in column 2, row 5. The message uses the same
        // numbers as setCell, with no shift by one.
        const QString cell25 = QStringLiteral("A célula da coluna 2, linha 5 tem caracteres que o ficheiro não pode guardar");
        QTest::newRow("outside the code page") << 2 << 5 << QString::fromUtf8("1,5 \u0100") << cell25;
        QTest::newRow("Greek") << 2 << 5 << QString::fromUtf8("π") << cell25;
        // This character takes two QChars, a surrogate pair, but is still one bad cell with one
        // message.
        QTest::newRow("outside the BMP") << 2 << 5 << QString::fromUtf8("\U0001F600") << cell25;
        QTest::newRow("lone surrogate") << 2 << 5 << QString(QChar(0xD800)) << cell25;
        // Line ends separate cells in the file, so a stored line feed would split this cell in two
        // and push every later cell down by one.
        QTest::newRow("line feed") << 2 << 5 << QStringLiteral("1\n2") << cell25;
        QTest::newRow("carriage return") << 2 << 5 << QStringLiteral("1\r") << cell25;
        // The reader stops at byte 0x1A, so storing it would lose the rest of the table on the
        // next opening.
        QTest::newRow("end-of-file byte") << 2 << 5 << QStringLiteral("1\x1a") << cell25;
        // Row 0 is a title, so the message speaks of the column's title and gives no row number.
        QTest::newRow("title") << 1 << 0 << QString::fromUtf8("Ωmega")
                               << QStringLiteral("O título da coluna 1 tem caracteres que o ficheiro não pode guardar");
        QTest::newRow("last cell") << 3 << 200 << QStringLiteral("a\r\nb")
                                   << QStringLiteral("A célula da coluna 3, linha 200 tem caracteres que o ficheiro não pode guardar");
    }
    void cellTheFileCannotHoldIsRefused()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, message);
        DataTable grid;
        samples::FillNormalTable(grid);
        grid.setCell(column, row, text);
        QCOMPARE(FileErrorOf([&] { EncodeDataFile(grid); }), message);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        WriteBytes(path, EarlierContents.toLatin1());
        // The refusal must come before the disk is changed: the earlier file keeps its bytes and
        // no second file appears beside it.
        QCOMPARE(FileErrorOf([&] { SaveDataFile(grid, path); }), message);
        QCOMPARE(ReadBytes(path), EarlierContents.toLatin1());
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("dados.imp")});
    }

    // The size bound on both of its sides, for opening, reading bytes and saving:
    // a one-cell table whose cell makes the file exactly the size wanted.
    void sizeBoundBothSides_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        for (const char *how : {"open", "decode", "save"}) {
            // The bound itself is allowed: 8388608 bytes are taken and 8388609 are refused,
            // whichever way the bytes arrive.
            QTest::addRow("%s at the bound", how) << how << MaxDataFileBytes << true;
            QTest::addRow("%s a byte over", how) << how << MaxDataFileBytes + 1 << false;
        }
    }
    void sizeBoundBothSides()
    {
        QFETCH(QString, how);
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        QCOMPARE(MaxDataFileBytes, qint64(8) << 20);
        // "1", "1" and the cell, each line ending in CR LF.
        const QByteArray cell(size - 8, 'x');
        // The two count lines take 6 bytes and the last line end 2, which is the 8 subtracted from
        // the cell's length.
        const QByteArray bytes = "1\r\n1\r\n" + cell + "\r\n";
        QCOMPARE(qint64(bytes.size()), size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("limite.imp"));
        DataTable grid;
        QString message;
        if (how == u"save") {
            grid.assign(1, 1, {QString::fromLatin1(cell)});
            message = FileErrorOf([&] { SaveDataFile(grid, path); });
            // A save over the bound must not leave a file, not even an empty or partial one.
            if (taken)
                QCOMPARE(ReadBytes(path), bytes);
            else
                QVERIFY(!QFileInfo::exists(path));
        } else if (how == u"open") {
            WriteBytes(path, bytes);
            message = FileErrorOf([&] { OpenDataFile(grid, path); });
        } else {
            message = FileErrorOf([&] { DecodeDataFile(bytes); });
        }
        if (!taken) {
            // Only the shared words are checked, because the message differs with the way in:
            // decoding bytes has no file name to give.
            QVERIFY2(message.contains(QLatin1String("demasiado grande")), qPrintable(message));
            return;
        }
        QCOMPARE(message, QStringLiteral("(no FileError)"));
        if (how == u"open") {
            QCOMPARE(grid.columnCount(), 1);
            QCOMPARE(grid.cell(0, 0).size(), cell.size());
        }
    }

    void saveReplacesTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        // A file filled with other bytes: if any of them outlived the save, the comparison with
        // the encoded table would fail.
        WriteBytes(path, QByteArray(50000, 'x'));
        DataTable grid;
        samples::FillNormalTable(grid);
        SaveDataFile(grid, path);
        QCOMPARE(ReadBytes(path), EncodeDataFile(grid));
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("dados.imp")});
    }

    void failedSaveKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "missing" << "a pasta não existe";
        QTest::newRow("target is a folder") << "folder" << "é o nome de uma pasta";
        QTest::newRow("read-only folder") << "read-only" << "não foi possível criar um ficheiro na pasta";
        QTest::newRow("folder of the kernel") << "proc" << "não foi possível criar um ficheiro na pasta";
    }
    // Each fixture blocks the save in its own way. The earlier file stays in the temporary folder
    // even when path is pointed elsewhere, so every row can check that it was not touched.
    void failedSaveKeepsTheEarlierFile()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString name = QStringLiteral("dados.imp");
        QString path = dir.filePath(name);
        WriteBytes(path, EarlierContents.toLatin1());
        if (fixture == u"missing") {
            path = dir.filePath(QStringLiteral("nada/") + name);
        } else if (fixture == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta.imp")));
            // The folder gets a file of its own, so the last check can show that the save neither
            // replaced nor emptied it.
            WriteBytes(dir.filePath(QStringLiteral("pasta.imp/dentro.txt")), "dentro");
            path = dir.filePath(QStringLiteral("pasta.imp"));
        } else if (fixture == u"read-only") {
            // The earlier file may be written in place by whoever saves, but the
            // folder, readable and searchable by everyone, takes no new file.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                    | QFile::WriteOther));
            // The folder becomes 0555 and the file 0606: the file can be written by its owner and
            // by "nobody", so only the ban on new entries in the folder can cause the refusal.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        } else if (fixture == u"proc") {
            if (!QFileInfo(QStringLiteral("/proc/self")).exists())
                QSKIP("no /proc here");
            path = QStringLiteral("/proc/numivo-dados.imp");
        }
        const QStringList entriesBefore = Entries(dir.path());

        DataTable grid;
        samples::FillNormalTable(grid);
        // Only the read-only folder depends on who saves; the other fixtures refuse root as well
        // and can run in this process.
        const QString message = fixture == u"read-only" ? SaveAsAnyUser(grid, path)
                                                         : FileErrorOf([&] { SaveDataFile(grid, path); });
        // Write permission returns before the checks, since a failed check leaves the function at
        // once and QTemporaryDir could not then remove the folder's contents.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only the start is compared, so further detail may follow the reason. The name comes from
        // path, which is "pasta.imp" for the folder fixture.
        QVERIFY2(message.startsWith(QStringLiteral("Não foi possível gravar o ficheiro '%1': %2")
                                        .arg(QFileInfo(path).fileName(), reason)),
                 qPrintable(message));
        QCOMPARE(ReadBytes(dir.filePath(name)), EarlierContents.toLatin1());
        QCOMPARE(Entries(dir.path()), entriesBefore);
        if (fixture == u"proc")
            QVERIFY(!QFileInfo::exists(path));
        if (fixture == u"folder")
            QCOMPARE(Entries(path), QStringList{QStringLiteral("dentro.txt")});
    }

    // The file saved over keeps its permission bits and, where the saver may
    // give it, its owner: root saving a read-only file leaves it read-only.
    void saveKeepsThePermissionBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("othersFile"); // owned by "nobody", saved by root
        // The modes are octal and name their rows, so the first row is called "0644". 0444 and
        // 0400 lack the owner's write bit.
        for (const int mode : {0644, 0640, 0600, 0664, 0444, 0400})
            QTest::newRow(qPrintable(QStringLiteral("%1").arg(mode, 4, 8, QChar(u'0')))) << mode << false;
        QTest::newRow("0444 of another user") << 0444 << true;
        QTest::newRow("0640 of another user") << 0640 << true;
    }
    void saveKeepsThePermissionBits()
    {
        QFETCH(int, mode);
        QFETCH(bool, othersFile);
        const bool root = geteuid() == 0;
        // 0200 is the owner's write bit. Without root, the rows 0444, 0400 and those of another
        // user are skipped.
        if (!root && (othersFile || !(mode & 0200)))
            QSKIP("only root saves over a file it may not write or does not own");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        WriteBytes(path, EarlierContents.toLatin1());
        const QByteArray name = QFile::encodeName(path);
        constexpr uid_t nobody = 65534;
        if (othersFile)
            QCOMPARE(chown(name.constData(), nobody, nobody), 0);
        QCOMPARE(chmod(name.constData(), mode_t(mode)), 0);

        DataTable grid;
        samples::FillNormalTable(grid);
        SaveDataFile(grid, path);
        QCOMPARE(ReadBytes(path), EncodeDataFile(grid));
        struct stat status;
        QCOMPARE(stat(name.constData(), &status), 0);
        // st_mode also holds the file type, so the mask keeps just the permission bits and the
        // three special bits above them.
        QCOMPARE(int(status.st_mode & 07777), mode);
        // The owner must survive as well: a save by root may not turn a file of "nobody" into one
        // of root.
        QCOMPARE(status.st_uid, othersFile ? nobody : geteuid());
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("dados.imp")});

        // A new file takes the user's mask, as any new file does.
        const QString fresh = dir.filePath(QStringLiteral("nova.imp"));
        // With mask 022 a new file of 0666 becomes 0644. The mask belongs to the whole process, so
        // it is put back before the checks, which may leave the function early.
        const mode_t mask = umask(022);
        SaveDataFile(grid, fresh);
        umask(mask);
        QCOMPARE(stat(QFile::encodeName(fresh).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0644);
    }

    // A file its user may only read, and an immutable file (which root
    // cannot write either): the refusal names the file and says it cannot be
    // written, in the program's own words; nothing changes.
    void aFileThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<bool>("immutable");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << false << "o ficheiro só pode ser lido: não tem permissão para o alterar";
        QTest::newRow("immutable") << true << "o ficheiro está protegido contra alterações e não pode ser escrito";
    }
    void aFileThatCannotBeWrittenIsNamed()
    {
        QFETCH(bool, immutable);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Anyone may add files to the folder: the file itself is what stops the save.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        WriteBytes(path, EarlierContents.toLatin1());
        // Declared after dir, so it is destroyed before dir removes the folder.
        ImmutableFile flag;
        // Setting the flag can fail for lack of rights or support, and the row is then skipped,
        // not failed.
        if (immutable && !flag.set(path))
            QSKIP("the immutable flag needs root and a filesystem that keeps it");
        if (!immutable)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        DataTable grid;
        samples::FillNormalTable(grid);
        // As root the read-only file is written: the child gives root up first.
        const QString message = immutable ? FileErrorOf([&] { SaveDataFile(grid, path); }) : SaveAsAnyUser(grid, path);
        // The whole message is compared, so no text from the system may be added to it.
        QCOMPARE(message, QStringLiteral("Não foi possível gravar o ficheiro 'dados.imp': ") + reason);
        QVERIFY(!message.contains(QStringLiteral("arquivo")));
        QCOMPARE(ReadBytes(path), EarlierContents.toLatin1());
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("dados.imp")});
    }

    // A disk that fills up part-way through: the file size limit makes the
    // kernel refuse the write, as a full disk would, for root as well.
    void writeFailingPartWayKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        WriteBytes(path, EarlierContents.toLatin1());
        DataTable grid;
        samples::FillNormalTable(grid);
        // The table must be well over the 1000 bytes allowed below, so that the write fails
        // part-way and not at its end.
        QVERIFY(EncodeDataFile(grid).size() > 2000);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
        // without root.
        rlimit small = saved;
        small.rlim_cur = 1000;
        // Passing the limit sends SIGXFSZ, which ends the process by default; when it is ignored,
        // the write fails with an error instead. It is therefore ignored before the limit drops
        // and restored only after the limit is back.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString message = FileErrorOf([&] { SaveDataFile(grid, path); });
        // The limit holds for every file this process writes, so it is lifted straight after the
        // save, before any check can leave the function.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY2(message.startsWith(QStringLiteral("Não foi possível gravar o ficheiro 'dados.imp': erro de escrita")),
                 qPrintable(message));
        QCOMPARE(ReadBytes(path), EarlierContents.toLatin1());
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("dados.imp")});
    }

    void malformedFileLeavesTheTableUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "está vazio";
        // The literal is split because "\x1a4" would be read as one longer hex escape. Nothing
        // stands before the end-of-file byte, so the file counts as empty.
        QTest::newRow("end-of-file byte first") << QByteArray("\x1a" "4\r\n201\r\n") << "está vazio";
        QTest::newRow("blank lines only") << QByteArray(" \r\n\t\n") << "a primeira linha não é um número inteiro";
        QTest::newRow("first line text") << Lines({"abc", "201"}) << "a primeira linha não é um número inteiro";
        // A count must be a whole decimal number: the reader may not take the 4 from "4,0" or the
        // 0 from "0x4" and carry on.
        QTest::newRow("first line decimal") << Lines({"4,0", "201"}) << "a primeira linha não é um número inteiro";
        QTest::newRow("first line hex") << Lines({"0x4", "201"}) << "a primeira linha não é um número inteiro";
        QTest::newRow("second line text") << Lines({"4", "linhas"}) << "a segunda linha não é um número inteiro";
        QTest::newRow("second line missing") << Lines({"4"}) << "a segunda linha não é um número inteiro";
        QTest::newRow("no columns") << Lines({"0", "201"}) << "o número de colunas (0) não está entre 1 e 4";
        QTest::newRow("five columns") << Lines({"5", "201"}) << "o número de colunas (5) não está entre 1 e 4";
        QTest::newRow("negative columns") << Lines({"-4", "201"}) << "o número de colunas (-4) não está entre 1 e 4";
        // Too large even for 64 bits. The message must repeat the digits as written, so the value
        // may not wrap round or be cut to a limit.
        QTest::newRow("huge columns") << Lines({"99999999999999999999", "201"})
                                      << "o número de colunas (99999999999999999999) não está entre 1 e 4";
        QTest::newRow("no rows") << Lines({"4", "0"}) << "o número de linhas (0) não está entre 1 e 201";
        QTest::newRow("202 rows") << Lines({"4", "202"}) << "o número de linhas (202) não está entre 1 e 201";
    }
    void malformedFileLeavesTheTableUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Bytes alone have no name, so the message is general here; opening the same bytes from
        // disk below must give the same reason with the file's name added.
        QCOMPARE(FileErrorOf([&] { DecodeDataFile(bytes); }),
                 QStringLiteral("O ficheiro não é um ficheiro de dados: ") + reason);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mau.imp"));
        WriteBytes(path, bytes);
        DataTable grid, before;
        samples::FillNormalTable(grid);
        // A copy taken before the attempt, to compare with afterwards.
        before.assign(grid);
        QSignalSpy reset(&grid, &DataTable::reset);
        QCOMPARE(FileErrorOf([&] { OpenDataFile(grid, path); }),
                 QStringLiteral("O ficheiro 'mau.imp' não é um ficheiro de dados: ") + reason);
        QCOMPARE(grid.cells(), before.cells());
        QCOMPARE(grid.columnCount(), 4);
        // No reset signal may be sent either: listeners must not be told of a change that did not
        // happen.
        QCOMPARE(reset.count(), 0);
    }

    void fileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "nada.imp" << "O ficheiro 'nada.imp' não existe";
        QTest::newRow("folder") << "pasta.imp" << "Não foi possível abrir 'pasta.imp': é uma pasta";
        QTest::newRow("too large") << "grande.imp" << "O ficheiro 'grande.imp' é demasiado grande para ser um ficheiro de dados";
    }
    void fileThatCannotBeOpened()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The folder and the large file are made for every row, and the row's name picks the
        // target; "nada.imp" is never created.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta.imp")));
        // A valid start, so only the size can be at fault.
        WriteBytes(dir.filePath(QStringLiteral("grande.imp")),
                   Lines({"4", "201"}).leftJustified(MaxDataFileBytes + 1, 'x'));
        DataTable grid, before;
        samples::FillNormalTable(grid);
        before.assign(grid);
        QCOMPARE(FileErrorOf([&] { OpenDataFile(grid, dir.filePath(name)); }), message);
        QCOMPARE(grid.cells(), before.cells());
    }

    void fileNameMissing()
    {
        DataTable grid;
        samples::FillNormalTable(grid);
        const QString message = QStringLiteral("Não foi indicado o nome do ficheiro");
        // A null name is refused by both directions with the same message, before there is a file
        // name to quote.
        QCOMPARE(FileErrorOf([&] { SaveDataFile(grid, QString()); }), message);
        QCOMPARE(FileErrorOf([&] { OpenDataFile(grid, QString()); }), message);
    }

    void oddFileIsAccepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("cells"); // the first cells; all later ones empty
        QList<QByteArray> hundred{"4", "201"};
        QStringList firstColumn;
        for (int i = 0; i < 100; ++i) {
            hundred << QByteArray::number(i);
            firstColumn << QString::number(i);
        }
        // 100 lines for 804 cells: they fill rows 0 to 99 of the first column, and the remaining
        // 704 cells are empty.
        QTest::newRow("short file") << Lines(hundred) << 4 << 201 << firstColumn;
        // Two cells are wanted, so "c" and "d" are ignored without an error.
        QTest::newRow("lines beyond the last cell") << Lines({"1", "2", "a", "b", "c", "d"}) << 1 << 2
                                                    << QStringList{"a", "b"};
        // The end-of-file byte closes the cell "b" and hides all that follows, so the third cell
        // is empty, not "c" or "d".
        QTest::newRow("end-of-file byte") << QByteArray("1\r\n3\r\na\r\nb\x1a" "c\r\nd\r\n") << 1 << 3
                                          << QStringList{"a", "b", ""};
        QTest::newRow("lone line feeds") << QByteArray("1\n3\na\nb\nc\n") << 1 << 3 << QStringList{"a", "b", "c"};
        // CR, LF and CR LF each end a line: the lines are 1, 2, a, b, c and d, of which the table
        // takes a and b.
        QTest::newRow("mixed line ends") << QByteArray("1\r2\na\r\nb\nc\rd") << 1 << 2 << QStringList{"a", "b"};
        QTest::newRow("lone carriage returns") << QByteArray("1\r4\ra\rb\rc\rd\r") << 1 << 4
                                               << QStringList{"a", "b", "c", "d"};
        // The first CR ends "a", and the CR LF after it ends an empty line, which becomes the
        // second cell.
        QTest::newRow("CR CR LF is two line ends") << QByteArray("1\r\n3\r\na\r\r\nb\r\n") << 1 << 3
                                                   << QStringList{"a", "", "b"};
        QTest::newRow("LF CR is two line ends") << QByteArray("1\r\n3\r\na\n\rb\r\n") << 1 << 3
                                                << QStringList{"a", "", "b"};
        QTest::newRow("no last line end") << QByteArray("1\r\n1\r\nabc") << 1 << 1 << QStringList{"abc"};
        // Blank lines before the first count are skipped, and so are blanks before a number and
        // words after it: "  2 colunas" is 2. Cells get no such treatment and keep their blanks.
        QTest::newRow("blanks around the counts")
            << QByteArray(" \t\r\n\r\n  2 colunas\r\n\t2\tlinhas\r\n  x  \r\n\ty") << 2 << 2
            << QStringList{"  x  ", "\ty"};
        QTest::newRow("signed count") << Lines({"+1", "1", "a"}) << 1 << 1 << QStringList{"a"};
        QTest::newRow("three columns") << Lines({"3", "201", "", "1"}) << 3 << 201 << QStringList{"", "1"};
    }
    void oddFileIsAccepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QStringList, cells);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dados.imp"));
        WriteBytes(path, bytes);
        DataTable grid;
        samples::FillNormalTable(grid);
        QSignalSpy reset(&grid, &DataTable::reset);
        OpenDataFile(grid, path);
        // Exactly one reset, although size and cells both change: listeners see the new table
        // once, complete.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(grid.columnCount(), columns);
        QCOMPARE(grid.rowCount(), rows);
        // Starts with empty strings for the whole table, then the listed cells overwrite the first
        // ones. A row must not list more than columns times rows cells, or the copy would run past
        // the end.
        QVector<QString> expected(columns * rows);
        std::copy(cells.begin(), cells.end(), expected.begin());
        QCOMPARE(grid.cells(), expected);
        if (columns == 3)
            QCOMPARE(ValidateColumn(grid, 3), QStringLiteral("100")); // the third value column is gone
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
