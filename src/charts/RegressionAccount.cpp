/*
 * Describes a regression chart: a summary sentence with ranges, equation, correlation and centre
 * of gravity, then one element per point, one for the line and one for the centre. Points are
 * visited through a sorted list of row numbers, so values and their shown texts stay matched by
 * row. The numbers are rounded for speech first, and the wording is chosen from the rounded texts.
 */
#include "charts/RegressionAccount.h"
#include "charts/PointChartAccount.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace numivo {

// A slope that is spoken as 0 leaves only the constant, with its own sign. Otherwise b is spoken
// without its sign, which becomes the operator: a = 1 and b = -2 give "y = x - 2", a = 2 and b = 0
// give "y = 2 x".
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
    // Row numbers are sorted instead of values, because xs, ys, shownX and shownY are all indexed
    // by row: x values 5, 2, 2 give the order 1, 2, 0.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return xs[a] < xs[b]; });
    // These point into ys, which must not be empty; both are dereferenced below.
    const auto [yLo, yHi] = std::minmax_element(ys.begin(), ys.end());

    // "Correlação linear positiva forte" within a sentence.
    QString words = CorrelationInWords(fit.r).value(0);
    // The words go on within a longer sentence, so the full stop and the capital are removed.
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    words = words.left(1).toLower() + words.mid(1);
    // Each column and its mean rounded for speech, unless two different
    // values would then sound alike (10000000,1 and 10000000,2).
    const auto apart = [](const QVector<Extended> &values, const QStringList &shown, Extended mean) {
        // Works on copies with the mean appended, so the mean's text is at index n, after those of
        // the n rows.
        return SpokenApart(QVector<Extended>(values) << mean, QStringList(shown) << FloatToStr(mean));
    };
    const QStringList saidX = apart(xs, shownX, fit.meanX), saidY = apart(ys, shownY, fit.meanY);
    const auto [xLo, xHi] = std::minmax_element(xs.begin(), xs.end());
    const QString centre = QStringLiteral("centro de gravidade em x ") + saidX[n] + QStringLiteral(", y ") + saidY[n];
    const auto range = [](const QString &axis, const QString &a, const QString &b) {
        return a == b ? axis + QLatin1Char(' ') + a : axis + QStringLiteral(" de ") + a + QStringLiteral(" a ") + b;
    };
    // Subtracting begin() turns each iterator into the index of its spoken text.
    account.description = QStringLiteral("Reta de regressão com x de ") + xTitle + QStringLiteral(" e y de ") + yTitle
        + QStringLiteral(": ") + CountOf(n, QStringLiteral("ponto"), QStringLiteral("pontos")) + QStringLiteral(", ")
        + range(QStringLiteral("x"), saidX[xLo - xs.begin()], saidX[xHi - xs.begin()]) + QStringLiteral(", ")
        + range(QStringLiteral("y"), saidY[yLo - ys.begin()], saidY[yHi - ys.begin()]) + QStringLiteral("; reta ")
        + SpokenLineEquation(fit)
        + QStringLiteral(", r = ") + SpokenNumber(fit.r) + QStringLiteral(", ") + words + QStringLiteral("; ")
        + centre + QLatin1Char('.');

    account.toneLow = *yLo;
    account.toneHigh = *yHi;
    account.headings = {QStringLiteral("x"), QStringLiteral("y")};
    for (int i = 0; i < n; ++i) {
        const int row = order[i];
        // The same axes place the points here and the centre below.
        const QPoint at = axes.pixel(xs[row], ys[row]);
        const QString spoken = QStringLiteral("Ponto %1 de %2: x ").arg(i + 1).arg(n)
            + saidX[row] + QStringLiteral(", y ") + saidY[row];
        account.elements.append({spoken, ys[row], PanAt(at.x(), width), QRect(at - QPoint(3, 3), QSize(7, 7))});
        account.rows.append({shownX[row], shownY[row]});
    }
    // The union of one-pixel squares is the line's bounding box: (10, 20) and (110, 70) cover
    // columns 10 to 110 and rows 20 to 70. A null rectangle adds nothing to a union, so the first
    // point sets the start, and without points the area stays null.
    QRect drawn;
    for (const QPoint &p : line)
        drawn = drawn.united(QRect(p, QSize(1, 1)));
    // The line and the centre have neither tone nor pan, and no table row: elements ends up with
    // two entries more than rows.
    account.elements.append({QStringLiteral("Reta de regressão: ") + SpokenLineEquation(fit) + QStringLiteral(", r = ")
                                 + SpokenNumber(fit.r),
                             std::nullopt, std::nullopt, drawn});
    account.elements.append({centre.left(1).toUpper() + centre.mid(1), std::nullopt, std::nullopt,
                             QRect(axes.pixel(fit.meanX, fit.meanY) - QPoint(4, 4), QSize(9, 9))});
    return account;
}

} // namespace numivo
