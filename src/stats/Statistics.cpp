/*
 * Computes means, medians and standard deviations from one data column or from a value/frequency
 * pair, sorts the three columns together and writes column totals as grouped text. The mean,
 * median and deviation commands take a dialog code: three columns are refused, one goes to the
 * column function, and the other codes they pass on go to the frequency-table function. A column
 * is checked before it is read, because the reader relies on rows 1 to n being filled with
 * numbers. Data problems end in beeps, panel lines and an empty result, while arithmetic errors
 * leave as exceptions. Nothing is remembered between calls.
 */
#include "stats/Statistics.h"

#include "core/Errors.h"
#include "table/ColumnChecks.h"

#include <QLocale>
#include <QVector>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace numivo {

namespace {

const QString MostTwoLine1 = QStringLiteral("Só pode seleccionar, no máximo,");
const QString MostTwoLine2 = QStringLiteral("duas colunas.");
const QString SameCountLine1 = QStringLiteral("As duas colunas seleccionadas devem");
const QString SameCountLine2 = QStringLiteral("ter o mesmo nº de elementos.");
const QString NoMedianLine = QStringLiteral("Não há mediana: todas as frequências são inferiores a 1.");
const QString SampleLine = QStringLiteral("Desvio Padrão (Amostra)");
const QString PopulationLine = QStringLiteral("Desvio Padrão (População)");

StatResult Shown(StatResult::Show show, Extended value) { return {show, value, false}; }

// Three ticked columns: the only refusal that scrolls the panel.
StatResult RefuseThree(Beeper &beeper, InfoPanel &panel)
{
    beeper.beep();
    panel.appendLine(MostTwoLine1);
    panel.appendLine(MostTwoLine2);
    return {StatResult::Show::Nothing, 0, true};
}

// The column of a one-column code, else 0.
int SingleColumn(int code)
{
    // The 0 doubles as a false condition in the commands, so 23, a cancelled dialog or an empty
    // selection falls through to the frequency-table path.
    switch (code) {
    case 100: return 1;
    case 20: return 2;
    case 3: return 3;
    }
    return 0;
}

// Values and frequencies columns of a two-column code.
bool FrequencyColumns(int code, int &p, int &q)
{
    switch (code) {
    case 120: p = 1, q = 2; return true;
    case 103: p = 1, q = 3; return true;
    case 23: p = 2, q = 3; return true;
    }
    return false;
}

// When this is false the complaints are already in the panel, so callers just stop. Mode 1 accepts
// negative values; a mode above 1 refuses them.
bool ColumnUsable(const DataTable &grid, int column, int mode, Beeper &beeper, InfoPanel &panel)
{
    return ReportColumnStatus(mode, ValidateColumn(grid, column), beeper, panel) == 0;
}

// Rows 1 to n, after the checks passed.
QVector<Extended> ColumnValues(const DataTable &grid, int column)
{
    // The number of filled cells can stand for the last row only because the check fails a column
    // with a gap: entries in rows 1, 2 and 4 give n = 3, and the empty row 3 is invalid.
    const int n = CountColumnEntries(grid, column);
    QVector<Extended> values(n);
    for (int r = 1; r <= n; ++r)
        values[r - 1] = StrToFloat(grid.cell(column, r));
    return values;
}

// Both columns of a frequency table go through their checks even after a
// length mismatch, so every message is written.
bool FrequencyTableUsable(const DataTable &grid, int p, int q, Beeper &beeper, InfoPanel &panel)
{
    bool ok = true;
    if (CountColumnEntries(grid, p) != CountColumnEntries(grid, q)) {
        ok = false;
        beeper.beep();
        panel.appendLine(SameCountLine1);
        panel.appendLine(SameCountLine2);
    }
    // Mode 1 for both columns, so negative values and negative frequencies pass; an empty column
    // or an invalid entry does not.
    if (!ColumnUsable(grid, p, 1, beeper, panel))
        ok = false;
    if (!ColumnUsable(grid, q, 1, beeper, panel))
        ok = false;
    return ok;
}

// Parallel columns: f[i] is the frequency of x[i]. Both have the same length, since a table with
// unequal counts is refused before it is read.
struct FrequencyTable {
    QVector<Extended> x, f;
};

// The common start of the frequency-table mean and median: false, with what
// to show in `ending`, when the command stops here.
bool ReadFrequencyTable(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel, FrequencyTable &table,
                        StatResult &ending)
{
    // The default ending shows nothing. It serves a cancelled dialog and also failed checks, whose
    // lines are already written; only a code that names no pair of columns asks for the message
    // box.
    ending = {};
    if (code == Selection::Cancelled)
        return false;
    int p = 0, q = 0;
    if (!FrequencyColumns(code, p, q)) {
        ending.show = StatResult::Show::InsufficientData;
        return false;
    }
    if (!FrequencyTableUsable(grid, p, q, beeper, panel))
        return false;
    table = {ColumnValues(grid, p), ColumnValues(grid, q)};
    return true;
}

// Sum of value times frequency over sum of frequencies: values 10 and 20 with frequencies 1 and 3
// give 70 / 4 = 17,5. Frequencies that add up to 0 have no mean, and the division raises.
Extended WeightedMean(const FrequencyTable &table)
{
    Extended sxf = 0, sf = 0;
    for (qsizetype i = 0; i < table.x.size(); ++i) {
        sxf = Add(sxf, Mul(table.x[i], table.f[i]));
        sf = Add(sf, table.f[i]);
    }
    return Div(sxf, sf);
}

// The result with the line naming its kind, written once it is known.
StatResult NamedDeviation(int kind, Extended value, InfoPanel &panel)
{
    // A kind outside the two writes no line and shows nothing, even though the caller has already
    // worked out a value.
    if (kind != Deviation::Sample && kind != Deviation::Population)
        return {};
    panel.appendLine(kind == Deviation::Sample ? SampleLine : PopulationLine);
    return Shown(StatResult::Show::Entry, value);
}

// A value held as a double; one beyond the double range overflows.
double ToDouble(Extended value) { return double(Checked(Extended(double(value)))); }

// Average of the two middle values, each held as a double, the result a
// double. The sum is taken in extended precision: two doubles near the limit
// add up beyond the double range while their average lies within it.
Extended MiddleOfTwo(Extended a, Extended b)
{
    return ToDouble(Mul(Add(ToDouble(a), ToDouble(b)), 0.5L));
}

} // namespace

