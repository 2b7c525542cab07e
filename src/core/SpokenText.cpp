#include "core/SpokenText.h"
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace numivo {

namespace {

constexpr int SpokenDigits = 6;

// Digits of the figure without its sign, comma, leading zeros and exponent.
int SignificantDigits(const QString &mantissa)
{
    QString digits = mantissa;
    digits.remove(u'-').remove(u',');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    return int(digits.size());
}

// The mantissa rounded to six significant digits, half away from zero, trailing
// zeros of the decimals dropped.
QString Rounded(const QString &mantissa)
{
    bool ok = false;
    const long double value = QString(mantissa).replace(u',', u'.').toDouble(&ok);
    if (!ok || value == 0)
        return mantissa;
    const int magnitude = int(std::floor(std::log10(std::fabs(double(value)))));
    const int decimals = std::max(0, SpokenDigits - 1 - magnitude);
    QString text = QString::number(double(value), 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text.replace(u'.', u',');
}

QString SpokenFigure(const QString &mantissa, const QString &exponent)
{
    // A whole number is said as it is: its digits are its value.
    const bool rounded = mantissa.contains(u',') && SignificantDigits(mantissa) > SpokenDigits;
    QString said = rounded ? QStringLiteral("cerca de ") + Rounded(mantissa) : mantissa;
    if (!exponent.isEmpty())
        said += QStringLiteral(" vezes 10 elevado a ") + exponent;
    return said;
}

bool IsSeparatorLine(const QString &line)
{
    const QString bare = line.trimmed();
    if (bare.size() < 3)
        return false;
    for (const QChar ch : bare)
        if (ch.isLetterOrNumber())
            return false;
    return true;
}

} // namespace

QString SpokenDisplay(const QString &displayed)
{
    QString text = displayed.trimmed();
    if (text.endsWith(u','))
        text.chop(1);
    if (text.isEmpty())
        return QStringLiteral("0");
    return SpokenLine(text);
}

QString SpokenLine(const QString &line)
{
    if (IsSeparatorLine(line))
        return {};
    QString text = line;
    // Symbols a voice reads as letters, or not at all.
    static const std::pair<QString, QString> words[] = {
        {QStringLiteral("x\u0304"), QStringLiteral("x barra")},
        {QStringLiteral("y\u0304"), QStringLiteral("y barra")},
        {QStringLiteral("x̄"), QStringLiteral("x barra")},
        {QStringLiteral("ȳ"), QStringLiteral("y barra")},
        {QStringLiteral("ŷ"), QStringLiteral("y chapéu")},
        {QStringLiteral("ᵢ"), QStringLiteral(" índice i")},
        {QStringLiteral("²"), QStringLiteral(" ao quadrado")},
        {QStringLiteral("√"), QStringLiteral("raiz quadrada de ")},
        {QStringLiteral("Σ"), QStringLiteral("soma de ")},
        {QStringLiteral("σ"), QStringLiteral("sigma")},
        {QStringLiteral("μ"), QStringLiteral("mi")},
        {QStringLiteral("≈"), QStringLiteral(" aproximadamente ")},
        {QStringLiteral("≤"), QStringLiteral(" menor ou igual a ")},
        {QStringLiteral("≥"), QStringLiteral(" maior ou igual a ")},
        {QStringLiteral("n.º"), QStringLiteral("número")},
        {QStringLiteral("nº"), QStringLiteral("número")},
        {QStringLiteral("°"), QStringLiteral(" graus")},
        {QStringLiteral("…"), QStringLiteral("")},
    };
    for (const auto &[symbol, word] : words)
        text.replace(symbol, word);
    text.replace(u'\t', QStringLiteral(", "));
    // Runs of dashes, dots or equals signs are layout.
    static const QRegularExpression layout(QStringLiteral("([-=_.*·])\\1{2,}"));
    text.replace(layout, QStringLiteral(" "));
    // Figures: an optional minus, digits with one comma at most, an E exponent.
    static const QRegularExpression figure(
        QStringLiteral("(?<![\\w,])(-?\\d+(?:,\\d+)?)(?:E(-?\\d+))?(?![\\w])"));
    QString spoken;
    qsizetype from = 0;
    for (auto match = figure.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        spoken += text.mid(from, m.capturedStart() - from);
        spoken += SpokenFigure(m.captured(1), m.captured(2));
        from = m.capturedEnd();
    }
    spoken += text.mid(from);
    return spoken.simplified();
}

} // namespace numivo
