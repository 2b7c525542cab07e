/*
 * Fits the line in two stages: each column of texts becomes values, a mean and deviations from
 * that mean, and the two columns of deviations then give the standard deviations, r and the line.
 * Where ExactLine can be made from the typed digits, slope, intercept and estimates come from it;
 * otherwise they come from extended arithmetic on the deviations. FitRegression refuses the
 * columns that would lead to a division by zero, while FitLeastSquares leaves that to its caller.
 * The remaining functions turn a finished fit into panel text and estimates.
 */
#include "stats/Regression.h"

#include "core/DecimalDifference.h"
#include "core/Errors.h"
#include "stats/ExactLine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace numivo {

namespace {

// Every figure the panel shows is held as a double elsewhere in the program
// (the calculator's number); one beyond that range is an overflow.
Extended WithinDouble(Extended value)
{
    Checked(value);
    if (std::fabs(value) > Extended(DBL_MAX))
        throw FloatError(FloatError::Kind::Overflow);
    return value;
}

// The values as typed and their deviations from the mean, found from each
// value's distance to the first row's, taken on the decimal digits where
// they allow it.
struct Column {
    QVector<Extended> values;
    QVector<Extended> offsets;
    Extended mean = 0;
};

// Needs at least one text, as it measures from the first and divides by their number. For 10000001
// and 10000003 the offsets are 0 and 2, their mean 1, the column's mean 10000002 and the
// deviations -1 and 1: the large common part never enters the sum.
Column ReadColumn(const QStringList &texts)
{
    Column column;
    column.values.resize(texts.size());
    column.offsets.resize(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        column.values[i] = StrToFloat(texts[i]);
    }
    Extended sum = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Extended offset = 0;
        // Decided value by value: one whose digits do not allow the decimal difference falls back
        // to subtracting the converted numbers, and the others keep theirs.
        if (!DecimalDifference(texts[i], texts.front(), offset))
            offset = Sub(column.values[i], column.values.front());
        column.offsets[i] = offset;
        sum = Add(sum, offset);
    }
    const Extended meanOffset = Div(sum, Extended(texts.size()));
    column.mean = Add(column.values.front(), meanOffset);
    // Up to here the offsets are distances to the first value; taking off their mean makes them
    // deviations from the column's mean.
    for (Extended &offset : column.offsets)
        offset = Sub(offset, meanOffset);
    return column;
}

// The deviations from the mean, scaled by a power of two so the largest lies
// in [0,5; 1): the scaling is exact, and the sums of squares can neither
// overflow nor vanish into the subnormal range. `exponent` gives the scale back.
QVector<Extended> Scaled(QVector<Extended> deviations, int &exponent)
{
    Extended largest = 0;
    for (Extended d : deviations)
        largest = std::max(largest, std::fabs(d));
    exponent = 0;
    // For deviations -12 and 6 the largest magnitude is 12 = 0,75·2⁴, so the exponent is 4 and
    // they become -0,75 and 0,375. When all are zero the exponent stays 0 and nothing changes.
    if (largest > 0)
        std::frexp(largest, &exponent);
    for (Extended &d : deviations)
        d = std::ldexp(d, -exponent);
    return deviations;
}

bool AllEqual(const QVector<Extended> &values)
{
    // Compares the converted numbers, not the texts, so "2" and "2,0" count as the same value.
    return std::all_of(values.begin(), values.end(), [&values](Extended v) { return v == values.front(); });
}

void Refuse(Beeper &beeper, InfoPanel &panel, const QStringList &lines)
{
    beeper.beep();
    for (const QString &line : lines)
        panel.appendLine(line);
}

// A number, or its magnitude after a sign written apart: "+ 3", "- 3".
QString SignedTerm(Extended value)
{
    return (value < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) + FloatToStr(std::fabs(value));
}

