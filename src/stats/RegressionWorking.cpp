/*
 * Writes out the working behind a fitted line: a table parted by tabs with one row for each point
 * and a row of sums, then the equations that lead from those sums to a and b. The deviations are
 * found again from the texts in the same way as for the fit, while the means, a and b are quoted
 * from it. The texts therefore have to be the ones that were fitted.
 */
#include "stats/RegressionWorking.h"
#include "stats/PanelText.h"

namespace numivo {

namespace {

// A factor of a product, in brackets when negative: "2,5", "(-1,9)".
QString Factor(Extended value)
{
    const QString text = FloatToStr(value);
    return value < 0 ? u'(' + text + u')' : text;
}

// What goes past the panel's width continues on lines indented by three blanks.
QStringList Equation(const QString &text) { return PanelWrapped(text, QStringLiteral("   ")); }

} // namespace

QStringList RegressionWorkingLines(const QStringList &xs, const QStringList &ys, const LinearRegression &fit)
{
    // Both columns must be of equal length and in the same row order, because one index runs
    // through the texts and both sets of deviations.
    const QVector<Extended> u = DeviationsFromMean(xs), v = DeviationsFromMean(ys);
    QStringList lines{QStringLiteral("Cálculos: reta dos mínimos quadrados"),
                      QStringList{QStringLiteral("xi"), QStringLiteral("yi"), QStringLiteral("xi - x̄"),
                                  QStringLiteral("yi - ȳ"), QStringLiteral("(xi - x̄)(yi - ȳ)"),
                                  QStringLiteral("(xi - x̄)²"), QStringLiteral("(yi - ȳ)²")}
                          .join(u'\t')};
    // Taken at full size, without the scaling the fit uses, because these sums are themselves
    // shown.
    Extended sumX = 0, sumY = 0, sxy = 0, sxx = 0, syy = 0;
    for (qsizetype i = 0; i < u.size(); ++i) {
        const Extended product = Mul(u[i], v[i]), xx = Mul(u[i], u[i]), yy = Mul(v[i], v[i]);
        sumX = Add(sumX, StrToFloat(xs[i]));
        sumY = Add(sumY, StrToFloat(ys[i]));
        sxy = Add(sxy, product);
        sxx = Add(sxx, xx);
        syy = Add(syy, yy);
        // Seven cells in the order of the heading; the row of sums keeps the same seven by leaving
        // its second cell empty.
        lines << QStringList{FloatToStr(StrToFloat(xs[i])), FloatToStr(StrToFloat(ys[i])), FloatToStr(u[i]),
                             FloatToStr(v[i]), FloatToStr(product), FloatToStr(xx), FloatToStr(yy)}
                     .join(u'\t');
    }
    // The deviations from a mean always add up to 0 exactly.
    lines << QStringList{QStringLiteral("Σ"), QString(), QStringLiteral("0"), QStringLiteral("0"), FloatToStr(sxy),
                         FloatToStr(sxx), FloatToStr(syy)}
                 .join(u'\t');
    const QString n = QString::number(fit.n);
    lines << Equation(QStringLiteral("x̄ = Σ xi / n = %1 / %2 = %3").arg(FloatToStr(sumX), n, FloatToStr(fit.meanX)));
    lines << Equation(QStringLiteral("ȳ = Σ yi / n = %1 / %2 = %3").arg(FloatToStr(sumY), n, FloatToStr(fit.meanY)));
    lines << Equation(QStringLiteral("Sxy = Σ (xi - x̄)(yi - ȳ) = ") + FloatToStr(sxy));
    lines << Equation(QStringLiteral("Sxx = Σ (xi - x̄)² = ") + FloatToStr(sxx));
    lines << Equation(QStringLiteral("a = Sxy / Sxx = %1 / %2 = %3").arg(FloatToStr(sxy), FloatToStr(sxx), FloatToStr(fit.a)));
    // Brackets keep a negative factor apart from the minus before it: ȳ = 3, a = -2 and x̄ = 4
    // read "3 - (-2) × 4 = 11".
    lines << Equation(QStringLiteral("b = ȳ - a·x̄ = %1 - %2 × %3 = %4")
                          .arg(FloatToStr(fit.meanY), Factor(fit.a), Factor(fit.meanX), FloatToStr(fit.b)));
    return lines;
}

} // namespace numivo
