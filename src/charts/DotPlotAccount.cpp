/*
 * Puts a laid-out dot plot into words and tones: one sentence for the whole, then for each stack a
 * spoken line, a tone, a stereo place, a rectangle on the picture and a table row. Columns and dot
 * counts come from the layout, so it must have been made for this same distribution and width.
 */
#include "charts/DotPlotAccount.h"
#include <algorithm>

namespace numivo {

namespace {

QString Valores(qint64 count) { return CountOf(count, QStringLiteral("valor"), QStringLiteral("valores")); }

} // namespace

ChartAccount DotPlotAccount(const QString &subject, const Distribution &distribution, const DotLayout &layout,
                            int width)
{
    ChartAccount account;
    const int stacks = int(distribution.rows.size());
    QVector<Extended> values;
    QStringList written;
    qint64 top = 0;
    for (const Tally &row : distribution.rows) {
        values << row.value;
        written << row.label;
        top = std::max(top, row.count);
    }
    const QStringList said = SpokenApart(values, written);
    QStringList tallest;
    for (int i = 0; i < stacks; ++i)
        if (distribution.rows[i].count == top)
            tallest << said[i];
    QString most;
    // The order of the cases matters: a single stack would also match the next two, and two equal
    // stacks must count as all before they could be listed. Up to three tallest stacks are named,
    // more are only counted.
    if (stacks == 1)
        most = QStringLiteral("todos iguais");
    else if (tallest.size() == 1)
        most = QStringLiteral("a pilha mais alta é a de ") + tallest[0] + QStringLiteral(", com ") + Valores(top);
    else if (tallest.size() == stacks)
        most = QStringLiteral("todas as pilhas têm ") + Valores(top);
    else if (tallest.size() <= 3)
        most = QStringLiteral("as pilhas mais altas são as de ") + SpokenList(tallest) + QStringLiteral(", com ")
            + Valores(top) + QStringLiteral(" cada");
    else
        most = QStringLiteral("%1 pilhas têm o máximo de ").arg(tallest.size()) + Valores(top);
    account.description = DotPlotTitle + QStringLiteral(" de ") + subject + QStringLiteral(": ")
        + Valores(distribution.total) + QStringLiteral(", de ") + said.first() + QStringLiteral(" a ") + said.last()
        + QStringLiteral(", em ") + CountOf(stacks, QStringLiteral("pilha"), QStringLiteral("pilhas"))
        + QStringLiteral("; ") + most
        + (layout.perDot > 1 ? QStringLiteral("; cada ponto representa ") + Valores(layout.perDot) : QString())
        + QLatin1Char('.');

    // Pitch is measured from 0 rather than from the smallest count, so counts of 9 and 10 sound
    // close together instead of two octaves apart.
    account.toneLow = 0;
    account.toneHigh = top;
    account.headings = {QStringLiteral("Valor"), QStringLiteral("Frequência")};
    for (int i = 0; i < stacks; ++i) {
        const Tally &row = distribution.rows[i];
        const QString spoken = QStringLiteral("Pilha %1 de %2, ").arg(i + 1).arg(stacks) + said[i]
            + QStringLiteral(": ") + Valores(row.count);
        const int x = layout.xs[i], r = layout.diameter / 2;
        // Top row of the stack's highest dot: 3 dots of 7 pixels give 132 - 2 * 8 - 7 = 109. The
        // rectangle below includes both corners, so it ends at row 131, one above the exclusive
        // bottom. A count of 0 would have no highest dot, so such rows must be gone already.
        const int highest = layout.bottom(layout.dots(row.count) - 1) - layout.diameter;
        account.elements.append({spoken, Extended(row.count), PanAt(x, width),
                                 QRect(QPoint(x - r, highest), QPoint(x + r, layout.bottom(0) - 1))});
        account.rows.append({row.label, QString::number(row.count)});
    }
    return account;
}

} // namespace numivo
