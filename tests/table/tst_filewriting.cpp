// The whole-file writer's calls to the system, in their order: the new file's
// data is on the disk (fsync) before the rename makes it the file, so a power
// cut leaves the old file or the new one, never an empty one in its place;
// and a sync that fails fails the save.
// The test program stands in for fsync, rename and link (a program's own
// definition comes before the C library's, for Qt's calls too) and passes each
// call on.
#include "table/FileWriting.h"

#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file by its inode, whatever names it has or had: Qt may write through a
// file without a name (O_TMPFILE) and link it in place later.
using Inode = QPair<quint64, quint64>;
struct Call {
    QString name; // "fsync", or "place" for a rename or link giving a name
    Inode file;
    QString path; // the name given
};
QList<Call> calls;
bool tracing = false;
int syncError = 0; // while tracing, fsync fails with this error

Inode InodeOf(const struct stat &status) { return {quint64(status.st_dev), quint64(status.st_ino)}; }

template <typename F> F Real(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The file now at `to` (relative to the folder `dir` refers to) got that name.
void Placed(int dir, const char *to)
{
    struct stat status;
    if (tracing && ::fstatat(dir, to, &status, AT_SYMLINK_NOFOLLOW) == 0)
        calls.push_back({QStringLiteral("place"), InodeOf(status), QFile::decodeName(to)});
}

// fsync or fdatasync on fd, recorded, and failing where the test says so.
int Sync(int fd, const char *name)
{
    struct stat status;
    if (tracing && ::fstat(fd, &status) == 0)
        calls.push_back({QStringLiteral("fsync"), InodeOf(status), {}});
    if (tracing && syncError) {
        errno = syncError;
        return -1;
    }
    return Real<int (*)(int)>(name)(fd);
}

} // namespace

extern "C" {
int fsync(int fd) { return Sync(fd, "fsync"); }
int fdatasync(int fd) { return Sync(fd, "fdatasync"); }
int rename(const char *from, const char *to)
{
    const int result = Real<int (*)(const char *, const char *)>("rename")(from, to);
    Placed(AT_FDCWD, to);
    return result;
}
int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    const int result = Real<int (*)(int, const char *, int, const char *)>("renameat")(fromDir, from, toDir, to);
    Placed(toDir, to);
    return result;
}
int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    const int result = Real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(
        fromDir, from, toDir, to, flags);
    Placed(toDir, to);
    return result;
}
int link(const char *from, const char *to)
{
    const int result = Real<int (*)(const char *, const char *)>("link")(from, to);
    Placed(AT_FDCWD, to);
    return result;
}
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    const int result = Real<int (*)(int, const char *, int, const char *, int)>("linkat")(fromDir, from, toDir,
                                                                                         to, flags);
    Placed(toDir, to);
    return result;
}
}

class TestFileWriting : public QObject {
    Q_OBJECT
private slots:
    // The new file's data is synced before a rename or link makes it the
    // file; a sync that fails (a disk error, a network folder gone) is a
    // failed save, and the earlier file stays as it was.
    void dataOnTheDiskBeforeTheRename_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<int>("error");
        QTest::newRow("new file") << false << 0;
        QTest::newRow("replacing a file") << true << 0;
        QTest::newRow("new file, sync fails") << false << EIO;
        QTest::newRow("replacing a file, sync fails") << true << EIO;
    }
    void dataOnTheDiskBeforeTheRename()
    {
        QFETCH(bool, replacing);
        QFETCH(int, error);
        QTemporaryDir dir;
        // As the system names an open file, so names compare.
        const QString path = QDir(dir.path()).canonicalPath() + QStringLiteral("/tabela.imp");
        if (replacing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("antes\r\n");
        }
        calls.clear();
        syncError = error;
        tracing = true;
        QString failure;
        try {
            numivo::WriteWholeFile(path, QByteArrayLiteral("depois\r\n"));
        } catch (const numivo::FileError &e) {
            failure = e.message();
        }
        tracing = false;
        syncError = 0;

        if (error) {
            QVERIFY2(failure.startsWith(QStringLiteral("Não foi possível gravar o ficheiro 'tabela.imp': erro de escrita")),
                     qPrintable(failure));
            QFile kept(path);
            QCOMPARE(kept.exists(), replacing);
            if (replacing) {
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), QByteArrayLiteral("antes\r\n"));
            }
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), replacing ? 1 : 0);
            return;
        }
        QCOMPARE(failure, QString());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArrayLiteral("depois\r\n"));
        struct stat status;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
        const Inode file = InodeOf(status);
        // The last name the new file was given before it was the file: its
        // data was synced before that.
        qsizetype placed = -1;
        for (qsizetype k = 0; k < calls.size(); ++k)
            if (calls[k].name == u"place" && calls[k].file == file)
                placed = k;
        QVERIFY2(placed >= 0, "no rename or link put the file in place");
        QCOMPARE(QFileInfo(calls[placed].path).fileName(), QFileInfo(path).fileName());
        bool synced = false;
        for (qsizetype k = 0; k < placed; ++k)
            synced |= calls[k].name == u"fsync" && calls[k].file == file;
        QVERIFY2(synced, "the file was put in place without an fsync before");
    }
};

QTEST_GUILESS_MAIN(TestFileWriting)
#include "tst_filewriting.moc"
