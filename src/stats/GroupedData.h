#pragma once
// One variable grouped into classes [a; b[ of equal width: the classes and
// their counts, and what is estimated from them (the modal class, the mean
// and the standard deviations from the class marks, the median and the
// quartiles by linear interpolation inside their class). Everything but the
// deviations is worked out exactly from the typed digits.
#include "core/DecimalDifference.h"
#include "core/Report.h"
#include "stats/ExactFraction.h"
#include "table/DataTable.h"
#include <QStringList>
#include <QVector>

namespace numivo {

// A column's values as typed, or a value/frequency table's rows.
struct GroupingData {
    struct Row {
        DecimalParts value;
        qint64 count = 1;
    };
    QVector<Row> rows;   // in the table's order, one per row
    qint64 total = 0;    // n, the counts added up
    Extended min = 0, max = 0; // over every row, a frequency of 0 too
    QStringList columns; // the columns' titles
};

// The columns' checks, then their rows: numbers only, whole frequencies that
// add up to more than 0. False after a refusal, its lines written.
bool ReadGroupingData(const DataTable &table, int values, int frequencies, Beeper &beeper, InfoPanel &panel,
                      GroupingData &data);

// How the classes are chosen: the integer result of the classes dialog.
namespace ClassChoice {
enum : int { Cancelled = 0, Histogram = 1, Chosen = 2 };
}

// The histogram's classes for these data, as the dialog offers them: from the
// minimum, of the histogram's width; `count` is 0 when the values are too
// large for the histogram's arithmetic.
struct HistogramClassRule {
    QString first, width;
    int count = 0; // the histogram's ⌈√n⌉ (before a class is added for the maximum)
};
HistogramClassRule HistogramClassesOf(const GroupingData &data);

// At most this many classes: the panel and the picture hold them.
inline constexpr int MaxClasses = 50;

// A figure found inside class `index` where the cumulative frequency passes
// n·quarter/4: value = lower + (n·quarter/4 - before) / (cumulative - before) × h.
struct ClassQuartile {
    int quarter = 2; // 1 Q1, 2 median, 3 Q3
    int index = 0;   // the class, from 0
    qint64 before = 0, cumulative = 0;
    Whole numerator = 0, denominator = 1; // the value × 10^-exponent
    // The same place in classes from the first lower limit: units / (4 ni).
    Whole units = 0;
};

struct GroupedTable {
    bool histogram = false;  // the histogram's classes, or the learner's
    bool lastClosed = false; // the last class holds its upper limit, the maximum
    int exponent = 0;        // limits are whole numbers × 10^exponent
    Whole first = 0, width = 0;
    QVector<qint64> counts;  // ni, one per class
    qint64 total = 0;
    QStringList columns;
    Whole markSum = 0;       // Σ ni × class index, for the mean
    Whole squareSpread = 0;  // n Σ ni i² - (Σ ni i)², for the deviations
    ClassQuartile q1, median, q3;

    int classCount() const { return int(counts.size()); }
    qint64 cumulative(int index) const; // Ni
    QString limitText(int index) const; // lower limit of class index; index = k gives the last upper one
    Extended limitValue(int index) const;
    QString markText(int index) const;
    QString classText(int index) const;  // "[2; 4,6[", "[9,8; 12,4]" for a closed last class
    QString widthText() const;
    QString quartileText(const ClassQuartile &q) const;
    QString meanText() const;             // estimated from the marks
    // Estimated from the marks; divisor n - 1 (not for n = 1) or n.
    Extended sampleDeviation() const;
    Extended populationDeviation() const;
};

// The classes by the dialog's choice: the histogram's, or those from the
// first lower limit and the width as typed. A refusal (a text that is not a
// number, a width not above 0, a first limit above the minimum, too many
// classes, too many digits) is reported with a beep and its lines: false.
bool GroupIntoClasses(const GroupingData &data, int choice, const QString &first, const QString &width,
                      Beeper &beeper, InfoPanel &panel, GroupedTable &table);

// The dialog's box a refusal of the learner's classes is about.
enum class ClassField { None, First, Width };
// Whether GroupIntoClasses would refuse the learner's classes: the beep and
// the refusal's lines, without writing them, and the box at fault. No lines
// when the classes can be made.
QStringList ClassesRefusal(const GroupingData &data, const QString &first, const QString &width, Beeper &beeper,
                           ClassField &field);

} // namespace numivo
