/*
 * Serves the embedded font files as raw bytes, as vertical measures and as ready Qt fonts.
 * CarriedFont starts the longest path: InstallCarriedFace takes the bytes from CarriedFaceData,
 * has RenamedFace copy them under the new family name and registers the copy once per face.
 * Measures skip the renaming and are read from the carried bytes through FindTable and the
 * big-endian readers. The views and the measures are each built for all faces on the first call
 * and then looked up by enum value.
 */
#include "charts/CarriedFaces.h"

#include <QFontDatabase>
#include <QResource>
#include <QtEndian>

#include <array>
#include <mutex>

namespace numivo {

namespace {

// Arrays sized by this list are indexed by the enum's own value, so it must name every enumerator
// once. A face left out would index past their end.
constexpr std::array AllFaces{CarriedFace::Sans,      CarriedFace::SansBold,  CarriedFace::SansBoldItalic,
                              CarriedFace::Serif,     CarriedFace::SerifBold, CarriedFace::SerifBoldItalic,
                              CarriedFace::Mono,      CarriedFace::MonoBold};

const char *FileName(CarriedFace face)
{
    switch (face) {
    case CarriedFace::Sans: return "LiberationSans-Regular.ttf";
    case CarriedFace::SansBold: return "LiberationSans-Bold.ttf";
    case CarriedFace::SansBoldItalic: return "LiberationSans-BoldItalic.ttf";
    case CarriedFace::Serif: return "LiberationSerif-Regular.ttf";
    case CarriedFace::SerifBold: return "LiberationSerif-Bold.ttf";
    case CarriedFace::SerifBoldItalic: return "LiberationSerif-BoldItalic.ttf";
    case CarriedFace::Mono: return "LiberationMono-Regular.ttf";
    case CarriedFace::MonoBold: return "LiberationMono-Bold.ttf";
    }
    return "";
}

bool IsMono(CarriedFace face) { return face == CarriedFace::Mono || face == CarriedFace::MonoBold; }
bool IsSerif(CarriedFace face)
{
    return face == CarriedFace::Serif || face == CarriedFace::SerifBold || face == CarriedFace::SerifBoldItalic;
}
bool IsBold(CarriedFace face)
{
    // Everything but the three regular faces counts as bold, so a light italic added to the enum
    // would need a case here.
    return face != CarriedFace::Sans && face != CarriedFace::Serif && face != CarriedFace::Mono;
}
bool IsItalic(CarriedFace face)
{
    return face == CarriedFace::SansBoldItalic || face == CarriedFace::SerifBoldItalic;
}

// Font data is big-endian. A read outside the data gives 0 instead of failing, so a count read
// from truncated data becomes 0 and the loop over it does not run.
quint16 U16(QByteArrayView data, qsizetype at)
{
    return at >= 0 && at + 2 <= data.size() ? qFromBigEndian<quint16>(data.data() + at) : 0;
}
quint32 U32(QByteArrayView data, qsizetype at)
{
    return at >= 0 && at + 4 <= data.size() ? qFromBigEndian<quint32>(data.data() + at) : 0;
}

struct Table {
    qsizetype record = -1; // of the table directory
    qsizetype offset = 0, length = 0;
};

// Looks a table up by its four-letter tag, compared as one big-endian number. Directory records
// start at byte 12 and take 16 bytes each, so the third is at 44. A table that would reach past
// the end of the data is passed over; with no match, record stays -1, which callers can test.
Table FindTable(QByteArrayView data, const char (&tag)[5])
{
    const int count = U16(data, 4);
    const quint32 wanted = qFromBigEndian<quint32>(tag);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (U32(data, record) == wanted) {
            const Table table{record, qsizetype(U32(data, record + 8)), qsizetype(U32(data, record + 12))};
            if (table.offset + table.length <= data.size())
                return table;
        }
    }
    return {};
}

} // namespace

QByteArrayView CarriedFaceData(CarriedFace face)
{
    // Stored uncompressed (see CMakeLists.txt): the bytes are the file's.
    static const std::array<QByteArrayView, AllFaces.size()> data = [] {
        std::array<QByteArrayView, AllFaces.size()> views;
        for (CarriedFace each : AllFaces) {
            const QResource file(QStringLiteral(":/numivo/faces/") + QLatin1String(FileName(each)));
            Q_ASSERT(file.isValid() && file.compressionAlgorithm() == QResource::NoCompression);
            // The view outlives the QResource object, since uncompressed resource data stays in
            // the program's memory. A compressed entry would give packed bytes here, hence the
            // assertion.
            views[size_t(each)] = QByteArrayView(reinterpret_cast<const char *>(file.data()), file.size());
        }
        return views;
    }();
    return data[size_t(face)];
}

FaceMeasures CarriedFaceMeasures(CarriedFace face)
{
    static const std::array<FaceMeasures, AllFaces.size()> measures = [] {
        std::array<FaceMeasures, AllFaces.size()> all;
        for (CarriedFace each : AllFaces) {
            const QByteArrayView data = CarriedFaceData(each);
            const Table head = FindTable(data, "head"), os2 = FindTable(data, "OS/2");
            // As Qt measures a face: its typographic lines when the face asks
            // for them (USE_TYPO_METRICS), its Windows ones otherwise.
            const bool typo = U16(data, os2.offset + 62) & 0x80;
            // The typographic lines are signed, with the descent below zero, so it is negated to
            // match the Windows descent, which is stored positive. A stored 65105 reads as -431
            // and becomes 431.
            all[size_t(each)] = {U16(data, head.offset + 18),
                                 typo ? qint16(U16(data, os2.offset + 68)) : U16(data, os2.offset + 74),
                                 typo ? -qint16(U16(data, os2.offset + 70)) : U16(data, os2.offset + 76)};
        }
        return all;
    }();
    return measures[size_t(face)];
}

