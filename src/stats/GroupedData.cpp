/*
 * Groups a column of numbers into classes of equal width by integer arithmetic on the typed
 * digits. ReadGroupingData checks the columns and keeps each row's digits; Group settles the first
 * limit and the width; Count puts everything on one power of ten, tallies the classes and finds
 * the quartiles. GroupedTable's methods then turn those integers into text or numbers.
 * GroupIntoClasses and ClassesRefusal both go through Group, so the dialog's check and the
 * grouping itself apply the same rules. Grouping needs at least one row and a total above 0, which
 * ReadGroupingData must have established first.
 */
#include "stats/GroupedData.h"
#include "stats/Distribution.h"
#include "stats/HistogramRule.h"
#include "table/ColumnChecks.h"
#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// Scaled magnitudes stay below 10^24: with at most 50 classes and n below
// 2^31, every product the figures need stays far inside 128 bits.
constexpr int MaxScaledDigits = 24;

void Refuse(Beeper &beeper, InfoPanel &panel, const QStringList &lines)
{
    beeper.beep();
    for (const QString &line : lines)
        panel.appendLine(line);
}

const QStringList BeyondTheRangeLines{QStringLiteral("Estas classes passam o maior número"),
                                      QStringLiteral("que a calculadora guarda.")};

const QStringList TooManyDigitsLines{QStringLiteral("Os valores têm demasiados algarismos"),
                                     QStringLiteral("para os agrupar em classes.")};

// The decimal's value × 10^-exponent, when it stays below 10^24.
bool ScaledAt(const DecimalParts &d, int exponent, Whole &scaled)
{
    unsigned __int128 magnitude = 0;
    const bool fits = ScaledMagnitude(d, exponent, MaxScaledDigits, magnitude);
    // The digits are scaled without their sign, which is put back here: -2,5 on exponent -2
    // becomes -250. The result counts only when fits is true.
    scaled = d.negative ? -Whole(magnitude) : Whole(magnitude);
    return fits;
}

