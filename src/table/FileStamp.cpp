#include "table/FileStamp.h"

#include "table/DataFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace numivo {

namespace {

QByteArray Hash(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

FileStamp StampOf(const QString &path, const QByteArray &bytes, bool written)
{
    return {bytes.size(), QFileInfo(path).lastModified().toUTC(), Hash(bytes), written};
}

FileChange ChangeSince(const QString &path, const FileStamp &stamp, QDateTime *modified)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileChange::Gone;
    if (modified)
        *modified = info.lastModified().toUTC();
    // The time alone tells nothing sure: a copy may keep the earlier one, a
    // coarse disk shows a second for two saves. The bytes do.
    // Not opened if it became something else: a named pipe would wait for a writer.
    if (!info.isFile() || info.size() != stamp.size)
        return FileChange::Changed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileChange::Changed;
    const QByteArray bytes = file.read(MaxDataFileBytes + 1);
    return file.error() == QFileDevice::NoError && Hash(bytes) == stamp.hash ? FileChange::Unchanged
                                                                             : FileChange::Changed;
}

} // namespace numivo