// Both columns need the same length, at least two rows and some spread: n - 1, suu and svv all end
// up as divisors.
LinearRegression Fit(const Column &x, const Column &y, const QStringList &xTexts, const QStringList &yTexts)
{
    LinearRegression fit;
    fit.n = int(x.values.size());
    fit.meanX = x.mean;
    fit.meanY = y.mean;
    int ex = 0, ey = 0;
    const QVector<Extended> u = Scaled(x.offsets, ex);
    const QVector<Extended> v = Scaled(y.offsets, ey);
    // Centred sums, never Σx² − n·x̄²: with values near 10⁷ and a spread of
    // 1 that difference of two nearly equal sums keeps no digit at all.
    Extended suu = 0, svv = 0, suv = 0;
    // No scaled deviation reaches 1 in magnitude, so each sum stays below n in magnitude, and
    // plain operators are enough here.
    for (qsizetype i = 0; i < u.size(); ++i) {
        suu += u[i] * u[i];
        svv += v[i] * v[i];
        suv += u[i] * v[i];
    }
    const Extended degrees = Extended(fit.n - 1);
    // A sum of squares carries the scale twice and its root once, so the root is multiplied back
    // by 2 to the power ex.
    fit.sdX = std::ldexp(Sqrt(Div(suu, degrees)), ex);
    fit.sdY = std::ldexp(Sqrt(Div(svv, degrees)), ey);
    // a = Sxy / Sxx, the same as r·sy/sx; both on the typed digits where
    // they line up: b = ȳ − a·x̄ in extended precision keeps only the digits
    // the two terms leave (0,001 to 0,003 against 3 to 9 gave b = 4,3E-19).
    fit.exact = ExactLine::Of(xTexts, yTexts);
    if (fit.exact) {
        fit.a = fit.exact->slope();
        fit.b = fit.exact->intercept();
    } else {
        // suv lacks the factor 2^(ex + ey) and suu the factor 2^(2·ex), so their quotient lacks
        // 2^(ey - ex): with ex = 1 and ey = 3 it is multiplied by 4.
        fit.a = std::ldexp(Div(suv, suu), ey - ex);
        fit.b = Sub(fit.meanY, Mul(fit.a, fit.meanX));
    }
    // Rounding may take |r| a hair past 1.
    fit.r = std::clamp(Div(suv, Sqrt(suu) * Sqrt(svv)), Extended(-1), Extended(1));
    // r needs no scaling back, because the powers of two cancel between suv and the two roots.
    // Squared after the clamp, r² cannot pass 1 either.
    fit.r2 = fit.r * fit.r;
    fit.minX = *std::min_element(x.values.begin(), x.values.end());
    fit.maxX = *std::max_element(x.values.begin(), x.values.end());
    // r and r² are left out of the range check, being at most 1 in magnitude.
    for (Extended value : {fit.meanX, fit.meanY, fit.sdX, fit.sdY, fit.a, fit.b})
        WithinDouble(value);
    fit.xTexts = xTexts;
    fit.yTexts = yTexts;
    return fit;
}

} // namespace

QVector<Extended> DeviationsFromMean(const QStringList &texts) { return ReadColumn(texts).offsets; }

// Goes straight to the fit with no refusals: the caller must already have ruled out fewer than two
// points and a constant column.
LinearRegression FitLeastSquares(const QStringList &xs, const QStringList &ys)
{
    return Fit(ReadColumn(xs), ReadColumn(ys), xs, ys);
}