// Must agree with the replacement in RenamedFace, which turns "Liberation Sans" into "Numivo
// Sans"; otherwise CarriedFont would ask for a family that was never registered.
QString CarriedFamily(CarriedFace face)
{
    return IsMono(face) ? QStringLiteral("Numivo Mono")
           : IsSerif(face)           ? QStringLiteral("Numivo Serif")
                                     : QStringLiteral("Numivo Sans");
}

QString OriginalFamily(CarriedFace face)
{
    return IsMono(face) ? QStringLiteral("Liberation Mono")
           : IsSerif(face)           ? QStringLiteral("Liberation Serif")
                                     : QStringLiteral("Liberation Sans");
}

QByteArray RenamedFace(QByteArrayView face)
{
    const Table name = FindTable(face, "name");
    // Only name tables of format 0 are rebuilt; data without one, or with another format, is
    // copied unchanged.
    if (name.record < 0 || U16(face, name.offset) != 0)
        return face.toByteArray();
    const int count = U16(face, name.offset + 2);
    const qsizetype strings = name.offset + U16(face, name.offset + 4);
    QByteArray records, storage;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = name.offset + 6 + 12 * qsizetype(i);
        const quint16 platform = U16(face, record), id = U16(face, record + 6);
        // Start and length are both cut to the data's size, so a damaged record gives a shorter or
        // empty string and sliced stays in range.
        const qsizetype start = std::min<qsizetype>(strings + U16(face, record + 10), face.size());
        const qsizetype length = std::min<qsizetype>(U16(face, record + 8), face.size() - start);
        QByteArray text = face.sliced(start, length).toByteArray();
        // Family, unique, full and PostScript names, and their typographic kin.
        const bool renamed = id == 1 || id == 3 || id == 4 || id == 6 || id == 16 || id == 18 || id == 21;
        // Platforms 0 and 3 store UTF-16 big-endian, two bytes a character, so the text is decoded
        // before the search. "Liberation Sans" shrinks from 30 bytes to 22.
        if (renamed && (platform == 0 || platform == 3)) {
            QString decoded(text.size() / 2, Qt::Uninitialized);
            qFromBigEndian<char16_t>(text.constData(), decoded.size(), decoded.data());
            decoded.replace(QLatin1String("Liberation"), QLatin1String("Numivo"));
            text.resize(decoded.size() * 2);
            qToBigEndian<char16_t>(decoded.constData(), decoded.size(), text.data());
        } else if (renamed && platform == 1) {
            text.replace("Liberation", "Numivo");
        }
        // Records keep their original order, which the format requires to be sorted. Length and
        // offset are computed afresh because renamed strings are shorter.
        QByteArray entry(12, '\0');
        qToBigEndian<quint16>(platform, entry.data());
        qToBigEndian<quint16>(U16(face, record + 2), entry.data() + 2);
        qToBigEndian<quint16>(U16(face, record + 4), entry.data() + 4);
        qToBigEndian<quint16>(id, entry.data() + 6);
        qToBigEndian<quint16>(quint16(text.size()), entry.data() + 8);
        // Taken before the text is appended, so it is where this string begins.
        qToBigEndian<quint16>(quint16(storage.size()), entry.data() + 10);
        records += entry;
        storage += text;
    }
    QByteArray table(6, '\0');
    qToBigEndian<quint16>(quint16(count), table.data() + 2);
    // Strings start after the 6-byte header and the 12-byte records: at 42 for three records.
    qToBigEndian<quint16>(quint16(6 + records.size()), table.data() + 4);
    table += records + storage;
    // The new table goes at the end, on a four-byte boundary; the directory
    // points to it (readers of fonts do not check its checksum). One copy of
    // the face, made at its final size.
    QByteArray font;
    font.reserve(face.size() + 3 + table.size());
    font.append(face);
    // The outer remainder keeps an aligned size from gaining four bytes: 1001 gets 3 zeros, 1000
    // none.
    font.append((4 - font.size() % 4) % 4, '\0');
    // Must run after the padding and before the append, while the font's size is still the new
    // table's offset. The old name table stays in the data, no longer pointed to.
    qToBigEndian<quint32>(quint32(font.size()), font.data() + name.record + 8);
    qToBigEndian<quint32>(quint32(table.size()), font.data() + name.record + 12);
    font += table;
    return font;
}

void InstallCarriedFace(CarriedFace face)
{
    // One flag per face, so installing one neither installs nor blocks another.
    static std::array<std::once_flag, AllFaces.size()> installed;
    std::call_once(installed[size_t(face)],
                   [face] { QFontDatabase::addApplicationFontFromData(RenamedFace(CarriedFaceData(face))); });
}

QFont CarriedFont(CarriedFace face, int pixelSize)
{
    // The family has to be registered before Qt resolves the font below.
    InstallCarriedFace(face);
    QFont font(CarriedFamily(face));
    font.setStyleHint(IsMono(face) ? QFont::TypeWriter : IsSerif(face) ? QFont::Serif : QFont::SansSerif);
    font.setBold(IsBold(face));
    font.setItalic(IsItalic(face));
    // Hinted upright only, as the pictures are laid out: advances as the face
    // gives them, whatever hinting the machine's settings ask for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Qt takes only sizes above zero, so 0 or less becomes 1.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

} // namespace numivo
