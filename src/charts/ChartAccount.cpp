#include "charts/ChartAccount.h"
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace numivo {

QString SpokenNumber(Extended value) { return SpokenNumber(value, FloatToStr(value)); }

QString SpokenNumber(Extended value, const QString &written)
{
    if (!std::isfinite(value) || value == 0)
        return written;
    const Extended magnitude = std::fabs(value);
    const int wholeDigits = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 0;
    // Beyond 15 whole digits the number is written with its exponent.
    const int digits = wholeDigits > 15 ? 3 : std::max(wholeDigits, 3);
    // A value whose 15 digits hold no more than these (typed data, mostly)
    // is said as written: rounding it to them changes nothing. A chart says
    // hundreds of numbers, and the rounding below costs three conversions.
    if (!written.contains(QLatin1Char('E'))) {
        int significant = 0;
        bool leading = true;
        for (const QChar c : written)
            if (c.isDigit() && !(leading && c == u'0')) {
                leading = false;
                ++significant;
            }
        if (significant <= digits)
            return written;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", digits - 1, value);
    QString spoken = FloatToStr(std::strtold(text, nullptr));
    // "1,23E20" is read letter by letter; the words are read as a number.
    const qsizetype e = spoken.indexOf(QLatin1Char('E'));
    if (e >= 0)
        spoken = spoken.left(e) + QStringLiteral(" vezes 10 elevado a ") + spoken.mid(e + 1);
    return spoken;
}

QStringList SpokenApart(const QVector<Extended> &values, const QStringList &written)
{
    QStringList spoken;
    spoken.reserve(values.size());
    // Equal values may sound alike; two different ones may not.
    QHash<QString, Extended> heard;
    for (qsizetype i = 0; i < values.size(); ++i) {
        spoken << SpokenNumber(values[i], written[i]);
        const auto it = heard.constFind(spoken.last());
        if (it == heard.constEnd())
            heard.insert(spoken.last(), values[i]);
        else if (*it != values[i])
            return written;
    }
    return spoken;
}

QString SpokenPercent(Extended percent) { return SpokenNumber(percent) + QStringLiteral(" %"); }

QString CountOf(qint64 count, const QString &one, const QString &many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

QString SpokenList(const QStringList &items)
{
    if (items.size() <= 1)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + items.last();
}

double PanAt(int x, int width)
{
    if (width <= 1)
        return 0.5;
    return std::clamp(double(x) / double(width - 1), 0.0, 1.0);
}

} // namespace numivo
