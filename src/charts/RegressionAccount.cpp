#include "charts/RegressionAccount.h"
#include "charts/PointChartAccount.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace numivo {

QString SpokenLineEquation(const LinearRegression &fit)
{
    // As a textbook writes it, judged on the numbers as spoken.
    const QString a = SpokenNumber(fit.a), b = SpokenNumber(std::fabs(fit.b));
    if (a == QStringLiteral("0"))
        return QStringLiteral("y = ") + SpokenNumber(fit.b);
    QString line = QStringLiteral("y = ");
    if (a == QStringLiteral("1"))
        line += QLatin1Char('x');
    else if (a == QStringLiteral("-1"))
        line += QStringLiteral("-x");
    else
        line += a + QStringLiteral(" x");
    if (b != QStringLiteral("0"))
        line += (fit.b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + b;
    return line;
}

ChartAccount RegressionAccount(const QString &xTitle, const QString &yTitle, const QVector<Extended> &xs,
                               const QVector<Extended> &ys, const QStringList &shownX, const QStringList &shownY,
                               const LinearRegression &fit, const FittedAxes &axes, const QVector<QPoint> &line,
                               int width)
{
    ChartAccount account;
    const int n = int(xs.size());
    // In increasing order of x; equal x in the order of the rows.
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return xs[a] < xs[b]; });
    const auto [yLo, yHi] = std::minmax_element(ys.begin(), ys.end());

    // "Correlação linear positiva forte" within a sentence.
    QString words = CorrelationInWords(fit.r).value(0);
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    words = words.left(1).toLower() + words.mid(1);
    const QString centre = QStringLiteral("centro de gravidade em x ") + SpokenNumber(fit.meanX)
        + QStringLiteral(", y ") + SpokenNumber(fit.meanY);
    const auto range = [](const QString &axis, Extended low, Extended high) {
        const QString a = SpokenNumber(low), b = SpokenNumber(high);
        return a == b ? axis + QLatin1Char(' ') + a : axis + QStringLiteral(" de ") + a + QStringLiteral(" a ") + b;
    };
    account.description = QStringLiteral("Reta de regressão com x de ") + xTitle + QStringLiteral(" e y de ") + yTitle
        + QStringLiteral(": ") + CountOf(n, QStringLiteral("ponto"), QStringLiteral("pontos")) + QStringLiteral(", ")
        + range(QStringLiteral("x"), fit.minX, fit.maxX) + QStringLiteral(", ")
        + range(QStringLiteral("y"), *yLo, *yHi) + QStringLiteral("; reta ") + SpokenLineEquation(fit)
        + QStringLiteral(", r = ") + SpokenNumber(fit.r) + QStringLiteral(", ") + words + QStringLiteral("; ")
        + centre + QLatin1Char('.');

    account.toneLow = *yLo;
    account.toneHigh = *yHi;
    account.headings = {QStringLiteral("x"), QStringLiteral("y")};
    for (int i = 0; i < n; ++i) {
        const int row = order[i];
        const QPoint at = axes.pixel(xs[row], ys[row]);
        const QString spoken = QStringLiteral("Ponto %1 de %2: x ").arg(i + 1).arg(n)
            + SpokenNumber(xs[row], shownX[row]) + QStringLiteral(", y ") + SpokenNumber(ys[row], shownY[row]);
        account.elements.append({spoken, ys[row], PanAt(at.x(), width), QRect(at - QPoint(3, 3), QSize(7, 7))});
        account.rows.append({shownX[row], shownY[row]});
    }
    QRect drawn;
    for (const QPoint &p : line)
        drawn = drawn.united(QRect(p, QSize(1, 1)));
    account.elements.append({QStringLiteral("Reta de regressão: ") + SpokenLineEquation(fit) + QStringLiteral(", r = ")
                                 + SpokenNumber(fit.r),
                             std::nullopt, std::nullopt, drawn});
    account.elements.append({centre.left(1).toUpper() + centre.mid(1), std::nullopt, std::nullopt,
                             QRect(axes.pixel(fit.meanX, fit.meanY) - QPoint(4, 4), QSize(9, 9))});
    return account;
}

} // namespace numivo
