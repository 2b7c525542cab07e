#include "table/FileWriting.h"

#include "core/Errors.h"
#include "table/FileReading.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace numivo {

namespace {

FileError Failure(const QString &path, const QString &reason)
{
    return FileError(QStringLiteral("Não foi possível gravar o ficheiro '%1': %2").arg(FileShortName(path), reason));
}

#ifdef Q_OS_UNIX

// The system's reason in the program's own words (the system's own text may
// be in English, or in another Portuguese).
QString Reason(int error)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("o disco está cheio");
    case EDQUOT: return QStringLiteral("foi esgotado o espaço em disco que o utilizador pode ocupar");
    case EFBIG: return QStringLiteral("o ficheiro excede o tamanho que o sistema permite");
    case EACCES: return QStringLiteral("falta a permissão necessária");
    case EPERM: return QStringLiteral("o sistema não o permite");
    case EROFS: return QStringLiteral("o disco só permite leitura");
    case EIO: return QStringLiteral("o disco deu um erro de leitura ou escrita");
    case ENAMETOOLONG: return QStringLiteral("o nome é demasiado longo");
    case ENOENT: return QStringLiteral("a pasta não existe");
    default: return QStringLiteral("erro n.º %1 do sistema (%2)").arg(error).arg(qt_error_string(error));
    }
}

// Why an existing file cannot be written over, or an empty text when it can.
QString RefusalOf(const QByteArray &target)
{
    if (::access(target.constData(), W_OK) == 0)
        return {};
    switch (errno) {
    case EPERM: return QStringLiteral("o ficheiro está protegido contra alterações e não pode ser escrito");
    case EACCES: return QStringLiteral("o ficheiro só pode ser lido: não tem permissão para o alterar");
    case EROFS: return QStringLiteral("o ficheiro está num disco que só permite leitura");
    case ENOENT: return {}; // gone meanwhile: it is just written
    default: return QStringLiteral("o ficheiro não pode ser escrito (%1)").arg(Reason(errno));
    }
}

// A new file beside the target, never one already there; the system applies
// the user's mask to its permissions, as for any new file.
int CreateBeside(const QByteArray &target, QByteArray &temporary)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash);
    const QByteArray name = target.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += written;
    }
    return true;
}

void WriteThroughTemporary(const QString &path, const QByteArray &bytes)
{
    // A link is followed: the file it names is the one replaced.
    const QFileInfo info(path);
    const QString finalPath = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    const QByteArray target = QFile::encodeName(finalPath);

    struct stat earlier;
    const bool replacing = ::stat(target.constData(), &earlier) == 0;
    if (replacing) {
        const QString refusal = RefusalOf(target);
        if (!refusal.isEmpty())
            throw Failure(path, refusal);
    }

    QByteArray temporary;
    const int fd = CreateBeside(target, temporary);
    if (fd < 0)
        throw Failure(path, QStringLiteral("não foi possível criar um ficheiro na pasta: %1").arg(Reason(errno)));
    auto fail = [&](const QString &what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return Failure(path, QStringLiteral("%1: %2").arg(what, Reason(error)));
    };
    if (replacing) {
        // The earlier file's owner and permission bits, not the writer's (root
        // saving a read-only file keeps it read-only). Changing the owner
        // clears the set-id bits, so the mode comes after. What a disk cannot
        // keep (an owner not given to the writer, modes on a memory stick)
        // stays as the new file has it.
        [[maybe_unused]] const bool owned = (earlier.st_uid == ::geteuid() && earlier.st_gid == ::getegid())
            || ::fchown(fd, earlier.st_uid, earlier.st_gid) == 0 || ::fchown(fd, uid_t(-1), earlier.st_gid) == 0;
        [[maybe_unused]] const bool moded = ::fchmod(fd, earlier.st_mode & 07777) == 0;
    }
    if (!WriteAll(fd, bytes))
        throw fail(QStringLiteral("erro de escrita"));
    // The data must be on the disk before the rename makes it the file.
    if (::fsync(fd) != 0)
        throw fail(QStringLiteral("erro de escrita"));
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        throw Failure(path, QStringLiteral("erro de escrita: %1").arg(Reason(error)));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        throw Failure(path, QStringLiteral("não foi possível substituir o ficheiro anterior: %1").arg(Reason(error)));
    }
    // And the new name on the disk too; a folder that cannot be synced
    // still holds the file.
    const int folder = ::open(QFile::encodeName(QFileInfo(finalPath).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
}

#else

void WriteThroughTemporary(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(path, QStringLiteral("não foi possível criar um ficheiro na pasta (%1)").arg(file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Failure(path, QStringLiteral("erro de escrita (%1)").arg(file.errorString()));
}

#endif

} // namespace

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        throw FileError(QStringLiteral("Não foi indicado o nome do ficheiro"));
    const QFileInfo info(path);
    if (info.isDir())
        throw Failure(path, QStringLiteral("é o nome de uma pasta"));
    if (!info.absoluteDir().exists())
        throw Failure(path, QStringLiteral("a pasta não existe"));
    // The table goes to a new file beside the target, which replaces the
    // target only once complete and on the disk: a failure leaves the
    // earlier file as it was and no new file behind.
    WriteThroughTemporary(path, bytes);
}

} // namespace numivo
