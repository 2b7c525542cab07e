#include "charts/ResidualAccount.h"

#include "charts/RegressionAccount.h"

#include <algorithm>
#include <numeric>

namespace numivo {

ChartAccount ResidualAccount(const QString &xTitle, const QString &yTitle, const Residuals &r,
                             const LinearRegression &fit, const FittedAxes &axes, const QVector<QPoint> &zeroLine,
                             int width)
{
    ChartAccount account;
    const int n = int(r.x.size());
    // In increasing order of x; equal x in the order of the rows.
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return r.x[a] < r.x[b]; });

    // Rounded for speech, unless two different values of a column would then
    // sound alike (10000000,1 and 10000000,2).
    const QStringList saidX = SpokenApart(r.x, r.shownX), saidY = SpokenApart(r.y, r.shownY),
                      saidResidual = SpokenApart(r.residual, r.shownResidual);
    const auto at = [](const QVector<Extended> &values, const QStringList &said, Extended value) {
        return said.value(values.indexOf(value));
    };
    account.description = QStringLiteral("Resíduos da reta de regressão de ") + yTitle + QStringLiteral(" face a ")
        + xTitle + QStringLiteral(": ") + CountOf(n, QStringLiteral("ponto"), QStringLiteral("pontos"))
        + QStringLiteral(", x de ") + at(r.x, saidX, fit.minX) + QStringLiteral(" a ") + at(r.x, saidX, fit.maxX)
        + QStringLiteral(", resíduos de ") + at(r.residual, saidResidual, r.smallest) + QStringLiteral(" a ")
        + at(r.residual, saidResidual, r.largest) + QStringLiteral("; reta ") + SpokenLineEquation(fit)
        + QStringLiteral("; soma dos quadrados dos resíduos ") + SpokenNumber(r.squares) + QLatin1Char('.');
    // Zero sounds in the middle of the pitches when the residuals lie both sides.
    account.toneLow = std::min<Extended>(0, r.smallest);
    account.toneHigh = std::max<Extended>(0, r.largest);
    account.headings = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("ŷ"), QStringLiteral("y - ŷ")};
    for (int i = 0; i < n; ++i) {
        const int row = order[i];
        const QPoint at = axes.pixel(r.x[row], r.residual[row]);
        // ŷ is in the table: each point says what its place shows.
        const QString spoken = QStringLiteral("Ponto %1 de %2: x ").arg(i + 1).arg(n) + saidX[row]
            + QStringLiteral(", y ") + saidY[row] + QStringLiteral(", resíduo ") + saidResidual[row];
        account.elements.append({spoken, r.residual[row], PanAt(at.x(), width), QRect(at - QPoint(3, 3), QSize(7, 7))});
        account.rows.append({r.shownX[row], r.shownY[row], r.shownFitted[row], r.shownResidual[row]});
    }
    QRect drawn;
    for (const QPoint &p : zeroLine)
        drawn = drawn.united(QRect(p, QSize(1, 1)));
    account.elements.append({QStringLiteral("Linha do zero: a reta de regressão"), std::nullopt, std::nullopt, drawn});
    return account;
}

} // namespace numivo