std::optional<LinearRegression> FitRegression(const QStringList &xTexts, const QStringList &yTexts,
                                              Beeper &beeper, InfoPanel &panel)
{
    // Has to come before the columns are read, since ReadColumn takes the first text and divides
    // by the count.
    if (xTexts.size() < 2) {
        Refuse(beeper, panel,
               {QStringLiteral("São precisos, pelo menos, dois pontos"),
                QStringLiteral("para calcular a reta de regressão.")});
        return {};
    }
    const Column x = ReadColumn(xTexts);
    const Column y = ReadColumn(yTexts);
    const QVector<Extended> &xs = x.values, &ys = y.values;
    // Tested before y, so when both columns are constant the answer is the vertical line and not y
    // = constant.
    if (AllEqual(xs)) {
        Refuse(beeper, panel,
               {QStringLiteral("Todos os x são iguais a ") + FloatToStr(xs.front()) + QLatin1Char(':'),
                QStringLiteral("não há reta y = a x + b (os pontos"),
                QStringLiteral("estão na reta vertical x = ") + FloatToStr(xs.front()) + QStringLiteral(").")});
        return {};
    }
    if (AllEqual(ys)) {
        // This text hides the column y inside the block; the values are still reached through ys.
        const QString y = FloatToStr(ys.front());
        Refuse(beeper, panel,
               {QStringLiteral("Todos os y são iguais a ") + y + QLatin1Char(':'),
                QStringLiteral("a reta de regressão é y = ") + y + QLatin1Char(','),
                QStringLiteral("mas o coeficiente de correlação r"),
                QStringLiteral("não está definido (sy = 0).")});
        return {};
    }
    // Passes on the columns already read; FitLeastSquares would convert every text a second time.
    return Fit(x, y, xTexts, yTexts);
}

QString GeneralTextOfTyped(const QString &typed, Extended value)
{
    const qsizetype n = typed.size();
    const qsizetype from = typed.startsWith(u'-') ? 1 : 0;
    const qsizetype comma = typed.indexOf(u',');
    const qsizetype end = comma < 0 ? n : comma;
    // Asks for a digit before the comma, no leading zero but a lone one, and after a comma at
    // least one digit and no closing zero. "0,5" and "100" pass; "007", "12," and "1,50" go to
    // FloatToStr.
    bool plain = end > from && (typed[from] != u'0' || end == from + 1) && (comma < 0 || (comma + 1 < n && typed.back() != u'0'));
    int significant = 0;
    for (qsizetype i = from; plain && i < n; ++i) {
        if (i == comma)
            continue;
        plain = typed[i].isDigit();
        // Zeros before the first other digit do not count and later ones do: "0,012" has two
        // significant digits, "1,05" three.
        if (typed[i] != u'0' || significant > 0)
            ++significant;
    }
    // A zero, which has no significant digit, more than 15 digits and magnitudes below 0,0001 are
    // left to FloatToStr as well, so "-0" is never handed back as typed.
    if (!plain || significant == 0 || significant > 15 || std::fabs(value) < 0.0001L)
        return FloatToStr(value);
    return typed;
}

QString CentreOfGravityText(const LinearRegression &fit)
{
    return QLatin1Char('(') + FloatToStr(fit.meanX) + QStringLiteral("; ") + FloatToStr(fit.meanY) + QLatin1Char(')');
}

QString LineEquation(const LinearRegression &fit)
{
    const QString a = FloatToStr(fit.a), b = FloatToStr(fit.b);
    // With no x term b opens the right-hand side and carries its own sign, as in "y = -3"; after
    // an x term the sign is written apart.
    if (a == QLatin1String("0"))
        return QStringLiteral("y = ") + b;
    QString line = QStringLiteral("y = ");
    if (a == QLatin1String("1"))
        line += QLatin1Char('x');
    else if (a == QLatin1String("-1"))
        line += QStringLiteral("-x");
    else
        line += a + QStringLiteral(" x");
    if (b != QLatin1String("0"))
        line += QLatin1Char(' ') + SignedTerm(fit.b);
    return line;
}

