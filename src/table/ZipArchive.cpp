/*
 * Wraps libzip for archives held in memory. Reading finds a part by name and unpacks it in chunks
 * counted against the caller's bound, with the outcome given as a Status. Writing only queues
 * parts in add(); finish() then builds the archive in a libzip buffer and copies it out, or throws
 * FileError. Sources are reference counted and change owner when libzip accepts them, which
 * decides who frees them after a failure.
 */
#include "table/ZipArchive.h"

#include "core/Errors.h"

#include <QVector>

#include <zip.h>

namespace numivo {

// zip_discard closes without writing. ZipReader declares m_archive after m_bytes, so the handle is
// destroyed first, while the bytes it reads still exist.
struct ZipReader::Archive {
    zip_t *zip = nullptr;
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

ZipReader::ZipReader(const QByteArray &bytes) : m_bytes(bytes), m_archive(std::make_unique<Archive>())
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 before the error argument tells libzip not to free the bytes, which belong to m_bytes.
    zip_source_t *source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    if (source) {
        // No ZIP_CHECKCONS: it turns away archives that spreadsheets open;
        // what is read is checked as it is read, and bounded.
        m_archive->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (!m_archive->zip)
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipReader::~ZipReader() = default;

bool ZipReader::isOpen() const { return m_archive->zip != nullptr; }

namespace {

// A null archive gives -1, so contains() answers false and read() answers Missing. The exact name
// goes first so that it wins when two entries differ only in case.
zip_int64_t Locate(zip_t *zip, const QString &name)
{
    if (!zip)
        return -1;
    const QByteArray utf8 = name.toUtf8();
    zip_int64_t index = zip_name_locate(zip, utf8.constData(), 0);
    if (index < 0)
        index = zip_name_locate(zip, utf8.constData(), ZIP_FL_NOCASE);
    return index;
}

} // namespace

bool ZipReader::contains(const QString &name) const { return Locate(m_archive->zip, name) >= 0; }

bool ZipReader::anyEncrypted() const
{
    if (!isOpen())
        return false;
    const zip_int64_t count = zip_get_num_entries(m_archive->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // A field of stat means something only when its bit in valid is set, so the method is
        // tested after the bit.
        if (zip_stat_index(m_archive->zip, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
            && stat.encryption_method != ZIP_EM_NONE)
            return true;
    }
    return false;
}

ZipReader::Status ZipReader::read(const QString &name, qint64 maxBytes, QByteArray &out) const
{
    out.clear();
    const zip_int64_t index = Locate(m_archive->zip, name);
    if (index < 0)
        return Status::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive->zip, zip_uint64_t(index), 0, &stat) != 0)
        return Status::Broken;
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return Status::Encrypted;
    // A part that admits to being too large is turned away before any unpacking.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxBytes))
        return Status::TooLarge;
    zip_file_t *file = zip_fopen_index(m_archive->zip, zip_uint64_t(index), 0);
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(m_archive->zip));
        return code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD ? Status::Encrypted : Status::Broken;
    }
    // The declared size may lie: what is unpacked is counted.
    Status status = Status::Ok;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            status = Status::Broken;
            break;
        }
        if (got == 0)
            break;
        // Tested before appending, so out never grows past the bound. With maxBytes 100000, a
        // piece of 65536 is kept, and a next one of 40000 would make 105536 and gives TooLarge;
        // exactly 100000 passes.
        if (out.size() + got > maxBytes) {
            status = Status::TooLarge;
            break;
        }
        out.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    // A part cut short by an error or the bound is not handed over in pieces: out is filled only
    // with Ok.
    if (status != Status::Ok)
        out.clear();
    return status;
}

struct ZipWriter::Parts {
    struct Part {
        QString name;
        QByteArray data;
        bool compress;
    };
    QVector<Part> parts;
};

ZipWriter::ZipWriter() : m_parts(std::make_unique<Parts>()) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::add(const QString &name, const QByteArray &data, bool compress)
{
    m_parts->parts.append({name, data, compress});
}

QByteArray ZipWriter::finish()
{
    auto failed = [](const char *what) {
        return FileError(QStringLiteral("Não foi possível compor o ficheiro comprimido: %1").arg(QString::fromUtf8(what)));
    };
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target)
        throw failed("sem memória");
    // The buffer outlives the archive, which frees its source when closed.
    zip_source_keep(target);
    zip_error_init(&error);
    zip_t *zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(target);
        throw failed("o arquivo não abre");
    }
    for (const Parts::Part &part : m_parts->parts) {
        // The data stay in m_parts until the archive is closed.
        zip_source_t *source = zip_source_buffer(zip, part.data.constData(), zip_uint64_t(part.data.size()), 0);
        // Once added, the source belongs to the archive; on failure it must be freed here.
        // ZIP_FL_OVERWRITE makes a name added twice replace the earlier entry instead of failing.
        const zip_int64_t index =
            source ? zip_file_add(zip, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            // Copied before the discard, since the text from zip_strerror belongs to the archive.
            const QString message = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            zip_source_free(target);
            throw failed(message.toUtf8().constData());
        }
        zip_set_file_compression(zip, zip_uint64_t(index), part.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // The queued data are read and compressed only now, so their errors appear here. A failed
    // close leaves the archive open, hence the discard, followed by dropping the reference kept on
    // the target.
    if (zip_close(zip) != 0) {
        const QString message = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(target);
        throw failed(message.toUtf8().constData());
    }
    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The archive is gone after a successful close, but the kept reference lets its bytes be read
    // back from the target. The size comes first so that one read can take them all.
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0) {
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t got = zip_source_read(target, bytes.data(), stat.size);
        zip_source_close(target);
        // A short read would give a truncated archive; emptying the bytes sends it to the throw
        // below, after the target has been freed.
        if (got != zip_int64_t(stat.size))
            bytes.clear();
    }
    zip_source_free(target);
    if (bytes.isEmpty())
        throw failed("o arquivo ficou vazio");
    return bytes;
}

} // namespace numivo
