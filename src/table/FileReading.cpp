#include "table/FileReading.h"

#include "core/Errors.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace numivo {

QString FileShortName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes, const QString &tooLarge)
{
    if (path.isEmpty())
        throw FileError(QStringLiteral("Não foi indicado o nome do ficheiro"));
    const QString name = FileShortName(path);
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(QStringLiteral("O ficheiro '%1' não existe").arg(name));
    if (info.isDir())
        throw FileError(QStringLiteral("Não foi possível abrir '%1': é uma pasta").arg(name));
#ifdef Q_OS_UNIX
    // Opening a named pipe or a socket waits for the other end, and the window
    // would stop answering.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0
        && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)))
        throw FileError(QStringLiteral("Não foi possível abrir '%1': não é um ficheiro").arg(name));
#endif
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Não foi possível abrir o ficheiro '%1' (%2)").arg(name, file.errorString()));
    const QString subject = QStringLiteral("O ficheiro '%1'").arg(name);
    if (file.size() > maxBytes)
        throw FileError(tooLarge.arg(subject));
    // One byte beyond the bound, in case the size was not known in advance
    // (a device that never ends).
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Não foi possível ler o ficheiro '%1' (%2)").arg(name, file.errorString()));
    if (bytes.size() > maxBytes)
        throw FileError(tooLarge.arg(subject));
    return bytes;
}

} // namespace numivo
