/*
 * Puts the pie into words: one sentence about the whole chart, then for each sector a spoken text,
 * a tone value, its legend rectangle and a table row. The largest count is found first, because
 * both the sentence and the top of the tone range need it.
 */
#include "charts/PieChartAccount.h"
#include <algorithm>

namespace numivo {

namespace {

QString Valores(qint64 count) { return CountOf(count, QStringLiteral("valor"), QStringLiteral("valores")); }
// Tenths become a percentage in floating point, since an integer division would lose the decimal:
// 333 gives 33.3.
QString Percent(qint64 tenths) { return SpokenPercent(Extended(tenths) / 10); }

} // namespace

ChartAccount PieChartAccount(const Distribution &distribution, const QVector<FrequencyRow> &rows,
                             const QVector<QRect> &legend)
{
    ChartAccount account;
    const int count = int(rows.size());
    QString subject = distribution.columns.value(0);
    // A second column means that the data came as values with their frequencies, and it is named
    // as the source of the counts.
    if (distribution.columns.size() > 1)
        subject += QStringLiteral(" (frequências em ") + distribution.columns[1] + QLatin1Char(')');
    qint64 top = 0;
    for (const FrequencyRow &row : rows)
        top = std::max(top, row.ni);
    // A second pass gathers each row that ties for the top: counts 3, 3, 1 give two labels.
    QStringList largest;
    qint64 largestTenths = 0;
    for (const FrequencyRow &row : rows)
        if (row.ni == top) {
            largest << row.label;
            largestTenths = row.fiTenths;
        }
    QString most;
    // The single case must come first: with only one sector, largest.size() also equals count, and
    // the sentence for all sectors would be chosen.
    if (largest.size() == 1)
        most = QStringLiteral("o maior setor é ") + largest[0] + QStringLiteral(", com ") + Valores(top)
            + QStringLiteral(", ") + Percent(largestTenths);
    else if (largest.size() == count)
        most = QStringLiteral("todos os setores têm ") + Valores(top) + QStringLiteral(", ") + Percent(largestTenths);
    else
        most = QStringLiteral("os maiores setores são ") + SpokenList(largest) + QStringLiteral(", com ")
            + Valores(top) + QStringLiteral(" cada, ") + Percent(largestTenths);
    account.description = QStringLiteral("Gráfico circular de ") + subject + QStringLiteral(": ")
        + Valores(distribution.total) + QStringLiteral(" em ")
        + CountOf(count, QStringLiteral("setor"), QStringLiteral("setores")) + QStringLiteral("; ") + most
        + QLatin1Char('.');

    // The tone range starts at 0, not at the smallest count.
    account.toneLow = 0;
    account.toneHigh = top;
    account.headings = {QStringLiteral("Categoria"), QStringLiteral("ni"), QStringLiteral("fi (%)"),
                        QStringLiteral("ângulo (°)")};
    for (int i = 0; i < count; ++i) {
        const FrequencyRow &row = rows[i];
        const QString spoken = QStringLiteral("Setor %1 de %2: ").arg(i + 1).arg(count) + row.label
            + QStringLiteral(", ") + Valores(row.ni) + QStringLiteral(", ") + Percent(row.fiTenths);
        // rows and legend are matched by index; value(i) gives a null rectangle where the legend
        // has no entry. The count sets the tone, and no pan is given.
        account.elements.append({spoken, Extended(row.ni), std::nullopt, legend.value(i)});
        account.rows.append({row.label, QString::number(row.ni), TenthsText(row.fiTenths),
                             TenthsText(RoundedTenths(row.ni, distribution.total, 360))});
    }
    return account;
}

} // namespace numivo