// The weights give each of the eight combinations its own sum (0, 3, 20, 23, 100, 103, 120, 123),
// and none of them meets the dialog's own codes 2 and 4.
int SelectionCode(bool column1, bool column2, bool column3)
{
    return 100 * int(column1) + 20 * int(column2) + 3 * int(column3);
}

// ---------------------------------------------------------------- one column

StatResult ColumnMean(const DataTable &grid, int column, Beeper &beeper, InfoPanel &panel)
{
    // The column number plus one serves as the mode: columns 1 to 3 give 2 to 4, all above 1, so
    // negative values are refused.
    if (!ColumnUsable(grid, column, column + 1, beeper, panel))
        return {};
    const QVector<Extended> values = ColumnValues(grid, column);
    Extended sum = 0;
    for (Extended x : values)
        sum = Add(sum, x);
    return Shown(StatResult::Show::Entry, Div(sum, values.size()));
}

// Sorts the values as doubles and takes the middle one, or the average of the middle two.
StatResult ColumnMedian(const DataTable &grid, int column, Beeper &beeper, InfoPanel &panel)
{
    if (!ColumnUsable(grid, column, 1, beeper, panel))
        return {};
    const QVector<Extended> read = ColumnValues(grid, column);
    QVector<double> v(read.size());
    std::transform(read.begin(), read.end(), v.begin(), ToDouble);
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    // With n = 4 the middle pair is v[1] and v[2]; with n = 5 the middle is v[2]. The check has
    // refused an empty column, so these indexes exist.
    if (n % 2 == 0)
        return Shown(StatResult::Show::LowerLine, MiddleOfTwo(v[n / 2 - 1], v[n / 2]));
    return Shown(StatResult::Show::LowerLine, v[n / 2]);
}

