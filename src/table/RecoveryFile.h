#pragma once
// The recovery file: while the table has unsaved changes, its whole state is
// kept in a file of the user's data folder, so a crash, a kill or a power cut
// loses nothing. Each running program writes a file of its own, named after
// its process and held by a lock file; a file whose lock no live program holds
// was left by a program that did not end normally, and is offered at the next
// start.
#include "table/FileStamp.h"
#include "table/TableSnapshot.h"
#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace numivo {

// <user data folder>/recuperacao
QString DefaultRecoveryFolder();

// The copy is written a pause after the last change, so that a run of
// keystrokes costs one write, and at the latest a while after the first
// change not yet written, so that steady typing is kept as well.
inline constexpr int RecoveryPauseMs = 500;
inline constexpr int RecoveryLatestMs = 2000;
// How long to wait now, after a change made `sinceFirstUnwritten` ms after
// the first one the copy does not hold.
int RecoveryWait(qint64 sinceFirstUnwritten);

// Whole contents of a recovery file, and back; reading throws FileError for a
// file that is not a complete recovery file. The stamp is that of the table's
// data file as the program last read or wrote it (null when unknown).
QByteArray EncodeRecoveryFile(const TableSnapshot &state, const QDateTime &written,
                              const FileStamp &fileStamp = FileStamp());
TableSnapshot DecodeRecoveryFile(const QByteArray &bytes, QDateTime *written = nullptr,
                                 FileStamp *fileStamp = nullptr);

// A table left by a program that did not end normally, held by this program
// while the user decides: another program starting meanwhile leaves it alone.
struct LeftTable {
    QString path;
    QDateTime written;
    TableSnapshot table;
    FileStamp fileStamp;
};

class RecoveryFile {
public:
    explicit RecoveryFile(const QString &folder = DefaultRecoveryFolder());
    ~RecoveryFile(); // the file stays: only remove() deletes it; left tables still held are left for a later start
    RecoveryFile(const RecoveryFile &) = delete;
    RecoveryFile &operator=(const RecoveryFile &) = delete;

    QString folder() const { return m_folder; }
    // This program's own file, and whether it is on disk.
    QString path() const { return m_path; }
    bool exists() const;

    // Replaces this program's file with `state` in one go. Any failure (a full
    // disk, a read-only folder) is silent and leaves the earlier file whole.
    // Once it is on disk, the left tables kept by keepLeftTable() are deleted.
    bool write(const TableSnapshot &state, const QDateTime &written = QDateTime::currentDateTimeUtc(),
               const FileStamp &fileStamp = FileStamp());
    // Deletes this program's file and the left tables it keeps.
    void remove();

    // The newest table left by a program that is no longer running and not
    // yet taken, now held by this program; nullopt when there is none. Called
    // again, it gives the next one. Reading needs no room on the disk: on a
    // full one the tables are still found and held. Files that cannot be read
    // are renamed aside on the way (".ilegivel" added), their new names
    // appended to `setAside`.
    std::optional<LeftTable> takeLeftTable(QStringList *setAside = nullptr);
    // Whether the folder holds any other program's file, left or still in use:
    // a look at the names only, cheap enough for the window's first showing.
    bool hasOtherFiles() const;
    // A taken table, discarded: deleted now.
    void dropLeftTable(const QString &path);
    // A taken table, recovered: deleted once this program's own copy holds it
    // (write()) or it is given up (remove()); until then it stays on disk, so
    // that a crash loses nothing where the copy cannot be written.
    void keepLeftTable(const QString &path);
    // A taken table left for a later start.
    void releaseLeftTable(const QString &path);

private:
    struct Held;
    static std::unique_ptr<Held> tryHold(const QString &path);
    std::vector<std::unique_ptr<Held>>::iterator find(const QString &path);
    bool ownLock();
    void deleteKeptLeftTables();

    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::unique_ptr<Held>> m_left;
};

} // namespace numivo
