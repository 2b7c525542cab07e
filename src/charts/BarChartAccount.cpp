/*
 * Builds the sentence, tone range, spoken elements and table rows that describe a drawn bar chart.
 * One pass sums the frequencies and finds the largest; the values are then written out and made
 * speakable, in lists that run parallel to the bars and feed everything that follows. At least one
 * bar is needed, because the sentence reads the first and last spoken values.
 */
#include "charts/BarChartAccount.h"
#include "stats/FrequencyTable.h"
#include <algorithm>

namespace numivo {

namespace {

QString Valores(long long count) { return CountOf(count, QStringLiteral("valor"), QStringLiteral("valores")); }

// Which bars stand tallest, in words.
QString TallestPhrase(const std::vector<AccountedBar> &bars, const QStringList &said, long long top)
{
    QStringList tallest;
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i].frequency == top)
            tallest << said[qsizetype(i)];
    // Tested first: when all frequencies are 0 every bar ties for the top, and the later phrases
    // would announce a tallest bar or a shared count.
    if (top == 0)
        return QStringLiteral("todas as barras têm frequência 0");
    if (tallest.size() == 1)
        return QStringLiteral("a barra mais alta é ") + tallest[0] + QStringLiteral(", com ") + Valores(top);
    // Checked before the short list, so two equal bars out of two are told as all of them rather
    // than listed.
    if (tallest.size() == qsizetype(bars.size()))
        return QStringLiteral("todas as barras têm ") + Valores(top);
    if (tallest.size() <= 3)
        return QStringLiteral("as barras mais altas são ") + SpokenList(tallest) + QStringLiteral(", com ")
            + Valores(top) + QStringLiteral(" cada");
    return QStringLiteral("as %1 barras mais altas têm ").arg(tallest.size()) + Valores(top)
        + QStringLiteral(" cada");
}

} // namespace

ChartAccount BarChartAccount(const QString &subject, const std::vector<AccountedBar> &bars)
{
    ChartAccount account;
    long long n = 0, top = 0;
    for (const AccountedBar &bar : bars) {
        n += bar.frequency;
        top = std::max(top, bar.frequency);
    }
    const int count = int(bars.size());
    // Rounded for speech, unless two bars would then sound alike.
    QVector<Extended> values;
    QStringList written;
    for (const AccountedBar &bar : bars)
        values << bar.value, written << FloatToStr(bar.value);
    const QStringList said = SpokenApart(values, written);
    QString sentence = QStringLiteral("Gráfico de barras de ") + subject + QStringLiteral(": ") + Valores(n);
    if (count == 1)
        sentence += QStringLiteral(", numa só barra, ") + said[0];
    else
        sentence += QStringLiteral(" em %1 barras, de ").arg(count) + said.first()
            + QStringLiteral(" a ") + said.last() + QStringLiteral("; ") + TallestPhrase(bars, said, top);
    account.description = sentence + QLatin1Char('.');

    account.toneLow = 0;
    account.toneHigh = top;
    account.headings = {QStringLiteral("Valor"), QStringLiteral("Frequência"),
                        QStringLiteral("Frequência relativa (%)")};
    for (int i = 0; i < count; ++i) {
        const AccountedBar &bar = bars[i];
        QString spoken = QStringLiteral("Barra %1 de %2: ").arg(i + 1).arg(count) + said[i]
            + QStringLiteral(", frequência ") + QString::number(bar.frequency);
        // With all frequencies 0 there is no total to divide by, so the speech leaves the share
        // out while the table shows 0,0. A frequency of 3 in a total of 12 gives 3 * 100 / 12 =
        // 25.
        if (n > 0)
            spoken += QStringLiteral(", ") + SpokenPercent(Extended(bar.frequency) * 100 / Extended(n));
        account.elements.append({spoken, Extended(bar.frequency), std::nullopt, bar.area});
        account.rows.append({written[i], QString::number(bar.frequency),
                             n > 0 ? TenthsText(RoundedTenths(bar.frequency, n, 100)) : QStringLiteral("0,0")});
    }
    return account;
}

} // namespace numivo
