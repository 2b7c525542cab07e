#include "table/RecoveryFile.h"
#include "core/Errors.h"
#include "table/FileWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <csignal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace numivo {

namespace {

const QString Format = QStringLiteral("numivo-recuperacao");
constexpr int Version = 1;
// Names must match to the end, so neither the ".lock" files nor those renamed with SetAsideSuffix
// are listed.
const QString Pattern = QStringLiteral("tabela-*.json");
const QString SetAsideSuffix = QStringLiteral(".ilegivel");
// Far above any table a data file can give; a larger file is not read.
constexpr qint64 MaxRecoveryBytes = 64 * 1024 * 1024;
constexpr qint64 MaxCells = 8 * 1024 * 1024;

QString LockPathFor(const QString &path)
{
    QString lock = path;
    lock.chop(int(QStringLiteral(".json").size()));
    return lock + QStringLiteral(".lock");
}

// A lock held for as long as this program runs: never taken for stale by age,
// only when the program that holds it is gone.
std::unique_ptr<QLockFile> TryLock(const QString &path, QLockFile::LockError *error = nullptr)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (error)
            *error = lock->error();
        return nullptr;
    }
    return lock;
}

[[noreturn]] void Damaged()
{
    throw FileError(QStringLiteral("O ficheiro de recuperação está incompleto ou danificado"));
}

int Count(const QJsonValue &value)
{
    if (!value.isDouble())
        Damaged();
    const double number = value.toDouble();
    // JSON numbers are read as doubles, so 2.5 and -1 get this far and are refused here. The upper
    // bound also keeps the cast to int within range.
    if (number < 0 || number > MaxCells || std::floor(number) != number)
        Damaged();
    return int(number);
}

} // namespace

QString DefaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recuperacao");
}

int RecoveryWait(qint64 sinceFirstUnwritten)
{
    return int(std::clamp<qint64>(RecoveryLatestMs - std::max<qint64>(sinceFirstUnwritten, 0), 0, RecoveryPauseMs));
}

namespace {

const QString StampKey = QStringLiteral("fileStamp");

QJsonObject EncodeStamp(const FileStamp &stamp)
{
    return {
        {QStringLiteral("size"), double(stamp.size)},
        {QStringLiteral("modified"), stamp.modified.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("sha256"), QString::fromLatin1(stamp.hash.toHex())},
        {QStringLiteral("written"), stamp.written},
    };
}

// A stamp that cannot be read is taken as unknown: the table itself is whole.
FileStamp DecodeStamp(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    FileStamp stamp;
    const double size = object.value(QStringLiteral("size")).toDouble(-1);
    const QByteArray hash = QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
    if (size < 0 || size > double(MaxRecoveryBytes) || std::floor(size) != size || hash.size() != 32)
        return {};
    stamp.size = qint64(size);
    stamp.modified = QDateTime::fromString(object.value(QStringLiteral("modified")).toString(), Qt::ISODateWithMs);
    stamp.hash = hash;
    stamp.written = object.value(QStringLiteral("written")).toBool();
    return stamp;
}

} // namespace

QByteArray EncodeRecoveryFile(const TableSnapshot &state, const QDateTime &written, const FileStamp &fileStamp)
{
    QJsonArray cells;
    for (const QString &cell : state.cells)
        cells.append(cell);
    QJsonObject file{
        {QStringLiteral("format"), Format},
        {QStringLiteral("version"), Version},
        {QStringLiteral("written"), written.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("file"), state.fileName},
        {QStringLiteral("columns"), state.columns},
        {QStringLiteral("rows"), state.rows},
        {QStringLiteral("cells"), cells},
    };
    // Read by later programs only; an earlier one passes over it.
    if (!fileStamp.isNull())
        file.insert(StampKey, EncodeStamp(fileStamp));
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

TableSnapshot DecodeRecoveryFile(const QByteArray &bytes, QDateTime *written, FileStamp *fileStamp)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        Damaged();
    const QJsonObject file = document.object();
    if (file.value(QStringLiteral("format")).toString() != Format
        || file.value(QStringLiteral("version")).toInt(-1) != Version)
        Damaged();
    const QDateTime when = QDateTime::fromString(file.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    const QJsonValue name = file.value(QStringLiteral("file"));
    const QJsonValue cells = file.value(QStringLiteral("cells"));
    if (!when.isValid() || !name.isString() || !cells.isArray())
        Damaged();
    TableSnapshot state;
    state.columns = Count(file.value(QStringLiteral("columns")));
    state.rows = Count(file.value(QStringLiteral("rows")));
    state.fileName = name.toString();
    const QJsonArray list = cells.toArray();
    if (qint64(state.columns) * state.rows > MaxCells || list.size() != qint64(state.columns) * state.rows)
        Damaged();
    state.cells.reserve(list.size());
    for (const QJsonValue &cell : list) {
        if (!cell.isString())
            Damaged();
        state.cells.append(cell.toString());
    }
    if (written)
        *written = when;
    if (fileStamp)
        *fileStamp = DecodeStamp(file.value(StampKey));
    return state;
}

// Another program's file held by this one: by Qt's lock, by a lock on the
// lock file the program left (which writes nothing), or not at all where
// neither can be had (a folder that cannot be written: nothing is deleted).
struct RecoveryFile::Held {
    QString path;
    std::unique_ptr<QLockFile> lock;
    int fd = -1;
    bool kept = false; // see keepLeftTable()

    ~Held()
    {
#ifdef Q_OS_UNIX
        if (fd >= 0)
            ::close(fd);
#endif
    }
};

// Held when no live program holds it; nullptr when one does.
std::unique_ptr<RecoveryFile::Held> RecoveryFile::tryHold(const QString &path)
{
    auto held = std::make_unique<Held>();
    held->path = path;
    const QString lockPath = LockPathFor(path);
#ifdef Q_OS_UNIX
    // A running program keeps a lock on its lock file; one that was killed
    // left the file unlocked. Taking that lock needs no room on the disk.
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            held->fd = fd;
            return held;
        }
        ::close(fd);
        return nullptr;
    }
    if (errno != ENOENT)
        return nullptr;
