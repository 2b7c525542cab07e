#pragma once
// What identified a file's content when this program last read or wrote it,
// so that a save can tell whether another program changed the file since.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace numivo {

struct FileStamp {
    qint64 size = -1;
    QDateTime modified; // as the disk gave it then (UTC)
    QByteArray hash;    // SHA-256 of the bytes
    bool written = false; // this program saved it (else it opened it)

    bool isNull() const { return hash.isEmpty(); }
};

// The stamp of `bytes`, just read from or written to `path` (its time is the
// file's own now).
FileStamp StampOf(const QString &path, const QByteArray &bytes, bool written);

enum class FileChange {
    Unchanged, // the same bytes, whatever its time says (a file only touched)
    Changed,   // other bytes, or a file that can no longer be read
    Gone,      // no file of that name any more
};
// What became of the file since `stamp`; its time now in `modified`, when known.
FileChange ChangeSince(const QString &path, const FileStamp &stamp, QDateTime *modified = nullptr);

} // namespace numivo
