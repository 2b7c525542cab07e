#include "table/FileWriting.h"

#include "core/Errors.h"
#include "table/FileReading.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace numivo {

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        throw FileError(QStringLiteral("Não foi indicado o nome do ficheiro"));
    auto failure = [&](const QString &reason) {
        return FileError(
            QStringLiteral("Não foi possível gravar o ficheiro '%1': %2").arg(FileShortName(path), reason));
    };
    const QFileInfo info(path);
    if (info.isDir())
        throw failure(QStringLiteral("é o nome de uma pasta"));
    if (!info.absoluteDir().exists())
        throw failure(QStringLiteral("a pasta não existe"));

    // The table goes to a temporary file beside the target, which replaces the
    // target only once complete; an unfinished QSaveFile removes its temporary.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered: Qt 6.4's commit() ignores a flush that fails while closing,
    // and would put a cut-short file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failure(QStringLiteral("não foi possível criar um ficheiro na pasta (%1)").arg(file.errorString()));
    auto writeFailed = [&](const QString &system) {
        file.cancelWriting();
        return failure(QStringLiteral("erro de escrita, talvez por falta de espaço (%1)").arg(system));
    };
    // A short count is a failed write too (a full disk, a file size limit).
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw writeFailed(file.errorString());
#ifdef Q_OS_UNIX
    // The data must be on the disk before the rename makes it the file.
    if (::fsync(file.handle()) != 0)
        throw writeFailed(qt_error_string(errno));
#endif
    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            throw failure(QStringLiteral("não foi possível substituir o ficheiro anterior (%1)").arg(file.errorString()));
        throw writeFailed(file.errorString());
    }
}

} // namespace numivo