// The classes [first + i·width; first + (i+1)·width[ with the data counted in.
bool Count(const GroupingData &data, bool histogram, int histogramCount, const DecimalParts &first,
           const DecimalParts &width, Beeper &beeper, InfoPanel &panel, GroupedTable &table, ClassField &field)
{
    // The finest decimal place of the limits and the values.
    long long exponent = width.exponent;
    // Zero is 0 on any exponent, so its own exponent is left out and cannot make the common one
    // finer than the other numbers need.
    if (first.digits)
        exponent = std::min(exponent, first.exponent);
    for (const GroupingData::Row &row : data.rows)
        if (row.value.digits)
            exponent = std::min(exponent, row.value.exponent);
    // The table is filled step by step from here, so after a refusal it is only partly set and
    // must not be used.
    table = {};
    table.histogram = histogram;
    table.exponent = int(exponent);
    table.total = data.total;
    table.columns = data.columns;
    QVector<Whole> scaled(data.rows.size());
    bool fits = ScaledAt(first, table.exponent, table.first) && ScaledAt(width, table.exponent, table.width);
    for (int r = 0; fits && r < data.rows.size(); ++r)
        fits = ScaledAt(data.rows[r].value, table.exponent, scaled[r]);
    if (!fits) {
        Refuse(beeper, panel, TooManyDigitsLines);
        return false;
    }
    // Rows of frequency 0 take part as well, so the classes span them. With no rows there would be
    // no element to dereference.
    const Whole min = *std::min_element(scaled.begin(), scaled.end());
    const Whole max = *std::max_element(scaled.begin(), scaled.end());
    // The histogram starts at the exact integer minimum, not at the text that HistogramClassesOf
    // writes for the dialog.
    if (histogram)
        table.first = min;
    if (table.first > min) {
        field = ClassField::First;
        Refuse(beeper, panel,
               {QStringLiteral("O limite inferior da 1.ª classe não pode"),
                QStringLiteral("ser maior do que o mínimo, ") + FractionText(min, 1, table.exponent)
                    + QStringLiteral(".")});
        return false;
    }
    // The check above makes max - first at least 0, so the division rounds down. From 2 with width
    // 2, a maximum of 9 gives whole = 3, rest = 1 and 4 classes; a maximum of 8 gives rest = 0
    // and, for chosen classes, 3 with the last closed. When whole is 0, every value equals the
    // first limit and the one class must stay.
    const Whole whole = (max - table.first) / table.width, rest = (max - table.first) % table.width;
    Whole count = whole + 1;
    if (histogram) {
        // The histogram keeps its k classes even if the last ones are empty, and gains one when
        // the maximum reaches or passes the k-th upper limit.
        count = std::max<Whole>(count, histogramCount);
    } else if (rest == 0 && whole > 0) {
        // The maximum on the last limit: the last class is closed to hold it.
        count = whole;
        table.lastClosed = true;
    }
    // This has to come before the casts of count to int below. In the message the count is capped
    // at 2^62, so that it fits 64 bits.
    if (count > MaxClasses) {
        field = ClassField::Width;
        Refuse(beeper, panel,
               {QStringLiteral("Estas classes seriam ") + QString::number(qint64(std::min<Whole>(count, Whole(1) << 62)))
                    + QStringLiteral(";"),
                QStringLiteral("no máximo, ") + QString::number(MaxClasses) + QStringLiteral("."),
                QStringLiteral("Escolha uma amplitude maior.")});
        return false;
    }
    // Limits past the largest number there is could be written, not worked with.
    if (!FractionFits(table.first, 1, table.exponent)
        || !FractionFits(table.first + table.width * Whole(count), 1, table.exponent)) {
        field = ClassField::Width;
        Refuse(beeper, panel, BeyondTheRangeLines);
        return false;
    }
    table.counts.fill(0, int(count));
    for (int r = 0; r < data.rows.size(); ++r) {
        // A maximum on the closed last limit would fall one class too far: 8 from 2 with width 2
        // gives index 3 of 3 classes, and the cap puts it in class 2.
        const int index = std::min(int((scaled[r] - table.first) / table.width), int(count) - 1);
        table.counts[index] += data.rows[r].count;
    }

    // Σ ni·i and n·Σ ni·i² - (Σ ni·i)²: below 2^31 × 50 and 2^62 × 2500.
    Whole sum = 0, squares = 0;
    // The sums use class indices in place of marks, which keeps them small; the first limit and
    // the width come back in the mean and the deviations. Counts 1, 2, 1 give sum 4, squares 6 and
    // a spread of 4·6 - 4² = 8.
    for (int i = 0; i < table.classCount(); ++i) {
        sum += Whole(table.counts[i]) * i;
        squares += Whole(table.counts[i]) * i * i;
    }
    table.markSum = sum;
    table.squareSpread = Whole(table.total) * squares - sum * sum;

    for (ClassQuartile *q : {&table.q1, &table.median, &table.q3}) {
        q->quarter = q == &table.q1 ? 1 : q == &table.median ? 2 : 3;
        // The first class whose cumulative frequency reaches n·quarter/4.
        const Whole target = Whole(table.total) * q->quarter;
        qint64 before = 0;
        int i = 0;
        // Both sides are multiplied by 4 to avoid fractions. Reaching the target exactly stops the
        // loop, so the quartile is then that class's upper limit. Empty classes are passed over,
        // which keeps ni, the divisor below, above 0.
        while (i + 1 < table.classCount() && 4 * Whole(before + table.counts[i]) < target)
            before += table.counts[i++];
        const qint64 ni = table.counts[i];
        q->index = i;
        q->before = before;
        q->cumulative = before + ni;
        // For counts 1, 2, 1 the median has target 8, index 1 and before 1: units = 8 + 8 - 4 = 12
        // over 4·2 = 8, or 1,5 classes. From 2 with width 2 the numerator is 2·8 + 2·12 = 40, and
        // 40 / 8 = 5.
        q->units = 4 * Whole(i) * ni + target - 4 * Whole(before);
        q->denominator = 4 * Whole(ni);
        q->numerator = table.first * q->denominator + table.width * q->units;
    }
    return true;
}

} // namespace

bool ReadGroupingData(const DataTable &table, int values, int frequencies, Beeper &beeper, InfoPanel &panel,
                      GroupingData &data)
{
    data = {};
    Distribution distribution;
    // The distribution's checks run first; the rows are then read again from the table, for their
    // digits and in their typed order.
    if (!ReadDistribution(table, values, frequencies, false, beeper, panel, distribution))
        return false;
    const int n = CountColumnEntries(table, values);
    data.rows.reserve(n);
    for (int r = 1; r <= n; ++r) {
        GroupingData::Row row;
        if (!ReadDecimalParts(table.cell(values, r), row.value)) {
            Refuse(beeper, panel, TooManyDigitsLines);
            return false;
        }
        // Without a frequency column (0) each row keeps its count of 1.
        if (frequencies)
            row.count = qint64(StrToFloat(table.cell(frequencies, r)));
        data.rows.append(row);
    }
    data.total = distribution.total;
    // Over every row, as the histogram takes them: a value of frequency 0
    // still spans the classes it is offered.
    data.min = distribution.rows.first().value;
    // First and last are the minimum and maximum only because the distribution's rows are in
    // increasing order.
    data.max = distribution.rows.last().value;
    data.columns = distribution.columns;
    return true;
}

HistogramClassRule HistogramClassesOf(const GroupingData &data)
{
    HistogramClassRule rule;
    // k comes from the number of rows, not from n: 4 rows whose frequencies add up to 100 give 2
    // classes.
    const int k = HistogramClassCount(int(data.rows.size()));
    const Extended h0 = ClassWidth(k, data.min, data.max);
    // The bound keeps h · 10 within the 64 bits of llround below; the count left at 0 tells the
    // caller there is no rule.
    if (!std::isfinite(h0) || h0 > 1e17L)
        return rule;
    // As the histogram: equal values, or a spread far below 0,01, take 0,1.
    Extended h = RoundedClassWidth(h0);
    if (h == 0)
        h = 0.1L;
    // Whole tenths make the width an exact decimal text, so no binary remainder of h reaches the
    // classes.
    const long long tenths = std::llround(h * 10);
    rule.first = FloatToStr(data.min);
    rule.width = FractionText(tenths, 1, -1);
    rule.count = k;
    return rule;
}

