/*
 * Works out the estimate and the residual of each point of a fitted line and lays them out as
 * panel lines. ResidualsOf goes through the typed texts kept in the fit, asks the exact line for
 * both figures where the fit holds one, and else uses rounded arithmetic. It keeps the numbers and
 * their texts side by side, so ResidualLines only joins texts and must get the result made from
 * the same fit.
 */
#include "stats/Residuals.h"

#include "stats/ExactLine.h"

#include <algorithm>

namespace numivo {

Residuals ResidualsOf(const LinearRegression &fit)
{
    Residuals r;
    const qsizetype n = fit.xTexts.size();
    r.x.reserve(n), r.y.reserve(n), r.fitted.reserve(n), r.residual.reserve(n);
    const std::optional<ExactLine> &exact = fit.exact;
    for (qsizetype i = 0; i < n; ++i) {
        r.x << StrToFloat(fit.xTexts[i]);
        r.y << StrToFloat(fit.yTexts[i]);
        if (exact) {
            Extended fitted = 0, residual = 0;
            exact->point(int(i), fitted, residual);
            r.fitted << fitted;
            r.residual << residual;
        } else {
            r.fitted << EstimateY(fit, r.x.last());
            r.residual << Sub(r.y.last(), r.fitted.last());
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        r.shownX << GeneralTextOfTyped(fit.xTexts[i], r.x[i]);
        r.shownY << GeneralTextOfTyped(fit.yTexts[i], r.y[i]);
        r.shownFitted << FloatToStr(r.fitted[i]);
        r.shownResidual << FloatToStr(r.residual[i]);
    }
    // Squaring the rounded residuals would add their rounding errors to the sum, so that is done
    // only without an exact line.
    if (exact) {
        r.squares = exact->squaredResiduals();
    } else {
        for (Extended e : r.residual)
            r.squares = Add(r.squares, Mul(e, e));
    }
    // With no points minmax_element returns end iterators, which must not be dereferenced; both
    // extremes then stay 0.
    if (n > 0) {
        const auto [lo, hi] = std::minmax_element(r.residual.begin(), r.residual.end());
        r.smallest = *lo;
        r.largest = *hi;
    }
    return r;
}

QStringList ResidualLines(const LinearRegression &fit, const Residuals &r)
{
    QStringList lines{QStringLiteral("----------------------------------------------------"),
                      QStringLiteral("RESÍDUOS DA RETA DE REGRESSÃO:"), LineEquation(fit),
                      QStringLiteral("ŷᵢ = ȳ + a·(xᵢ - x̄); resíduo: yᵢ - ŷᵢ."),
                      QStringLiteral("xᵢ\tyᵢ\tŷᵢ\tyᵢ - ŷᵢ")};
    for (qsizetype i = 0; i < r.x.size(); ++i)
        lines << r.shownX[i] + u'\t' + r.shownY[i] + u'\t' + r.shownFitted[i] + u'\t' + r.shownResidual[i];
    lines << QStringLiteral("Soma dos quadrados dos resíduos:") << FloatToStr(r.squares);
    return lines;
}

} // namespace numivo
