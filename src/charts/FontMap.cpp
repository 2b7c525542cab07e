#include "charts/FontMap.h"
#include <QFontMetrics>
#include <QHash>
#include <algorithm>

namespace numivo {

static bool isSerifName(const QString &name)
{
    return name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QFont MappedFont(const QString &name, int height, bool bold)
{
    static QHash<QString, QFont> cache;
    const QString key = name + QLatin1Char('/') + QString::number(height) + (bold ? u'b' : u'n');
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    QFont font(isSerifName(name) ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(name.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    font.setBold(bold);
    font.setPixelSize(FitPixelSize(height, 1, height, [&font](int size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        return qreal(metrics.ascent() + metrics.descent());
    }));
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