// Two passes, first the mean and then the squared distances from it. For 2, 4 and 6 the mean is 4
// and s is 8, so the sample figure is the root of 8 / 2 and the population figure the root of 8 /
// 3.
StatResult ColumnStdDev(const DataTable &grid, int column, int kind, Beeper &beeper, InfoPanel &panel)
{
    if (!ColumnUsable(grid, column, 1, beeper, panel))
        return {};
    // Every row of the column takes part, up to all 200.
    const QVector<Extended> x = ColumnValues(grid, column);
    const Extended n = x.size();
    Extended sum = 0;
    for (Extended v : x)
        sum = Add(sum, v);
    const Extended mean = Div(sum, n);
    Extended s = 0;
    for (Extended v : x) {
        const Extended d = Sub(v, mean);
        s = Add(s, Mul(d, d));
    }
    // Both, sample first: a single value fails whichever kind was asked for.
    const Extended sample = Sqrt(Div(s, Sub(n, 1)));
    const Extended population = Sqrt(Div(s, n));
    return NamedDeviation(kind, kind == Deviation::Sample ? sample : population, panel);
}

// ---------------------------------------------------------------- frequency tables

StatResult FrequencyMean(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel)
{
    FrequencyTable table;
    StatResult ending;
    if (!ReadFrequencyTable(grid, code, beeper, panel, table, ending))
        return ending;
    return Shown(StatResult::Show::Entry, WeightedMean(table));
}

// Finds the middle of the list in which each value stands as often as its frequency says, by
// walking running counts.
StatResult FrequencyMedian(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel)
{
    FrequencyTable table;
    StatResult ending;
    if (!ReadFrequencyTable(grid, code, beeper, panel, table, ending))
        return ending;
    const QVector<Extended> &x = table.x, &f = table.f;
    // Each value with its whole frequency, never the list of every repetition:
    // frequencies may reach the 32-bit limit.
    QVector<std::pair<Extended, qint64>> counted;
    qint64 m = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        // Fractions of a frequency are dropped: 2,9 counts as 2 and 0,9 as 0.
        const Extended whole = std::trunc(f[i]);
        // Written as a negated range test so that a NaN is refused too, and placed before the
        // conversion to an integer, which is undefined for values that do not fit.
        if (!(whole >= Extended(INT_MIN) && whole <= Extended(INT_MAX)))
            throw FloatError(FloatError::Kind::Invalid);
        const qint64 k = qint64(whole);
        // Zero and negative counts take no place in the list. Leaving them out also keeps the
        // subtraction in the walk below correct.
        if (k > 0) {
            counted.append({x[i], k});
            m += k;
        }
    }
    // No whole repetition is left, so the sorted list would be empty and have no last element.
    if (m == 0) {
        beeper.beep();
        panel.appendLine(NoMedianLine);
        return {};
    }
    std::sort(counted.begin(), counted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The i-th value (from 1) of the sorted expanded list.
    auto at = [&counted](qint64 i) {
        // Skips whole groups until the position falls inside one. With 10 twice and 20 three
        // times, position 3 passes the first group, becomes 1 and lands on 20. Positions from 1 to
        // m end inside the loop.
        for (const auto &[value, k] : counted) {
            if (i <= k)
                return value;
            i -= k;
        }
        return counted.last().first;
    };
    // An even total averages positions m / 2 and m / 2 + 1, the 2nd and 3rd for m = 4; an odd one
    // takes the single middle, the 3rd for m = 5.
    if (m % 2 == 0)
        return Shown(StatResult::Show::LowerLine, MiddleOfTwo(at(m / 2), at(m / 2 + 1)));
    return Shown(StatResult::Show::LowerLine, at((m - 1) / 2 + 1));
}

