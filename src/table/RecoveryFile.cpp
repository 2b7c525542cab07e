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

namespace numivo {

namespace {

const QString Format = QStringLiteral("numivo-recuperacao");
constexpr int Version = 1;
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
std::unique_ptr<QLockFile> TryLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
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

QByteArray EncodeRecoveryFile(const TableSnapshot &state, const QDateTime &written)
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
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

TableSnapshot DecodeRecoveryFile(const QByteArray &bytes, QDateTime *written)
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
    return state;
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

RecoveryFile::~RecoveryFile() = default;

bool RecoveryFile::exists() const { return QFile::exists(m_path); }

bool RecoveryFile::ownLock()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    m_lock = TryLock(LockPathFor(m_path));
    return m_lock != nullptr;
}

bool RecoveryFile::write(const TableSnapshot &state, const QDateTime &written)
{
    if (!ownLock())
        return false;
    try {
        WriteWholeFile(m_path, EncodeRecoveryFile(state, written));
    } catch (const FileError &) {
        return false;
    }
    return true;
}

void RecoveryFile::remove() { QFile::remove(m_path); }

bool RecoveryFile::hasOtherFiles() const
{
    const QString own = QFileInfo(m_path).fileName();
    const QStringList names = QDir(m_folder).entryList({Pattern}, QDir::Files);
    return std::any_of(names.begin(), names.end(), [&own](const QString &name) { return name != own; });
}

std::optional<LeftTable> RecoveryFile::takeLeftTable(QStringList *setAside)
{
    dropLeftTable();
    const QFileInfoList files = QDir(m_folder).entryInfoList({Pattern}, QDir::Files, QDir::Time);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        if (path == QFileInfo(m_path).absoluteFilePath())
            continue;
        // A live program holds its own file's lock.
        std::unique_ptr<QLockFile> lock = TryLock(LockPathFor(path));
        if (!lock)
            continue;
        LeftTable left;
        left.path = path;
        try {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.size() > MaxRecoveryBytes)
                Damaged();
            left.table = DecodeRecoveryFile(file.readAll(), &left.written);
        } catch (const FileError &) {
            const QString aside = path + SetAsideSuffix;
            QFile::remove(aside);
            if (QFile::rename(path, aside) && setAside)
                setAside->append(aside);
            continue;
        }
        m_leftPath = path;
        m_leftLock = std::move(lock);
        return left;
    }
    return std::nullopt;
}

void RecoveryFile::dropLeftTable()
{
    if (m_leftPath.isEmpty())
        return;
    QFile::remove(m_leftPath);
    m_leftPath.clear();
    m_leftLock.reset();
}

} // namespace numivo
