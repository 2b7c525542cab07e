#include "charts/ChartAccount.h"
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace numivo {

QString SpokenNumber(Extended value) { return SpokenNumber(value, FloatToStr(value)); }

namespace {

// The general number text `written` rounded half away from zero to `digits`
// significant digits, as the program rounds every number it writes: 12,25
// is "12,3" and 13,45 "13,5" (their binary values would give 12,2 and 13,4).
// Null when `written` is not such a text.
QString RoundedText(const QString &written, int digits)
{
    const bool negative = written.startsWith(u'-');
    const qsizetype e = written.indexOf(u'E');
    const qsizetype from = negative ? 1 : 0, to = e < 0 ? written.size() : e;
    bool read = true;
    const int exponent = e < 0 ? 0 : written.mid(e + 1).toInt(&read);
    QString all; // every digit of the mantissa, without the comma
    qsizetype whole = -1; // digits before the comma
    for (qsizetype i = from; i < to; ++i) {
        if (written[i] == u',' && whole < 0)
            whole = all.size();
        else if (written[i].isDigit())
            all += written[i];
        else
            read = false;
    }
    if (!read || all.isEmpty())
        return QString();
    if (whole < 0)
        whole = all.size();
    qsizetype lead = 0;
    while (lead < all.size() && all[lead] == u'0')
        ++lead;
    if (lead == all.size())
        return QStringLiteral("0");
    QString kept = all.mid(lead, digits);
    // The power of ten just above the first significant digit.
    long long power = whole - lead + exponent;
    if (lead + digits < all.size() && all[lead + digits] >= u'5') {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == u'9')
            kept[i--] = u'0';
        if (i < 0) {
            kept.prepend(u'1');
            ++power;
        } else {
            kept[i] = QChar(kept[i].unicode() + 1);
        }
    }
    Extended rounded = 0;
    // Rounded up past the largest number there is: said with all its digits.
    if (!TryStrToFloat((negative ? QStringLiteral("-0,") : QStringLiteral("0,")) + kept + u'E'
                           + QString::number(power),
                       rounded))
        return written;
    return FloatToStr(rounded);
}

} // namespace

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
    QString spoken = RoundedText(written, digits);
    if (spoken.isNull()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*Le", digits - 1, value);
        spoken = FloatToStr(std::strtold(text, nullptr));
    }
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
