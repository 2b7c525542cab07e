#include "ui/Fonts.h"
#include <QFontMetrics>
#include <QHash>

namespace numivo {

static QString familyFor(const QString &name)
{
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans"); // "System", "MS Sans Serif" and anything else
}

QFont UiFont(const QString &name, int height, bool bold)
{
    static QHash<QString, QFont> cache;
    const QString key = name + QLatin1Char('/') + QString::number(height) + (bold ? u'b' : u'n');
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    QFont font(familyFor(name));
    font.setStyleHint(name.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    font.setBold(bold);
    // The largest pixel size whose cell still fits the asked height.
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

QString SymbolText(const QString &latin)
{
    static const QString latinLetters = QStringLiteral("ABGDEZHQIKLMNXOPRSTUFCYWabgdezhqiklmnxoprstufcyw");
    static const QString greekLetters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω");
    QString text = latin;
    for (QChar &ch : text) {
        const qsizetype at = latinLetters.indexOf(ch);
        if (at >= 0)
            ch = greekLetters.at(at);
    }
    return text;
}

} // namespace numivo