namespace {

bool Group(const GroupingData &data, int choice, const QString &first, const QString &width, Beeper &beeper,
           InfoPanel &panel, GroupedTable &table, ClassField &field)
{
    field = ClassField::None;
    DecimalParts a, h;
    if (choice == ClassChoice::Histogram) {
        // The width is read back from the rule's text, so the classes use the very width the
        // dialog offers. Count replaces the first limit with the minimum.
        const HistogramClassRule rule = HistogramClassesOf(data);
        if (rule.count == 0 || !ReadDecimalParts(rule.width, h)) {
            Refuse(beeper, panel, TooManyDigitsLines);
            return false;
        }
        return Count(data, true, rule.count, a, h, beeper, panel, table, field);
    }
    if (!ReadDecimalParts(first, a)) {
        field = ClassField::First;
        Refuse(beeper, panel, {QStringLiteral("O limite inferior da 1.ª classe"), QStringLiteral("não é um número válido.")});
        return false;
    }
    // Set ahead of both width checks, then cleared, because Count names the box for its own
    // refusals.
    field = ClassField::Width;
    if (!ReadDecimalParts(width, h)) {
        Refuse(beeper, panel, {QStringLiteral("A amplitude das classes não é"), QStringLiteral("um número válido.")});
        return false;
    }
    // Count divides by the width, so 0 must not get past here.
    if (h.digits == 0 || h.negative) {
        Refuse(beeper, panel, {QStringLiteral("A amplitude das classes tem que ser"), QStringLiteral("maior do que 0.")});
        return false;
    }
    field = ClassField::None;
    return Count(data, false, 0, a, h, beeper, panel, table, field);
}

} // namespace

bool GroupIntoClasses(const GroupingData &data, int choice, const QString &first, const QString &width,
                      Beeper &beeper, InfoPanel &panel, GroupedTable &table)
{
    ClassField field;
    return Group(data, choice, first, width, beeper, panel, table, field);
}

QStringList ClassesRefusal(const GroupingData &data, const QString &first, const QString &width, Beeper &beeper,
                           ClassField &field)
{
    // The refusal's lines are gathered here instead of reaching the panel, though the beep still
    // sounds.
    HeldLines held;
    GroupedTable table;
    if (Group(data, ClassChoice::Chosen, first, width, beeper, held, table, field))
        return {};
    return held.lines;
}

// ---------------------------------------------------------------- the table's figures

qint64 GroupedTable::cumulative(int index) const
{
    qint64 sum = 0;
    for (int i = 0; i <= index && i < classCount(); ++i)
        sum += counts[i];
    return sum;
}

QString GroupedTable::limitText(int index) const { return FractionText(first + width * index, 1, exponent); }

Extended GroupedTable::limitValue(int index) const { return FractionValue(first + width * index, 1, exponent); }

QString GroupedTable::markText(int index) const
{
    // The mark, lower limit + h/2, is written over 2 to stay whole: class 0 from 2 with width 2 is
    // (4 + 2) / 2 = 3.
    return FractionText(2 * first + width * (2 * index + 1), 2, exponent);
}

QString GroupedTable::classText(int index) const
{
    const bool closed = lastClosed && index + 1 == classCount();
    return QStringLiteral("[") + limitText(index) + QStringLiteral("; ") + limitText(index + 1)
        + (closed ? QStringLiteral("]") : QStringLiteral("["));
}

QString GroupedTable::widthText() const { return FractionText(width, 1, exponent); }

QString GroupedTable::meanText() const
{
    // x̄ = a + h/2 + h·Σ ni·i / n = (2n·a + h·(2 Σ ni·i + n)) / 2n.
    const Whole n = total;
    // With counts 1, 2, 1 from 2 and width 2: (2·4·2 + 2·(2·4 + 4)) / 8 = 40 / 8 = 5.
    return FractionText(2 * n * first + width * (2 * markSum + n), 2 * n, exponent);
}

Extended GroupedTable::sampleDeviation() const
{
    // Moving every mark by the same amount leaves the spread unchanged, so only the width scales
    // it: h·√(squareSpread / (n(n - 1))). Here n must be above 1.
    const Extended n = Extended(total);
    return Mul(FractionValue(width, 1, exponent), Sqrt(Div(Extended(squareSpread), Mul(n, n - 1))));
}

Extended GroupedTable::populationDeviation() const
{
    const Extended n = Extended(total);
    return Mul(FractionValue(width, 1, exponent), Sqrt(Div(Extended(squareSpread), Mul(n, n))));
}

QString GroupedTable::quartileText(const ClassQuartile &q) const
{
    return FractionText(q.numerator, q.denominator, exponent);
}

} // namespace numivo
