#pragma once
// The recovery file: while the table has unsaved changes, its whole state is
// kept in a file of the user's data folder, so a crash, a kill or a power cut
// loses nothing. Each running program writes a file of its own, named after
// its process and held by a lock file; a file whose lock no live program holds
// was left by a program that did not end normally, and is offered at the next
// start.
#include "table/TableSnapshot.h"
#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>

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
// file that is not a complete recovery file.
QByteArray EncodeRecoveryFile(const TableSnapshot &state, const QDateTime &written);
TableSnapshot DecodeRecoveryFile(const QByteArray &bytes, QDateTime *written = nullptr);

// A table left by a program that did not end normally, locked by this program
// while the user decides.
struct LeftTable {
    QString path;
    QDateTime written;
    TableSnapshot table;
};

class RecoveryFile {
public:
    explicit RecoveryFile(const QString &folder = DefaultRecoveryFolder());
    ~RecoveryFile(); // the file stays: only remove() deletes it
    RecoveryFile(const RecoveryFile &) = delete;
    RecoveryFile &operator=(const RecoveryFile &) = delete;

    QString folder() const { return m_folder; }
    // This program's own file, and whether it is on disk.
    QString path() const { return m_path; }
    bool exists() const;

    // Replaces this program's file with `state` in one go. Any failure (a full
    // disk, a read-only folder) is silent and leaves the earlier file whole.
    bool write(const TableSnapshot &state, const QDateTime &written = QDateTime::currentDateTimeUtc());
    void remove();

    // The newest table left by a program that is no longer running, now held
    // by this program; nullopt when there is none. Files that cannot be read
    // are renamed aside on the way (".ilegivel" added), their new names
    // appended to `setAside`.
    std::optional<LeftTable> takeLeftTable(QStringList *setAside = nullptr);
    // Whether the folder holds any other program's file, left or still in use:
    // a look at the names only, cheap enough for the window's first showing.
    bool hasOtherFiles() const;
    // Deletes the table taken by takeLeftTable(), once recovered or discarded.
    void dropLeftTable();

private:
    bool ownLock();

    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_leftPath;
    std::unique_ptr<QLockFile> m_leftLock;
};

} // namespace numivo
