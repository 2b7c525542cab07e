#pragma once
// Zip containers, as .xlsx and .ods files are, through libzip: read from
// bytes in memory, never unpacking more of a part than a bound, and written
// to bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace numivo {

class ZipReader {
public:
    enum class Status {
        Ok,
        Missing,   // no such part
        Encrypted, // needs a password
        TooLarge,  // more than the bound once unpacked
        Broken,    // damaged or in a form libzip cannot unpack
    };

    // Not open when the bytes are not a zip archive.
    explicit ZipReader(const QByteArray &bytes);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    bool isOpen() const;
    // Looked up as written, then without regard to case.
    bool contains(const QString &name) const;
    // Some part is encrypted.
    bool anyEncrypted() const;
    // The part unpacked, read in pieces and given up as soon as it passes
    // maxBytes, whatever size the archive declares.
    Status read(const QString &name, qint64 maxBytes, QByteArray &out) const;

private:
    struct Archive;
    QByteArray m_bytes; // libzip reads them where they are
    std::unique_ptr<Archive> m_archive;
};

class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Parts in the order added; `compress` false stores one as it is (the
    // OpenDocument "mimetype" must be).
    void add(const QString &name, const QByteArray &data, bool compress = true);
    // The whole archive; throws FileError when libzip fails.
    QByteArray finish();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace numivo
