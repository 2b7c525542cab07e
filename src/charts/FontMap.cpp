#include "charts/FontMap.h"
#include <QFontMetrics>
#include <QHash>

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
    int size = height;
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= height)
            break;
    }
    font.setPixelSize(size);
    cache.insert(key, font);
    return font;
}

} // namespace numivo
