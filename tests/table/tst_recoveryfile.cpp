/*
 * Puts the crash-recovery copy of a table through its whole life, from encoding and timed writing
 * to finding, holding, recovering and deleting what another program left behind. Crashes are real
 * ones: a forked child writes its table and is killed, and the parent then searches the same
 * temporary folder. Several RecoveryFile objects on one folder stand for programs running side by
 * side. A table moves from takeLeftTable, which holds it, to dropLeftTable, releaseLeftTable or
 * keepLeftTable, and the listing of the folder shows what each step left on disk. The failure
 * tests cut writes short with process limits or folder permissions, inside a child so that the
 * parent keeps its own.
 */
#include "table/RecoveryFile.h"

#include "Samples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace numivo;

namespace {

// Each call builds an equal snapshot, so a test can compare what it read with a fresh call and
// need not keep the one written.
TableSnapshot SampleState(const QString &file = QStringLiteral("/home/aluno/notas.imp"))
{
    DataTable table;
    samples::FillNormalTable(table);
    table.setCell(1, 0, QStringLiteral("Notas € Ω"));
    // A tab, which JSON must escape, and a character outside the basic plane, which takes two
    // QChars and four UTF-8 bytes.
    table.setCell(3, 4, QStringLiteral("tab\there 😀"));
    return TakeSnapshot(table, file);
}

// Runs `child` in a forked process and gives its exit status, or -signal.
template <typename Child>
int InChild(Child child)
{
    // The child has its own copy of the test's memory, so a QVERIFY failing there would not reach
    // the parent's results. The lambdas return a different number for each step that can fail
    // instead.
    const pid_t pid = fork();
    if (pid == 0) {
        const int status = child();
        // Leaves without running exit handlers or flushing stdio buffers inherited from the
        // parent, which would print the parent's pending output twice. Objects local to the lambda
        // are already destroyed by then.
        _exit(status);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Signals come out negative so that they cannot be mistaken for an exit status, which is 0 to
    // 255: a child ended by signal 9 gives -9.
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

// A program that wrote its table and was then killed, leaving its file.
void LeaveTable(const QString &folder, const TableSnapshot &state)
{
    // SIGKILL cannot be caught, so the destructor of `file` never runs and nothing is tidied up.
    // Status 1 means the write failed, 2 that the process outlived the signal.
    const int status = InChild([&] {
        RecoveryFile file(folder);
        if (!file.write(state))
            return 1;
        raise(SIGKILL);
        return 2;
    });
    QCOMPARE(status, -SIGKILL);
}

QStringList Files(const QString &folder)
{
    // Hidden files are listed too, so a leftover temporary or lock file shows up even if its name
    // starts with a dot. Sorting by name makes two listings comparable.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestRecoveryFile : public QObject {
    Q_OBJECT
private slots:
    void encodesEveryCellExactly()
    {
        const TableSnapshot state = SampleState();
        // The milliseconds are there to be lost: a time stored in whole seconds would come back as
        // 05:06:07.000 and fail the comparison.
        const QDateTime when = QDateTime::fromString(QStringLiteral("2026-03-04T05:06:07.089Z"), Qt::ISODateWithMs);
        QDateTime read;
        QCOMPARE(DecodeRecoveryFile(EncodeRecoveryFile(state, when), &read), state);
        QCOMPARE(read, when);

        // Another shape than the default table, with text only in the last column of the last row,
        // so the counts must come from the file and no trailing cell may be dropped.
        DataTable odd(3, 7);
        odd.setCell(2, 6, QStringLiteral("x"));
        const TableSnapshot small = TakeSnapshot(odd);
        QCOMPARE(DecodeRecoveryFile(EncodeRecoveryFile(small, when)), small);
    }

    // A pause after the last change, but no later than a while after the
    // first change the copy does not hold: steady typing is kept too.
    void waitsAPauseAfterTheLastChange_data()
    {
        QTest::addColumn<qint64>("since");
        QTest::addColumn<int>("wait");
        // The rows follow the smaller of 500 and 2000 - since, never below 0: at 1000 there are
        // 1000 ms left, so the full pause fits; at 1700 only 300 are left. A since of -5 leaves
        // 2005, still capped at 500.
        QTest::newRow("first change") << qint64(0) << 500;
        QTest::newRow("a second later") << qint64(1000) << 500;
        QTest::newRow("near the latest") << qint64(1700) << 300;
        QTest::newRow("at the latest") << qint64(2000) << 0;
        QTest::newRow("past it") << qint64(60000) << 0;
        QTest::newRow("clock stepped back") << qint64(-5) << 500;
    }
    void waitsAPauseAfterTheLastChange()
    {
        QFETCH(qint64, since);
        QFETCH(int, wait);
        // The rows above are worked out from these two values, so changing either constant means
        // working them out again.
        QCOMPARE(RecoveryPauseMs, 500);
        QCOMPARE(RecoveryLatestMs, 2000);
        QCOMPARE(RecoveryWait(since), wait);
    }

    void writesItsOwnFileInTheFolder()
    {
        QTemporaryDir base;
        // Neither level of this path exists yet; the first write has to make both.
        const QString folder = base.filePath(QStringLiteral("dados/recuperacao"));
        RecoveryFile file(folder);
        QVERIFY(!file.exists());
        QVERIFY(!QDir(folder).exists()); // nothing on disk before the first change
        QVERIFY(file.write(SampleState()));
        QVERIFY(file.exists());
        QCOMPARE(QFileInfo(file.path()).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QFile written(file.path());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(DecodeRecoveryFile(written.readAll()), SampleState());
        file.remove();
        QVERIFY(!file.exists());
    }

    void aLiveProgramsFileIsNotTaken()
    {
        QTemporaryDir folder;
        // Both objects live in this one process, so the hold on a file must work between objects
        // too, not just between processes.
        RecoveryFile running(folder.path());
        QVERIFY(running.write(SampleState()));
        RecoveryFile starting(folder.path());
        QVERIFY(!starting.takeLeftTable().has_value());
        QVERIFY(running.exists());
    }

    void aKilledProgramsFileIsOfferedOnce()
    {
        QTemporaryDir folder;
        LeaveTable(folder.path(), SampleState());
        RecoveryFile first(folder.path());
        const std::optional<LeftTable> left = first.takeLeftTable();
        QVERIFY(left.has_value());
        QCOMPARE(left->table, SampleState());
        // The time comes from the file and was set in the child moments ago; a minute either way
        // allows for a slow machine.
        QVERIFY(qAbs(left->written.secsTo(QDateTime::currentDateTimeUtc())) < 60);

        // A second program started meanwhile leaves it to the first.
        RecoveryFile second(folder.path());
        QVERIFY(!second.takeLeftTable().has_value());

        first.dropLeftTable(left->path);
        QVERIFY(!QFile::exists(left->path));
        QVERIFY(!second.takeLeftTable().has_value());
        // Dropping removes the table and its lock, and the two objects that never wrote add no
        // file of their own.
        QCOMPARE(Files(folder.path()), QStringList());
    }

    // Every left table, newest first, each held while the user decides.
    void everyLeftTableIsTakenNewestFirst()
    {
        QTemporaryDir folder;
        LeaveTable(folder.path(), SampleState(QStringLiteral("/a.imp")));
        // Keeps the two tables apart in time; written in the same instant, they would have no
        // newest.
        QTest::qWait(20);
        LeaveTable(folder.path(), SampleState(QStringLiteral("/b.imp")));
        RecoveryFile starting(folder.path());
        const std::optional<LeftTable> newest = starting.takeLeftTable();
        QVERIFY(newest.has_value());
        QCOMPARE(newest->table.fileName, QStringLiteral("/b.imp"));
        const std::optional<LeftTable> older = starting.takeLeftTable();
        QVERIFY(older.has_value());
        QCOMPARE(older->table.fileName, QStringLiteral("/a.imp"));
        // Tables this object already holds are not offered to it again, which is what lets a
        // caller loop until nothing comes back.
        QVERIFY(!starting.takeLeftTable().has_value());
        // Both still there, and held.
        QVERIFY(QFile::exists(newest->path));
        QVERIFY(QFile::exists(older->path));
        RecoveryFile meanwhile(folder.path());
        QVERIFY(!meanwhile.takeLeftTable().has_value());

        starting.dropLeftTable(newest->path);
        QVERIFY(!QFile::exists(newest->path));
        QVERIFY(QFile::exists(older->path));
        // Left for a later start.
        starting.releaseLeftTable(older->path);
        // Releasing gives up the hold and leaves the file under the same name, so another object
        // can take it at once.
        const std::optional<LeftTable> later = meanwhile.takeLeftTable();
        QVERIFY(later.has_value());
        QCOMPARE(later->path, older->path);
        meanwhile.dropLeftTable(later->path);
        QCOMPARE(Files(folder.path()), QStringList());
    }

    // A recovered table stays on disk until this program's own copy holds it.
    void aRecoveredTableIsKeptUntilTheOwnCopyIsWritten_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("own copy written") << false;
        QTest::newRow("given up") << true;
    }
    void aRecoveredTableIsKeptUntilTheOwnCopyIsWritten()
    {
        QFETCH(bool, removed);
        QTemporaryDir folder;
        LeaveTable(folder.path(), SampleState());
        RecoveryFile starting(folder.path());
        const std::optional<LeftTable> left = starting.takeLeftTable();
        QVERIFY(left.has_value());
        // From here the left file is tied to this object's own copy: the first successful write,
        // or remove(), deletes it.
        starting.keepLeftTable(left->path);
        QVERIFY(QFile::exists(left->path));
        if (removed) {
            // Nothing was written by this object yet, so remove() has only the kept table to
            // delete.
            starting.remove();
        } else {
            QVERIFY(starting.write(left->table));
            QVERIFY(starting.exists());
        }
        QVERIFY(!QFile::exists(left->path));
        QCOMPARE(Files(folder.path()).size(), removed ? 0 : 2); // the own copy and its lock
    }

    // A full disk: the left tables are read, held and offered all the same,
    // and one recovered stays on disk while no copy of this program's can be
    // written.
    void aFullDiskStillGivesTheLeftTables()
    {
        QTemporaryDir folder;
        LeaveTable(folder.path(), SampleState(QStringLiteral("/a.imp")));
        QTest::qWait(20);
        LeaveTable(folder.path(), SampleState(QStringLiteral("/b.imp")));
        const QStringList before = Files(folder.path());
        const int status = InChild([&] {
            // The limit belongs to the process, so it is set in the child. Going over it raises
            // SIGXFSZ, which by default ends the process; InChild would then give a negative
            // status, so expecting 0 covers that as well.
            const rlimit full{0, RLIM_INFINITY}; // no file can grow by a byte
            if (setrlimit(RLIMIT_FSIZE, &full) != 0)
                return 1;
            RecoveryFile starting(folder.path());
            const std::optional<LeftTable> newest = starting.takeLeftTable();
            if (!newest || newest->table != SampleState(QStringLiteral("/b.imp")))
                return 2;
            const std::optional<LeftTable> older = starting.takeLeftTable();
            if (!older || older->table != SampleState(QStringLiteral("/a.imp")))
                return 3;
            // Held: another program starting meanwhile leaves them alone.
            RecoveryFile meanwhile(folder.path());
            if (meanwhile.takeLeftTable())
                return 4;
            starting.keepLeftTable(newest->path);
            // The write must report failure, and the kept file must outlast it, being the only
            // copy of the table.
            if (starting.write(newest->table))
                return 5;
            if (!QFile::exists(newest->path))
                return 6;
            return 0; // ends as a crash would, without removing anything
        });
        QCOMPARE(status, 0);
        // Taking, holding and the failed write may neither add a name to the folder nor remove
        // one.
        QCOMPARE(Files(folder.path()), before);
        RecoveryFile later(folder.path());
        // The child's holds ended with it, so both tables are on offer again.
        QVERIFY(later.takeLeftTable().has_value());
        QVERIFY(later.takeLeftTable().has_value());
    }

    void aNormalEndRemovesTheLockAndTheRemovedFile()
    {
        QTemporaryDir folder;
        {
            // The inner block ends the object's life before the folder is listed: remove() deletes
            // the table, and the lock need only be gone after the destructor.
            RecoveryFile file(folder.path());
            QVERIFY(file.write(SampleState()));
            file.remove();
        }
        QCOMPARE(Files(folder.path()), QStringList());
    }

    void unreadableFilesAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("setAsideBefore"); // an earlier copy of that name was set aside already
        const QByteArray good = EncodeRecoveryFile(SampleState(), QDateTime::currentDateTimeUtc());
        QTest::newRow("empty") << QByteArray() << false;
        // The length is given because the first byte is zero and would end a plain string there;
        // 11 also takes in the literal's closing zero.
        QTest::newRow("not JSON") << QByteArray("\x00\x01garbage\xff", 11) << false;
        QTest::newRow("cut short") << good.left(good.size() / 2) << false;
        QTest::newRow("other format") << QByteArray(R"({"format":"x","version":1})") << false;
        // A good file with one piece changed.
        auto changed = [&good](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
        // The replaced text must match the encoder's spelling to the byte, without spaces. If it
        // did not, the file would stay good and the test would fail for want of an exception.
        QTest::newRow("later version") << changed("\"version\":1", "\"version\":2") << false;
        // 202 rows of 4 columns call for 808 cells, while the file holds 804.
        QTest::newRow("cells missing") << changed("\"rows\":201", "\"rows\":202") << false;
        QTest::newRow("negative size") << changed("\"columns\":4", "\"columns\":-4") << false;
        // Two negative counts whose product is the number of cells there are.
        QTest::newRow("negative sizes, right product")
            << QByteArray(good).replace("\"columns\":4", "\"columns\":-4").replace("\"rows\":201", "\"rows\":-201")
            << false;
        // 40000000 columns by 201 rows make 8040000000 cells, more than 32 bits can count, so the
        // size has to be refused and not wrapped or allocated.
        QTest::newRow("huge size") << changed("\"columns\":4", "\"columns\":40000000") << false;
        QTest::newRow("a cell not a text") << changed("\"Coluna 2\"", "2") << false;
        // The newer unreadable copy takes the place of the older one.
        QTest::newRow("set aside before") << QByteArray("{") << true;
    }
    void unreadableFilesAreSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, setAsideBefore);
        QTemporaryDir folder;
        // The name has to be one that the search for left tables picks up. No lock lies beside it,
        // so nobody seems to be using it.
        const QString path = folder.filePath(QStringLiteral("tabela-1-1.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY_THROWS_EXCEPTION(FileError, DecodeRecoveryFile(bytes));
        if (setAsideBefore) {
            // Closed and flushed by its destructor at the end of this block, so the older copy is
            // on disk before the search starts.
            QFile earlier(path + QStringLiteral(".ilegivel"));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("older");
        }

        RecoveryFile starting(folder.path());
        QStringList aside;
        QVERIFY(!starting.takeLeftTable(&aside).has_value());
        QCOMPARE(aside, QStringList{path + QStringLiteral(".ilegivel")});
        QVERIFY(!QFile::exists(path));
        QCOMPARE(Files(folder.path()), QStringList{QStringLiteral("tabela-1-1.json.ilegivel")});
        QFile kept(path + QStringLiteral(".ilegivel"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        // Set aside once: the next start finds nothing.
        QVERIFY(!starting.takeLeftTable(&aside).has_value());
        // The second call gets the same list and adds nothing; the one entry left shows that the
        // list is appended to and not cleared.
        QCOMPARE(aside.size(), 1);
    }

    void anUnreadableFileDoesNotHideAGoodOne()
    {
        QTemporaryDir folder;
        LeaveTable(folder.path(), SampleState());
        // The bad file must be clearly the newer one, by over a second, so that a search going
        // newest first meets it before the good table and has to carry on past it.
        QTest::qWait(1100);
        QFile bad(folder.filePath(QStringLiteral("tabela-2-2.json")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("{");
        bad.close();
        RecoveryFile starting(folder.path());
        QStringList aside;
        const std::optional<LeftTable> left = starting.takeLeftTable(&aside);
        QVERIFY(left.has_value());
        QCOMPARE(left->table, SampleState());
        QCOMPARE(aside.size(), 1);
    }

    // A file size limit makes writes fail as a full disk does: the program
    // goes on, the earlier file stays whole and no temporary file is left.
    void aFullDiskKeepsTheEarlierFile()
    {
        QTemporaryDir folder;
        DataTable big;
        big.writeHeadings();
        // 200 cells of 100 digits are 20000 bytes before any quotes, over the 16384 allowed below.
        for (int r = 1; r <= 200; ++r)
            big.setCell(1, r, QString(100, QChar(u'9')));
        const int status = InChild([&] {
            // Destroyed when the lambda returns, which takes the lock away but leaves the table,
            // unlike the killed child in LeaveTable, which cleans up nothing.
            RecoveryFile file(folder.path());
            if (!file.write(SampleState()))
                return 1;
            const rlimit limit{16 * 1024, 16 * 1024};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            if (file.write(TakeSnapshot(big)))
                return 3;
            // The same state again: a failed write must not be remembered as done, or this one
            // could be passed over and reported as a success.
            if (file.write(TakeSnapshot(big)))
                return 4;
            // Smaller than a write buffer, and still cut short.
            const rlimit tiny{1024, 1024};
            // The 804 cells need 1608 bytes for their quotes alone, so this file cannot fit in
            // 1024 either.
            if (setrlimit(RLIMIT_FSIZE, &tiny) != 0)
                return 5;
            // Differs from the table on disk, so the comparison at the end can tell the earlier
            // file from a partly replaced one.
            TableSnapshot changed = SampleState();
            changed.cells[5] = QStringLiteral("mudou");
            if (file.write(changed))
                return 6;
            // Exits without removing, as a crash would.
            return 0;
        });
        QCOMPARE(status, 0);
        const QStringList files = Files(folder.path());
        QCOMPARE(files.size(), 1); // the lock went with the child; no temporary file
        QVERIFY(files.first().endsWith(QStringLiteral(".json")));
        RecoveryFile starting(folder.path());
        const std::optional<LeftTable> left = starting.takeLeftTable();
        QVERIFY(left.has_value());
        QCOMPARE(left->table, SampleState());
    }

    void aFolderThatCannotBeMadeIsSilent()
    {
        QTemporaryDir base;
        // A plain file where a folder is needed makes creating the path fail for every user, root
        // included. Each call must then report nothing done, without throwing.
        const QString blocker = base.filePath(QStringLiteral("dados"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        RecoveryFile recovery(blocker + QStringLiteral("/recuperacao"));
        QVERIFY(!recovery.write(SampleState()));
        QVERIFY(!recovery.exists());
        recovery.remove();
        QVERIFY(!recovery.takeLeftTable().has_value());
    }

    // Also as root: the child gives up root before it writes.
    void aReadOnlyFolderIsSilent()
    {
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("recuperacao"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        // QTemporaryDir makes its folder for the owner alone. Without this the child, once it is
        // another user, could not even reach the inner folder, and the write would fail for the
        // wrong reason.
        QVERIFY(chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const int status = InChild([&] {
            // The group goes first: after setuid has given up root, setgid would be refused.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return 1;
            RecoveryFile file(folder);
            if (file.write(SampleState()))
                return 2;
            if (file.exists())
                return 3;
            return 0;
        });
        // Comes before the comparisons because a failing one returns at once, and the folder
        // should be writable again when QTemporaryDir clears it.
        chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(status, 0);
        QCOMPARE(Files(folder), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