QStringList CorrelationInWords(Extended r)
{
    // Judged on r as the panel shows it, so the words never contradict the figure.
    const Extended shown = std::fabs(StrToFloat(FloatToStr(r)));
    if (shown == 0)
        return {QStringLiteral("Correlação linear nula (r = 0).")};
    // r cannot be zero here, as its shown value is not, so testing for positive is enough to name
    // the sign.
    const QString sign = r > 0 ? QStringLiteral("positiva") : QStringLiteral("negativa");
    QString band, bounds;
    // Tested from the top down, each band relying on those before it for its upper bound: r =
    // -0,65 fails 1 and 0,8, passes 0,5 and gives "negativa moderada".
    if (shown == 1)
        band = QStringLiteral("perfeita"), bounds = QStringLiteral("(|r| = 1).");
    else if (shown >= 0.8L)
        band = QStringLiteral("forte"), bounds = QStringLiteral("(0,8 ≤ |r| < 1).");
    else if (shown >= 0.5L)
        band = QStringLiteral("moderada"), bounds = QStringLiteral("(0,5 ≤ |r| < 0,8).");
    else
        band = QStringLiteral("fraca"), bounds = QStringLiteral("(0 < |r| < 0,5).");
    return {QStringLiteral("Correlação linear ") + sign + QLatin1Char(' ') + band, bounds};
}

QStringList RegressionLines(const LinearRegression &fit)
{
    // Short lines: the panel is narrow.
    return QStringList{QStringLiteral("----------------------------------------------------"),
                       QStringLiteral("CORRELAÇÃO E RETA DE REGRESSÃO:"),
                       QStringLiteral("n = ") + QString::number(fit.n),
                       QStringLiteral("x̄ = ") + FloatToStr(fit.meanX),
                       QStringLiteral("ȳ = ") + FloatToStr(fit.meanY),
                       QStringLiteral("Centro de gravidade (x̄; ȳ):"),
                       CentreOfGravityText(fit),
                       QStringLiteral("Desvios padrão (divisor n - 1):"),
                       QStringLiteral("sx = ") + FloatToStr(fit.sdX),
                       QStringLiteral("sy = ") + FloatToStr(fit.sdY),
                       QStringLiteral("r = ") + FloatToStr(fit.r),
                       QStringLiteral("r² = ") + FloatToStr(fit.r2),
                       QStringLiteral("Reta de regressão:"),
                       LineEquation(fit),
                       QStringLiteral("a = ") + FloatToStr(fit.a),
                       QStringLiteral("b = ") + FloatToStr(fit.b)}
        + CorrelationInWords(fit.r)
        + QStringList{QStringLiteral("Mínimos quadrados: a = r·sy/sx"), QStringLiteral("e b = ȳ - a·x̄.")};
}

Extended EstimateY(const LinearRegression &fit, const QString &x)
{
    Extended y = 0;
    // The typed digits are tried first; if there is no exact line, or it gives no estimate for
    // this x, the text is converted and the centred formula is used. Both ways end in the same
    // range check.
    if (fit.exact && fit.exact->estimate(x, y))
        return WithinDouble(y);
    return EstimateY(fit, StrToFloat(x));
}

Extended EstimateY(const LinearRegression &fit, Extended x)
{
    // Starts from the centre of gravity and not from b: at x = x̄ it gives ȳ, and with large x̄ it
    // avoids subtracting two large, nearly equal terms.
    return WithinDouble(Add(fit.meanY, Mul(fit.a, Sub(x, fit.meanX))));
}

// Strict comparisons: the smallest and largest observed x are not extrapolations.
bool Extrapolates(const LinearRegression &fit, Extended x) { return x < fit.minX || x > fit.maxX; }

QStringList EstimateLines(const LinearRegression &fit, Extended x, Extended y)
{
    QStringList lines{QStringLiteral("Estimativa pela reta de regressão:"), QStringLiteral("x = ") + FloatToStr(x),
                      QStringLiteral("ŷ = ") + FloatToStr(y)};
    if (Extrapolates(fit, x))
        lines << QStringLiteral("Atenção: x está fora de [") + FloatToStr(fit.minX) + QStringLiteral("; ")
                + FloatToStr(fit.maxX) + QStringLiteral("],")
              << QStringLiteral("o intervalo dos x observados:")
              << QStringLiteral("é uma extrapolação, pouco fiável.");
    // The empty line parts this estimate from whatever the panel shows next.
    lines << QString();
    return lines;
}

} // namespace numivo
