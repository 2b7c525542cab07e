/*
 * Turns one or two table columns into a text diagram, with all arithmetic done on whole numbers of
 * leaf units. StemAndLeafCommand checks each column, reads its cells as decimal parts and passes
 * both sides to BuildStemAndLeaf, which finds the common unit, groups leaves by stem index, and
 * gives back either the finished lines or the lines of a refusal. StemIndex and StemText must stay
 * each other's inverse, since ordering uses the index and the panel shows the text. The command
 * writes the diagram only once it is complete.
 */
#include "stats/StemAndLeaf.h"
#include "stats/Distribution.h"
#include "stats/ExactFraction.h"
#include "table/ColumnChecks.h"
#include <algorithm>
#include <climits>
#include <map>

namespace numivo {

namespace {

// Data as whole numbers of leaf units stay below 10^17: stems and keys are
// exact in 64 bits.
constexpr int MaxUnitsDigits = 17;

const QStringList TooManyDigitsLines{QStringLiteral("Os valores têm demasiados algarismos"),
                                     QStringLiteral("para um diagrama de caule-e-folhas.")};

// A stem as it is ordered: -1 for "-0", -2 for "-1", ... below 0, 1, 2, ...
long long StemIndex(long long units) { return units < 0 ? -((-units) / 10) - 1 : units / 10; }

// The stem as the digits before the leaf ("12" for 12,5 and for 125); the
// key says what they stand for.
QString StemText(long long index)
{
    // Undoes the shift of StemIndex: -125 units give index -13, shown as "-12", and -4 units give
    // index -1, shown as "-0".
    return index < 0 ? QStringLiteral("-") + QString::number(-index - 1) : QString::number(index);
}

// Takes a copy, so sorting leaves the caller's list as it was. Outward puts the smallest leaf
// last, next to the stem on its right: 5, 1, 3 become "5 3 1".
QString LeavesText(QVector<int> leaves, bool outward)
{
    std::sort(leaves.begin(), leaves.end());
    if (outward)
        std::reverse(leaves.begin(), leaves.end());
    QStringList digits;
    for (const int leaf : leaves)
        digits << QString::number(leaf);
    return digits.join(QLatin1Char(' '));
}

} // namespace

bool BuildStemAndLeaf(const QVector<DecimalParts> &left, const QVector<DecimalParts> &right,
                      StemAndLeafDiagram &diagram, QStringList &refusal)
{
    diagram = {};
    refusal.clear();
    // The leaf unit: the finest place any datum uses, units at the coarsest.
    long long exponent = 0;
    // Starting from 0, the exponent can only go down, so 1200 keeps its units digit as the leaf. A
    // datum whose digits are 0 is passed over, as its exponent would make the leaf finer for
    // nothing.
    for (const QVector<DecimalParts> *side : {&left, &right})
        for (const DecimalParts &d : *side)
            if (d.digits)
                exponent = std::min(exponent, d.exponent);
    // Each side as stem index → leaves.
    std::map<long long, QVector<int>> leaves[2];
    long long smallest = 0;
    bool any = false;
    const QVector<DecimalParts> *sides[] = {&left, &right};
    for (int s = 0; s < 2; ++s) {
        for (const DecimalParts &d : *sides[s]) {
            unsigned __int128 magnitude = 0;
            if (!ScaledMagnitude(d, exponent, MaxUnitsDigits, magnitude)) {
                refusal = TooManyDigitsLines;
                return false;
            }
            // The sign goes on the whole number of units, not on the stem, so that -0,4 lands on
            // stem "-0" and 0,4 on stem "0".
            const long long units = d.negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
            // Only the left side sets the smallest datum, which the key is built from; the right
            // side may hold a smaller one.
            if (s == 0 && (!any || units < smallest))
                smallest = units;
            any = any || s == 0;
            leaves[s][StemIndex(units)].append(int((units < 0 ? -units : units) % 10));
        }
    }
    // Both sides share one range of stems, so that each line of a back-to-back diagram has the
    // same stem for both.
    long long first = LLONG_MAX, last = LLONG_MIN;
    for (const auto &side : leaves)
        if (!side.empty()) {
            first = std::min(first, side.begin()->first);
            last = std::max(last, side.rbegin()->first);
        }
    // At most 10^16 apart: the count is exact.
    const long long stems = last - first + 1;
    // Counted before any line is made. Stems 0 to 29 are 30 and pass; 0 to 30 are 31 and are
    // refused.
    if (stems > MaxStems) {
        // The range on a line of its own: long stems would push the end of
        // the line out of the narrow panel.
        refusal << QStringLiteral("Seriam precisos %1 caules,").arg(stems)
                << QStringLiteral("de %1 a %2;").arg(StemText(first), StemText(last))
                << QStringLiteral("no máximo, %1 cabem no painel.").arg(MaxStems);
        return false;
    }

    const bool backToBack = !right.isEmpty();
    int stemWidth = 0, leftWidth = 0;
    // Widths are measured over the whole range before the first line is written, empty stems
    // included. count() comes before the index because [] on a map would insert an empty entry.
    for (long long i = first; i <= last; ++i) {
        stemWidth = std::max<int>(stemWidth, StemText(i).size());
        if (backToBack && leaves[0].count(i))
            leftWidth = std::max<int>(leftWidth, LeavesText(leaves[0][i], true).size());
    }
    for (long long i = first; i <= last; ++i) {
        const QString stem = StemText(i).rightJustified(stemWidth);
        QString line;
        if (backToBack) {
            const QString outward = leaves[0].count(i) ? LeavesText(leaves[0][i], true) : QString();
            line = outward.rightJustified(leftWidth) + QStringLiteral(" | ") + stem + QStringLiteral(" | ")
                + (leaves[1].count(i) ? LeavesText(leaves[1][i], false) : QString());
        } else {
            line = stem + QStringLiteral(" | ") + (leaves[0].count(i) ? LeavesText(leaves[0][i], false) : QString());
        }
        // Nothing after the last leaf.
        while (line.endsWith(u' '))
            line.chop(1);
        diagram.lines << line;
    }
    // The remainder of a negative number is negative in C++, so the leaf is taken from the
    // magnitude: -125 gives stem "-12" and leaf 5, not -5.
    const long long magnitude = smallest < 0 ? -smallest : smallest;
    diagram.key = QStringLiteral("caule %1 | folha %2 = %3")
                      .arg(StemText(StemIndex(smallest)))
                      .arg(magnitude % 10)
                      .arg(FractionText(smallest, 1, int(exponent)));
    diagram.leafUnit = FractionText(1, 1, int(exponent));
    return true;
}

StatResult StemAndLeafCommand(const DataTable &table, int code, Beeper &beeper, InfoPanel &panel)
{
    int first = 0, second = 0;
    StatResult ending;
    if (!SelectedColumnsUsable(code, beeper, panel, first, second, ending))
        return ending;
    // Returned for refusals as well as for the diagram: there is no value to show, but the lines
    // just written are scrolled into view.
    const StatResult shown{StatResult::Show::Nothing, 0, true};
    // Each column on its own, as they may differ in length; the first
    // problem is the one refusal told.
    QVector<DecimalParts> sides[2];
    QStringList titles;
    const int columns[] = {first, second};
    // A second column of 0 means that one column was chosen; the loop stops there and the right
    // side stays empty.
    for (int s = 0; s < 2 && columns[s]; ++s) {
        Distribution checked;
        // Used for its checks and the column's title; the data are read again below as decimal
        // parts, which the leaves need.
        if (!ReadDistribution(table, columns[s], 0, false, beeper, panel, checked))
            return shown;
        titles << checked.columns.value(0);
        for (int r = 1, n = CountColumnEntries(table, columns[s]); r <= n; ++r) {
            DecimalParts d;
            if (!ReadDecimalParts(table.cell(columns[s], r), d)) {
                beeper.beep();
                for (const QString &line : TooManyDigitsLines)
                    panel.appendLine(line);
                return shown;
            }
            sides[s].append(d);
        }
    }
    StemAndLeafDiagram diagram;
    QStringList refusal;
    if (!BuildStemAndLeaf(sides[0], sides[1], diagram, refusal)) {
        beeper.beep();
        for (const QString &line : refusal)
            panel.appendLine(line);
        return shown;
    }
    panel.appendLine(QString(34, QLatin1Char('-')));
    panel.appendLine(QStringLiteral("Diagrama de caule-e-folhas"));
    if (second) {
        panel.appendLine(QStringLiteral("à esquerda: ") + titles[0]);
        panel.appendLine(QStringLiteral("à direita: ") + titles[1]);
        panel.appendLine(QStringLiteral("n = %1 e %2").arg(sides[0].size()).arg(sides[1].size()));
    } else {
        panel.appendLine(titles[0]);
        panel.appendLine(QStringLiteral("n = %1").arg(sides[0].size()));
    }
    // The stems line up through padding with spaces, so these lines need the fixed-pitch form.
    for (const QString &line : diagram.lines)
        panel.appendFixedLine(line);
    panel.appendLine(QStringLiteral("chave: ") + diagram.key);
    panel.appendLine(QStringLiteral("unidade da folha: ") + diagram.leafUnit);
    return shown;
}

} // namespace numivo
