/*
 * Turns a Windows font name and a cell height into a carried face and a pixel size. MappedFace
 * picks the face by case-blind name comparison and hands FitPixelSize that face's ascent plus
 * descent as the measure; MappedFont makes a QFont from the same answer. FitTextWidth runs the
 * same search on the advance width of a text.
 */
#include "charts/FontMap.h"
#include <QFontMetrics>
#include <algorithm>

namespace numivo {

static bool isSerifName(const QString &name)
{
    return name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

FaceSize MappedFace(const QString &name, int height, bool bold)
{
    const bool fixedPitch = name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0;
    const CarriedFace face = fixedPitch         ? (bold ? CarriedFace::MonoBold : CarriedFace::Mono)
                             : isSerifName(name) ? (bold ? CarriedFace::SerifBold : CarriedFace::Serif)
                                                 : (bold ? CarriedFace::SansBold : CarriedFace::Sans);
    const int size = FitPixelSize(height, 1, height, [face](int pixels) {
        const FaceSize at{face, pixels};
        return qreal(FaceAscent(at) + FaceDescent(at));
    });
    return {face, size};
}

QFont MappedFont(const QString &name, int height, bool bold)
{
    const FaceSize face = MappedFace(name, height, bold);
    return CarriedFont(face.face, face.pixelSize);
}

int FitPixelSize(int largest, int smallest, qreal limit, const std::function<qreal(int)> &measure)
{
    if (largest <= smallest)
        return largest;
    const qreal top = measure(largest);
    if (top <= limit)
        return largest;
    // Scaled first guess: largest 20, limit 20 and a top of 24 start at 16. The cap at largest - 1
    // skips the size that already failed, and the early return above keeps the clamp's bounds in
    // order.
    int size = top > 0 ? std::clamp(int(largest * limit / top), smallest, largest - 1) : largest - 1;
    if (measure(size) > limit) {
        // The condition itself lowers the size, and it stops at `smallest` even if that does not
        // fit.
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
