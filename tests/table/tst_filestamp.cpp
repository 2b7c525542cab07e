// What identifies a data file as this program last read or wrote it, and
// whether another program changed it since.
#include "table/DataFile.h"
#include "table/FileStamp.h"
#include "table/RecoveryFile.h"

#include "Samples.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

using namespace numivo;

namespace {

// Truncates and rewrites the file under its existing name, so after a save the path still leads to
// the same file. The QFile closes on return, so the bytes are out before the caller looks at the
// path. A failed check here ends only this helper, and the calling test runs on.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A full table saved to `path`, and the stamp of the save.
FileStamp SaveSample(DataTable &table, const QString &path)
{
    samples::FillNormalTable(table);
    FileStamp stamp;
    SaveDataFile(table, path, &stamp);
    return stamp;
}

} // namespace

// Each test takes a stamp from a save or an open, then compares it with the path or sends it
// through a recovery copy. Each works in its own temporary folder, so no test depends on another's
// files or order.
class TestFileStamp : public QObject {
    Q_OBJECT
private slots:
    void changesSinceASave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("change");
        QTest::newRow("untouched") << "untouched" << int(FileChange::Unchanged);
        // Writing can move the modification time, so a newer time alone must not count as a
        // change.
        QTest::newRow("same bytes written again") << "touched" << int(FileChange::Unchanged);
        QTest::newRow("rewritten in place") << "in place" << int(FileChange::Changed);
        // The size still matches here, so only the content can give the change away.
        QTest::newRow("same size, one byte") << "one byte" << int(FileChange::Changed);
        QTest::newRow("renamed over") << "by rename" << int(FileChange::Changed);
        QTest::newRow("cut short") << "cut short" << int(FileChange::Changed);
        QTest::newRow("now a folder") << "folder" << int(FileChange::Changed);
        // An ordinary open of a pipe for reading waits for a writer, and this test has none, so
        // the answer must come without such a wait.
        QTest::newRow("now a named pipe") << "pipe" << int(FileChange::Changed);
        QTest::newRow("deleted") << "deleted" << int(FileChange::Gone);
    }
    void changesSinceASave()
    {
        QFETCH(QString, how);
        QFETCH(int, change);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("g.imp"));
        DataTable table;
        const FileStamp stamp = SaveSample(table, path);
        const QByteArray bytes = EncodeDataFile(table);
        QCOMPARE(stamp.size, bytes.size());
        QVERIFY(stamp.written);
        QVERIFY(stamp.modified.isValid());
        // The raw SHA-256 digest, 32 bytes, not its 64 hexadecimal digits.
        QCOMPARE(stamp.hash.size(), 32);

        QByteArray other = bytes;
        // Replaces a byte without changing the length. The sample must not already have 'x' there,
        // or the "one byte" and "by rename" rows would write identical content.
        other[other.size() - 3] = 'x';
        if (how == u"touched") {
            WriteBytes(path, bytes);
        } else if (how == u"in place") {
            WriteBytes(path, bytes + "mais\r\n");
        } else if (how == u"one byte") {
            WriteBytes(path, other);
        } else if (how == u"by rename") {
            WriteBytes(path + QStringLiteral(".novo"), other);
            // std::rename replaces an existing target, which QFile::rename refuses to do.
            QCOMPARE(std::rename(QFile::encodeName(path + QStringLiteral(".novo")).constData(),
                                 QFile::encodeName(path).constData()), 0);
        } else if (how == u"cut short") {
            WriteBytes(path, bytes.left(10));
        } else if (how == u"folder" || how == u"pipe" || how == u"deleted") {
            // The name must be free first: mkdir and mkfifo both fail on an existing one.
            QVERIFY(QFile::remove(path));
            if (how == u"folder")
                QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("g.imp")));
            if (how == u"pipe")
                QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        }
        QDateTime modified;
        QCOMPARE(int(ChangeSince(path, stamp, &modified)), change);
        // A folder or a pipe still yields a time; only a missing file leaves it invalid.
        QCOMPARE(modified.isValid(), change != int(FileChange::Gone));
    }

    void anOpenedFileIsStampedWithTheBytesRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("g.imp"));
        DataTable table;
        samples::FillNormalTable(table);
        SaveDataFile(table, path);
        DataTable opened;
        FileStamp stamp;
        OpenDataFile(opened, path, &stamp);
        // Opening gives false where a save gives true, so the stamp tells a file read from one
        // written.
        QVERIFY(!stamp.written);
        QCOMPARE(stamp.size, QFileInfo(path).size());
        QCOMPARE(int(ChangeSince(path, stamp)), int(FileChange::Unchanged));
        // A file that was not opened is not stamped.
        FileStamp none;
        QVERIFY_THROWS_EXCEPTION(FileError, OpenDataFile(opened, dir.filePath(QStringLiteral("nada.imp")), &none));
        QVERIFY(none.isNull());
    }

    // The recovery copy keeps the stamp of its table's file; a copy from an
    // earlier version, without one, reads as unknown.
    void theRecoveryCopyKeepsTheStamp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("g.imp"));
        DataTable table;
        const FileStamp stamp = SaveSample(table, path);
        const TableSnapshot state = TakeSnapshot(table, path);
        const QDateTime when = QDateTime::currentDateTimeUtc();
        FileStamp read;
        QCOMPARE(DecodeRecoveryFile(EncodeRecoveryFile(state, when, stamp), nullptr, &read), state);
        QCOMPARE(read.size, stamp.size);
        QCOMPARE(read.hash, stamp.hash);
        QCOMPARE(read.modified, stamp.modified);
        QCOMPARE(read.written, stamp.written);

        const QByteArray earlier = EncodeRecoveryFile(state, when);
        QVERIFY(!earlier.contains("fileStamp"));
        // Filled beforehand, so the null check below proves that decoding clears an old stamp
        // instead of leaving it.
        read = stamp;
        QCOMPARE(DecodeRecoveryFile(earlier, nullptr, &read), state);
        QVERIFY(read.isNull());
        // A stamp that cannot be read leaves the table whole.
        QByteArray damaged = EncodeRecoveryFile(state, when, stamp);
        // Turns "sha256":"ab..." into "sha256":7,"x":"ab...", which is still well-formed JSON but
        // has a number for the hash. Had nothing been replaced, the stamp would decode and the
        // last check would fail.
        damaged.replace("\"sha256\":\"", "\"sha256\":7,\"x\":\"");
        QCOMPARE(DecodeRecoveryFile(damaged, nullptr, &read), state);
        QVERIFY(read.isNull());
    }
};

QTEST_GUILESS_MAIN(TestFileStamp)
#include "tst_filestamp.moc"
