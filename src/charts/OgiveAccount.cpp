/*
 * Puts the cumulative polygon into words, tones and table rows. The limits and quartiles are first
 * turned into texts used by both the summary and the elements; the elements then run through the
 * limits from left to right and end with the three quartiles. Positions come from the
 * OgiveGeometry passed in, which must be the one the picture was drawn with, or the areas would
 * miss the marks.
 */
#include "charts/OgiveAccount.h"
#include "stats/FrequencyTable.h"

namespace numivo {

ChartAccount OgiveAccount(const QString &subject, const GroupedTable &table, const OgiveGeometry &at, int width)
{
    ChartAccount account;
    const int k = table.classCount();
    QVector<Extended> values;
    QStringList written;
    for (int i = 0; i <= k; ++i) {
        values << table.limitValue(i);
        written << table.limitText(i);
    }
    // The list is indexed by limit number up to k below, so it has to keep one text for each
    // limit, in order.
    const QStringList limits = SpokenApart(values, written);
    const std::pair<QString, const ClassQuartile *> quartiles[] = {
        {QStringLiteral("Q1"), &table.q1}, {QStringLiteral("mediana"), &table.median}, {QStringLiteral("Q3"), &table.q3}};
    QStringList read;
    for (const auto &[name, q] : quartiles)
        read << name + QLatin1Char(' ') + SpokenNumber(FractionValue(q->numerator, q->denominator, table.exponent));
    account.description = OgiveName + QStringLiteral(" de ") + subject + QStringLiteral(": ")
        + CountOf(table.total, QStringLiteral("valor"), QStringLiteral("valores")) + QStringLiteral(" em ")
        + CountOf(k, QStringLiteral("classe"), QStringLiteral("classes")) + QStringLiteral(" de amplitude ")
        + SpokenNumber(FractionValue(table.width, 1, table.exponent)) + QStringLiteral(", de ") + limits.first()
        + QStringLiteral(" a ") + limits.last() + QStringLiteral("; ") + SpokenList(read) + QLatin1Char('.');

    account.toneLow = 0;
    account.toneHigh = 100;
    account.headings = {QStringLiteral("Limite"), QStringLiteral("Frequência acumulada"),
                        QStringLiteral("Frequência acumulada relativa (%)")};
    for (int i = 0; i <= k; ++i) {
        // The first limit has no class below it and starts at 0; limit i takes the classes up to i
        // - 1.
        const qint64 cumulative = i == 0 ? 0 : table.cumulative(i - 1);
        const qint64 tenths = RoundedTenths(cumulative, table.total, 100);
        // Speech, tone and table row all come from the same rounded tenths: 429 becomes 42.9.
        const Extended percent = Extended(tenths) / 10;
        // There is one more limit than classes, so 4 classes are counted from 1 to 5.
        const QString spoken = QStringLiteral("Limite %1 de %2, ").arg(i + 1).arg(k + 1) + limits[i]
            + QStringLiteral(": frequência acumulada ") + QString::number(cumulative) + QStringLiteral(", ")
            + SpokenPercent(percent);
        const int x = at.limitX(table, i), y = at.percentY(table, i);
        // The area is the 3 by 3 pixel dot that OgivePicture draws on the limit.
        account.elements.append({spoken, percent, PanAt(x, width), QRect(x - 1, y - 1, 3, 3)});
        account.rows.append({written[i], QString::number(cumulative), TenthsText(tenths)});
    }
    // Quartiles add elements but no table rows, so elements and rows match by index only up to
    // limit k. `read` follows the order of `quartiles`, which lets q index both.
    for (int q = 0; q < 3; ++q) {
        const ClassQuartile &quartile = *quartiles[q].second;
        const int level = 25 * quartile.quarter, x = at.quartileX(table, quartile);
        const QString spoken = read[q] + QStringLiteral(", onde o polígono chega a ") + QString::number(level)
            + QStringLiteral(" %, na classe ") + table.classText(quartile.index);
        // The area is the one-pixel-wide drop from the polygon to just above the base line: with
        // base 138, level 25 covers y 113 to 137, as QRect includes both corners.
        account.elements.append({spoken, Extended(level), PanAt(x, width),
                                 QRect(QPoint(x, at.base - level), QPoint(x, at.base - 1))});
    }
    return account;
}

} // namespace numivo
