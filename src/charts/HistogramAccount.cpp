/*
 * Builds the spoken and tabular account of a histogram from its finished classes. The limits are
 * turned into text first, since both the summary sentence and the elements read them through
 * span(); the totals and the fullest classes follow, then one element and one table row per class.
 * The classes must be in ascending order, each starting where the one before ends, and there must
 * be at least one, because the last one's upper limit is read unconditionally.
 */
#include "charts/HistogramAccount.h"
#include <algorithm>

namespace numivo {

namespace {

QString Valores(long long count) { return CountOf(count, QStringLiteral("valor"), QStringLiteral("valores")); }

} // namespace

ChartAccount HistogramAccount(const QString &subject, Extended width, const std::vector<AccountedClass> &classes)
{
    ChartAccount account;
    const int k = int(classes.size());
    // Limits rounded for speech, unless rounding makes two of them one.
    QStringList limits;
    for (const AccountedClass &c : classes)
        limits << SpokenNumber(c.lower);
    limits << SpokenNumber(classes.back().upper);
    // removeDuplicates both tests and shortens the list. Class c reads limits[c] and limits[c +
    // 1], so k classes need exactly k + 1 entries; after a removal the whole list is rebuilt with
    // FloatToStr.
    if (limits.removeDuplicates() > 0) {
        limits.clear();
        for (const AccountedClass &c : classes)
            limits << FloatToStr(c.lower);
        limits << FloatToStr(classes.back().upper);
    }
    const auto span = [&](int c) { return QStringLiteral("de ") + limits[c] + QStringLiteral(" a ") + limits[c + 1]; };

    long long n = 0, top = 0;
    for (const AccountedClass &c : classes) {
        n += c.frequency;
        top = std::max(top, c.frequency);
    }
    QStringList fullest;
    for (int c = 0; c < k; ++c)
        if (classes[c].frequency == top)
            fullest << span(c);
    // The order of the cases matters: a top of 0 would otherwise count as a tie of all classes,
    // and a single class, where fullest.size() is both 1 and k, takes the singular wording. Up to
    // three tied classes are named; from four on, only their number is given.
    QString most;
    if (top == 0)
        most = QStringLiteral("todas as classes têm frequência 0");
    else if (fullest.size() == 1)
        most = QStringLiteral("a classe com mais valores é a ") + fullest[0] + QStringLiteral(", com ") + Valores(top);
    else if (fullest.size() == k)
        most = QStringLiteral("todas as classes têm ") + Valores(top);
    else if (fullest.size() <= 3)
        most = QStringLiteral("as classes com mais valores são as ") + SpokenList(fullest) + QStringLiteral(", com ")
            + Valores(top) + QStringLiteral(" cada");
    else
        most = QStringLiteral("%1 classes têm o máximo de ").arg(fullest.size()) + Valores(top);
    account.description = QStringLiteral("Histograma de ") + subject + QStringLiteral(": ") + Valores(n)
        + QStringLiteral(" em ") + CountOf(k, QStringLiteral("classe"), QStringLiteral("classes"))
        + QStringLiteral(" de amplitude ") + SpokenNumber(width) + QStringLiteral(", de ") + limits.first()
        + QStringLiteral(" a ") + limits.last() + QStringLiteral("; ") + most + QLatin1Char('.');

    account.toneLow = 0;
    // The tone range ends at the fullest class, matching the raw frequency each element carries
    // below, not its percentage.
    account.toneHigh = top;
    account.headings = {QStringLiteral("Classe"), QStringLiteral("Frequência"),
                        QStringLiteral("Frequência relativa (%)")};
    for (int c = 0; c < k; ++c) {
        const AccountedClass &cls = classes[c];
        const QString spoken = QStringLiteral("Classe %1 de %2, ").arg(c + 1).arg(k) + span(c)
            + QStringLiteral(": frequência ") + QString::number(cls.frequency) + QStringLiteral(", ")
            + SpokenPercent(cls.percent);
        account.elements.append({spoken, Extended(cls.frequency), std::nullopt, cls.area});
        // The table row writes the limits with FloatToStr, so it can show more digits than the
        // spoken text of the same class.
        account.rows.append({QStringLiteral("[") + FloatToStr(cls.lower) + QStringLiteral("; ") + FloatToStr(cls.upper)
                                 + QStringLiteral("["),
                             QString::number(cls.frequency), FloatToStr(cls.percent)});
    }
    return account;
}

} // namespace numivo