StatResult FrequencyWeightedStdDev(const DataTable &grid, int code, int kind, Beeper &beeper, InfoPanel &panel)
{
    int p = 0, q = 0;
    // Tested ahead of the shared reader, which would answer an unknown code with the message box;
    // here such a code shows nothing.
    if (!FrequencyColumns(code, p, q))
        return {};
    FrequencyTable table;
    StatResult ending;
    if (!ReadFrequencyTable(grid, code, beeper, panel, table, ending))
        return ending;
    const QVector<Extended> &x = table.x, &f = table.f;
    const Extended mean = WeightedMean(table);
    Extended s = 0, sf = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const Extended d = Sub(x[i], mean);
        s = Add(s, Mul(Mul(d, d), f[i]));
        sf = Add(sf, f[i]);
    }
    if (kind != Deviation::Sample && kind != Deviation::Population)
        return {};
    // Only the divisor asked for is used, unlike in the one-column version, so a single value with
    // frequency 1 still has a population deviation of 0.
    return NamedDeviation(kind, Sqrt(Div(s, kind == Deviation::Sample ? Sub(sf, 1) : sf)), panel);
}

// ---------------------------------------------------------------- commands

StatResult MeanCommand(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel)
{
    if (code == Selection::AllThree)
        return RefuseThree(beeper, panel);
    if (const int column = SingleColumn(code))
        return ColumnMean(grid, column, beeper, panel);
    return FrequencyMean(grid, code, beeper, panel);
}

StatResult MedianCommand(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel)
{
    if (code == Selection::AllThree)
        return RefuseThree(beeper, panel);
    if (const int column = SingleColumn(code))
        return ColumnMedian(grid, column, beeper, panel);
    return FrequencyMedian(grid, code, beeper, panel);
}

StatResult DeviationCommand(const DataTable &grid, int code, int kind, Beeper &beeper, InfoPanel &panel)
{
    // A closed dialog ends quietly here. The mean and median commands have no such test, and there
    // the same code ends in the insufficient-data message.
    if (code == Selection::Closed)
        return {};
    if (code == Selection::AllThree)
        return RefuseThree(beeper, panel);
    if (const int column = SingleColumn(code))
        return ColumnStdDev(grid, column, kind, beeper, panel);
    return FrequencyWeightedStdDev(grid, code, kind, beeper, panel);
}

// ---------------------------------------------------------------- sort

int SortColumns(DataTable &grid, int choiceResult, Beeper &beeper, InfoPanel &panel)
{
    // Choices 2, 3 and 4 become key columns 1, 2 and 3.
    const int k = choiceResult - 1;
    if (k < 1 || k > 3)
        return 0;
    // p and q are the two other columns, in ascending order: 2 and 3 for key 1, 1 and 3 for key 2,
    // 1 and 2 for key 3.
    const int p = k == 1 ? 2 : 1;
    const int q = k == 3 ? 2 : 3;
    int nk = CountColumnEntries(grid, k);
    int np = CountColumnEntries(grid, p);
    int nq = CountColumnEntries(grid, q);
    // From here on a count of 0 marks a column that stays as it is. Moving a column of another
    // length would pair its rows with the wrong keys.
    if (np != nk)
        np = 0;
    if (nq != nk)
        nq = 0;
    // All three are checked, so every message is written.
    if (!ColumnUsable(grid, k, 1, beeper, panel))
        nk = 0;
    if (!ColumnUsable(grid, p, 1, beeper, panel))
        np = 0;
    if (!ColumnUsable(grid, q, 1, beeper, panel))
        nq = 0;
    if (nk == 0)
        return 0;

    // All values are copied out before the first cell is written, because the loop below
    // overwrites rows it has yet to move.
    const QVector<Extended> keys = ColumnValues(grid, k);
    const QVector<Extended> ps = np ? ColumnValues(grid, p) : QVector<Extended>();
    const QVector<Extended> qs = nq ? ColumnValues(grid, q) : QVector<Extended>();
    // Rows with equal keys keep their order.
    QVector<int> order(nk);
    for (int i = 0; i < nk; ++i)
        order[i] = i;
    // Sorts row indexes, not values, so one order serves all the columns: keys 3, 1, 2 give 1, 2,
    // 0, the source row for each target row.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    for (int i = 0; i < nk; ++i) {
        // Cells are rewritten from their numbers, so a moved column takes the general number form
        // even where it was typed otherwise.
        grid.setCell(k, i + 1, FloatToStr(keys[order[i]]));
        if (np)
            grid.setCell(p, i + 1, FloatToStr(ps[order[i]]));
        if (nq)
            grid.setCell(q, i + 1, FloatToStr(qs[order[i]]));
    }
    return k;
}