#endif
    // No lock file: a new one, where the folder takes it.
    QLockFile::LockError error = QLockFile::NoError;
    held->lock = TryLock(lockPath, &error);
    if (!held->lock && error == QLockFile::LockFailedError)
        return nullptr; // taken by another program meanwhile
    return held;
}

RecoveryFile::RecoveryFile(const QString &folder) : m_folder(folder)
{
    // Process id and start time: a later program given the same id by the
    // system still writes a file of its own.
    m_path = QStringLiteral("%1/tabela-%2-%3.json")
                 .arg(folder)
                 .arg(QCoreApplication::applicationPid())
                 .arg(QDateTime::currentMSecsSinceEpoch());
#ifdef SIGXFSZ
    // Past the file size limit a write then fails as on a full disk, instead
    // of ending the program.
    static std::once_flag ignored;
    std::call_once(ignored, [] { std::signal(SIGXFSZ, SIG_IGN); });
#endif
}

// Defined here because the unique_ptr members need the complete QLockFile to delete it; the header
// only declares that class.
RecoveryFile::~RecoveryFile() = default;

bool RecoveryFile::exists() const { return QFile::exists(m_path); }

// The lock must be held before the file exists, or another program could take the file for one
// left behind. It is kept after remove(), ready for later writes. The folder is made first because
// the lock file lies in it.
bool RecoveryFile::ownLock()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    m_lock = TryLock(LockPathFor(m_path));
    return m_lock != nullptr;
}

bool RecoveryFile::write(const TableSnapshot &state, const QDateTime &written, const FileStamp &fileStamp)
{
    if (!ownLock())
        return false;
    try {
        WriteWholeFile(m_path, EncodeRecoveryFile(state, written, fileStamp));
    } catch (const FileError &) {
        return false;
    }
    // The recovered tables are safe in this program's own copy now.
    deleteKeptLeftTables();
    return true;
}

void RecoveryFile::remove()
{
    QFile::remove(m_path);
    deleteKeptLeftTables();
}

void RecoveryFile::deleteKeptLeftTables()
{
    QStringList kept;
    for (const auto &left : m_left)
        if (left->kept)
            kept << left->path;
    for (const QString &path : kept)
        dropLeftTable(path);
}

bool RecoveryFile::hasOtherFiles() const
{
    const QString own = QFileInfo(m_path).fileName();
    const QStringList names = QDir(m_folder).entryList({Pattern}, QDir::Files);
    return std::any_of(names.begin(), names.end(), [&own](const QString &name) { return name != own; });
}

std::vector<std::unique_ptr<RecoveryFile::Held>>::iterator RecoveryFile::find(const QString &path)
{
    return std::find_if(m_left.begin(), m_left.end(), [&path](const auto &left) { return left->path == path; });
}

std::optional<LeftTable> RecoveryFile::takeLeftTable(QStringList *setAside)
{
    // Newest by the time written in the file: a file's own time may be as
    // coarse as a second.
    std::optional<LeftTable> newest;
    std::unique_ptr<Held> newestHold;
    const QFileInfoList files = QDir(m_folder).entryInfoList({Pattern}, QDir::Files, QDir::Time);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        if (path == QFileInfo(m_path).absoluteFilePath() || find(path) != m_left.end())
            continue;
        std::unique_ptr<Held> hold = tryHold(path);
        if (!hold)
            continue;
        LeftTable left;
        left.path = path;
        try {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.size() > MaxRecoveryBytes)
                Damaged();
            left.table = DecodeRecoveryFile(file.readAll(), &left.written, &left.fileStamp);
        } catch (const FileError &) {
            const QString aside = path + SetAsideSuffix;
            QFile::remove(aside);
            if (QFile::rename(path, aside) && setAside)
                setAside->append(aside);
            if (hold->fd >= 0)
                QFile::remove(LockPathFor(path));
            continue;
        }
        if (!newest || left.written > newest->written) {
            newest = std::move(left);
            newestHold = std::move(hold); // the one held before is let go
        }
    }
    if (newestHold)
        m_left.push_back(std::move(newestHold));
    return newest;
}

void RecoveryFile::dropLeftTable(const QString &path)
{
    const auto at = find(path);
    if (at == m_left.end())
        return;
    QFile::remove(path);
    // The lock file goes too, while it is still held.
    if ((*at)->fd >= 0)
        QFile::remove(LockPathFor(path));
    m_left.erase(at); // Qt's lock removes its own file
}

void RecoveryFile::keepLeftTable(const QString &path)
{
    if (const auto at = find(path); at != m_left.end())
        (*at)->kept = true;
}

void RecoveryFile::releaseLeftTable(const QString &path)
{
    if (const auto at = find(path); at != m_left.end())
        m_left.erase(at);
}

} // namespace numivo
