#include "charts/FontMap.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QHash>
#include <algorithm>

namespace numivo {

static bool isSerifName(const QString &name)
{
    return name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

namespace {

// Cell height (rounded ascent + rounded descent, as QFontMetrics gives them) of
// `font` at `size`. Each size Qt resolves goes through fontconfig, so sizes
// that are only measured are taken from copies of one loaded face instead:
// resizing a loaded face is cheap, and its metrics are those of the face.
qreal CellHeight(const QFont &font, int size)
{
    struct Face {
        QRawFont raw;
        bool scalable = false;
    };
    static QHash<QString, Face> faces;
    const QString key = font.family() + (font.bold() ? u'b' : u'n') + QString::number(int(font.styleHint()));
    auto it = faces.find(key);
    if (it == faces.end()) {
        // Loaded near the size a cell of this height usually needs, which the
        // window then uses: no size is loaded only to be measured.
        QFont probe(font);
        probe.setPixelSize(std::max(1, int(size / 1.15)));
        const QFontInfo info(probe);
        Face face{QRawFont::fromFont(probe),
                  QFontDatabase::isSmoothlyScalable(info.family(), QFontDatabase::styleString(info))};
        it = faces.insert(key, face);
    }
    if (!it->scalable || !it->raw.isValid()) {
        // Bitmap sizes are faces of their own.
        QFont sized(font);
        sized.setPixelSize(size);
        const QFontMetrics metrics(sized);
        return qreal(metrics.ascent() + metrics.descent());
    }
    QRawFont raw = it->raw;
    raw.setPixelSize(size);
    return qreal(qRound(raw.ascent()) + qRound(raw.descent()));
}

} // namespace

FaceSize MappedFace(const QString &name, int height, bool bold)
{
    const bool serif = isSerifName(name);
    const CarriedFace face = serif ? (bold ? CarriedFace::SerifBold : CarriedFace::Serif)
                                   : (bold ? CarriedFace::SansBold : CarriedFace::Sans);
    const int size = FitPixelSize(height, 1, height, [face](int pixels) {
        const FaceSize at{face, pixels};
        return qreal(FaceAscent(at) + FaceDescent(at));
    });
    return {face, size};
}

QFont MappedFont(const QString &name, int height, bool bold)
{
    static QHash<QString, QFont> cache;
    const QString key = name + QLatin1Char('/') + QString::number(height) + (bold ? u'b' : u'n');
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    const bool fixedPitch = name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0;
    QFont font(fixedPitch            ? QStringLiteral("Liberation Mono")
               : isSerifName(name) ? QStringLiteral("Liberation Serif")
                                   : QStringLiteral("Liberation Sans"));
    font.setStyleHint(fixedPitch                            ? QFont::TypeWriter
                      : name.contains(QLatin1String("Times")) ? QFont::Serif
                                                              : QFont::SansSerif);
    font.setBold(bold);
    font.setPixelSize(FitPixelSize(height, 1, height, [&font](int size) { return CellHeight(font, size); }));
    cache.insert(key, font);
    return font;
}

int FitPixelSize(int largest, int smallest, qreal limit, const std::function<qreal(int)> &measure)
{
    if (largest <= smallest)
        return largest;
    const qreal top = measure(largest);
    if (top <= limit)
        return largest;
    int size = top > 0 ? std::clamp(int(largest * limit / top), smallest, largest - 1) : largest - 1;
    if (measure(size) > limit) {
        while (size > smallest && measure(--size) > limit) {
        }
        return size;
    }
    while (size + 1 < largest && measure(size + 1) <= limit)
        ++size;
    return size;
}

int FitTextWidth(QFont font, const QString &text, qreal width, int largest, int smallest)
{
    return FitPixelSize(largest, smallest, width, [&](int size) {
        font.setPixelSize(size);
        return QFontMetricsF(font).horizontalAdvance(text);
    });
}

} // namespace numivo