// ---------------------------------------------------------------- totals

QString ColumnTotal(const DataTable &grid, int column, const QString &separator, Beeper &beeper, InfoPanel &panel)
{
    if (!ColumnUsable(grid, column, 1, beeper, panel))
        return QStringLiteral("0");
    double sum = 0;
    // The running sum is brought back to a double after each addition, so a partial sum beyond the
    // double range raises even if later values would bring it back.
    for (Extended x : ColumnValues(grid, column))
        sum = ToDouble(Add(sum, x));
    return TotalText(FloatToStr(sum), separator);
}

QString TotalsSeparator()
{
    const QString system = QLocale::system().groupSeparator();
    // A comma between thousands would read as the decimal comma.
    if (system == QStringLiteral(","))
        return QStringLiteral(".");
    return system;
}

QString TotalGeneralText(const QString &totalText)
{
    // Whatever the separator, the digits, the sign and the decimal comma are the number.
    QString number;
    // Keeping the comma works because the separator is not one: "1.234,5" becomes "1234,5" before
    // it is parsed.
    for (const QChar c : totalText)
        if (c.isDigit() || c == u',' || c == u'-')
            number += c;
    return FloatToStr(StrToFloat(number));
}

// Works on the digits of the text, so no binary rounding enters: "1234,56" gives digits 123456
// with the point after 4, keeps 12345, rounds up on the 6 and comes out as "1.234,6" with "." as
// separator.
QString TotalText(const QString &generalText, const QString &separator)
{
    // Digits with the decimal point after `point` of them, from the exact text.
    bool negative = false;
    QString digits;
    int point = -1;
    int exponent = 0;
    qsizetype i = 0;
    if (i < generalText.size() && generalText[i] == u'-')
        negative = true, ++i;
    for (; i < generalText.size(); ++i) {
        const QChar c = generalText[i];
        if (c.isDigit()) {
            digits += c;
        } else if (c == u',') {
            point = int(digits.size());
        } else if (c == u'E' || c == u'e') {
            // The exponent runs to the end of the text, and its digits must not join the number's
            // own.
            exponent = generalText.mid(i + 1).toInt();
            break;
        }
    }
    if (point < 0)
        point = int(digits.size());
    // Moves the point instead of scaling a number: "1,5E20" has the point after 1 digit, then
    // after 21.
    point += exponent;
    // Zeros in front give a small number its whole digit: "5E-3" puts the point at -2, three zeros
    // make the digits 0005, and the point goes after the first.
    if (point < 1) {
        digits.prepend(QString(1 - point, u'0'));
        point = 1;
    }
    // Makes sure that a tenths digit and the digit that decides the rounding both exist.
    if (digits.size() < point + 2)
        digits.append(QString(point + 2 - digits.size(), u'0'));
    // Keep the tenths; the next digit rounds half away from zero.
    QString kept = digits.left(point + 1);
    if (digits[point + 1] >= u'5') {
        qsizetype j = kept.size() - 1;
        // The carry runs left over nines. For "9,96" the kept 99 turns to 00 with no digit left to
        // raise, so a 1 goes in front and the result is "10,0".
        while (j >= 0 && kept[j] == u'9')
            kept[j--] = u'0';
        if (j < 0)
            kept.prepend(u'1');
        else
            kept[j] = QChar(kept[j].unicode() + 1);
    }
    QString whole = kept.left(kept.size() - 1);
    const QChar tenth = kept.back();
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    QString grouped;
    for (qsizetype j = 0; j < whole.size(); ++j) {
        // A separator goes where the digits still to come are a multiple of three, but not before
        // the first: 1234567 is cut after 1 and after 4.
        if (j > 0 && (whole.size() - j) % 3 == 0)
            grouped += separator;
        grouped += whole[j];
    }
    // A negative number that rounds to nothing loses its sign: "-0,04" shows as "0,0".
    const bool zero = whole == QLatin1String("0") && tenth == u'0';
    return (negative && !zero ? QStringLiteral("-") : QString()) + grouped + u',' + tenth;
}

} // namespace numivo
