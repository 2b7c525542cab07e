/*
 * Turns the boxes' numbers, plus the pixel positions where they were drawn, into a ChartAccount: a
 * spoken description, a table and a list of elements with sound and place. One fixed order ties it
 * together: the five marks, then for a fenced box the two whisker ends, then the outliers, below
 * before above. Spoken() writes the numbers in that order, and BoxPlotAccount() picks them out by
 * index, first for the sentence and then for the elements.
 */
#include "charts/BoxPlotAccount.h"
#include "charts/BoxPlot.h"

namespace numivo {

namespace {

const QString MarkNames[5] = {QStringLiteral("mínimo"), QStringLiteral("Q1"), QStringLiteral("mediana"),
                              QStringLiteral("Q3"), QStringLiteral("máximo")};

// `i` must be 0 to 4, as nothing checks it; the order must match MarkNames and
// AccountedBox::marks, which are read with the same index.
Extended Mark(const FiveNumbers &box, int i)
{
    const Extended values[5] = {box.min, box.q1, box.median, box.q3, box.max};
    return values[i];
}

// A box's numbers as they are said, in the order of Spoken(): its five marks,
// then, with the fences, the whiskers' ends and each datum beyond them.
QVector<Extended> SpokenValues(const FiveNumbers &box)
{
    QVector<Extended> values;
    for (int i = 0; i < 5; ++i)
        values << Mark(box, i);
    if (box.fenced) {
        // These land at indexes 5 and 6, so the outliers start at 7; BoxPlotAccount() relies on
        // those positions.
        values << box.fences.lowWhisker << box.fences.highWhisker;
        for (const Tally &t : box.fences.below + box.fences.above)
            values << t.value;
    }
    return values;
}

// Rounded for speech, unless two different numbers of the box would then
// sound alike (Q1 12,35 and the median 12,4).
QStringList Spoken(const FiveNumbers &box)
{
    const QVector<Extended> values = SpokenValues(box);
    QStringList written;
    for (const Extended value : values)
        written << FloatToStr(value);
    // The exact values go along with their texts, so that texts that coincide can be told from
    // numbers that are really equal.
    return SpokenApart(values, written);
}

} // namespace

ChartAccount BoxPlotAccount(const QVector<FiveNumbers> &boxes, const QVector<AccountedBox> &drawn, Extended low,
                            Extended high, int width)
{
    ChartAccount account;
    QStringList titles, summaries;
    for (const FiveNumbers &box : boxes) {
        titles << box.title;
        const QStringList said = Spoken(box);
        QStringList marks;
        for (int i = 0; i < 5; ++i)
            marks << MarkNames[i] + QLatin1Char(' ') + said[i];
        QString summary = marks.join(QStringLiteral(", "));
        if (box.fenced) {
            // Skips five marks and two whisker ends: with nine texts said, the two left are
            // outliers; with seven, the list is empty.
            const QStringList beyond = said.mid(7);
            summary += QStringLiteral("; bigodes de ") + said[5] + QStringLiteral(" a ") + said[6]
                + (beyond.isEmpty() ? QStringLiteral(", sem valores atípicos")
                                    : QStringLiteral(", ") + CountOf(beyond.size(), QStringLiteral("valor atípico"),
                                                                      QStringLiteral("valores atípicos"))
                                          + QStringLiteral(": ") + SpokenList(beyond));
        }
        summaries << summary;
    }
    QString &d = account.description;
    d = BoxPlotName + QStringLiteral(" de ") + SpokenList(titles);
    if (boxes.size() == 1) {
        d += QStringLiteral(": ") + summaries[0] + QLatin1Char('.');
    } else {
        d += QStringLiteral(", na mesma escala.");
        for (int b = 0; b < boxes.size(); ++b)
            d += QLatin1Char(' ') + boxes[b].title + QStringLiteral(": ") + summaries[b] + QLatin1Char('.');
    }

    account.toneLow = low;
    account.toneHigh = high;
    account.headings = QStringList{QStringLiteral("Coluna")} + QStringList(std::begin(MarkNames), std::end(MarkNames));
    for (int b = 0; b < boxes.size(); ++b) {
        const FiveNumbers &box = boxes[b];
        // value() gives a default AccountedBox, all zeros, when `drawn` is shorter than `boxes`.
        const AccountedBox &at = drawn.value(b);
        const QStringList said = Spoken(box);
        QStringList row{box.title};
        for (int i = 0; i < 5; ++i) {
            const Extended value = Mark(box, i);
            const QString spoken = QStringLiteral("Caixa de ") + box.title + QStringLiteral(": ") + MarkNames[i]
                + QStringLiteral(" = ") + said[i];
            const int x = at.marks[i];
            // QRect from two points includes both corners: with y 30 and half 10 the mark is one
            // pixel wide and 21 high, rows 20 to 40.
            account.elements.append({spoken, value, PanAt(x, width),
                                     QRect(QPoint(x, at.y - at.half), QPoint(x, at.y + at.half))});
            row << FloatToStr(value);
        }
        // Each datum beyond the fences, where its circle is.
        if (box.fenced) {
            // Must be joined in the order SpokenValues() uses, since `k` indexes this list, the
            // drawn columns and, shifted by 7, the texts.
            const QVector<Tally> beyond = box.fences.below + box.fences.above;
            for (qsizetype k = 0; k < beyond.size(); ++k) {
                const Tally &t = beyond[k];
                const int x = at.beyond.value(k);
                // Seven pixels each way centre the area on the datum: x - 3 to x + 3.
                account.elements.append({QStringLiteral("Caixa de ") + box.title + QStringLiteral(": valor atípico ")
                                             + said[7 + k],
                                         t.value, PanAt(x, width), QRect(x - 3, at.y - 3, 7, 7)});
            }
        }
        account.rows.append(row);
    }
    return account;
}

} // namespace numivo
