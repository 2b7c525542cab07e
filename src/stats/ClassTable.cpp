/*
 * Builds the text of the class table and writes it to the panel. ReadSelectedGroupingData fills
 * the GroupingData that ClassTableCommand takes; the command has GroupIntoClasses turn it into a
 * GroupedTable, and ClassTableLines composes the whole text from that. The line functions only
 * read the table and return strings, so they can be combined in other orders and leave the panel
 * alone. Lines are broken with the panel's width in mind, except the tabbed rows, which stay
 * whole.
 */
#include "stats/ClassTable.h"
#include "stats/Distribution.h"
#include "stats/FrequencyTable.h"
#include "stats/Mode.h"
#include "stats/PanelText.h"

namespace numivo {

bool ReadSelectedGroupingData(const DataTable &table, int code, Beeper &beeper, InfoPanel &panel,
                              GroupingData &data, StatResult &ending)
{
    // The refusals of the neighbouring commands, in their words.
    int values = 0, frequencies = 0;
    // The order matters: the left side sets the two column numbers that the right side reads, and
    // when it returns false no cell is looked at.
    return SelectedColumnsUsable(code, beeper, panel, values, frequencies, ending)
        && ReadGroupingData(table, values, frequencies, beeper, panel, data);
}

QStringList GroupedColumnLines(const GroupedTable &table)
{
    // Only the titles are filled in, to borrow the wording used for distributions; rows and total
    // keep their defaults, so this holds while DistributionColumnLines needs nothing but the
    // titles.
    Distribution titles;
    titles.columns = table.columns;
    return DistributionColumnLines(titles);
}

namespace {

// One line where the narrow panel shows it whole, else the parts on lines of
// their own, cut where they read well (never inside a class); `indent` opens
// every line.
QStringList Fitted(const QStringList &parts, const QString &indent = QString())
{
    const QString line = indent + parts.join(u' ');
    // The indent and the joining spaces count towards the width, and a line of exactly PanelWidth
    // stays whole. The separate parts are not measured, so a caller must pass parts that are short
    // enough.
    if (line.size() <= PanelWidth)
        return {line};
    QStringList lines;
    for (const QString &part : parts)
        lines << indent + part;
    return lines;
}

} // namespace

QStringList ClassesChosenLines(const GroupedTable &table)
{
    if (table.histogram)
        return Fitted({QStringLiteral("Classes do histograma"),
                       QStringLiteral("(k = %1, h = %2).").arg(table.classCount()).arg(table.widthText())});
    return Fitted({QStringLiteral("Classes de amplitude ") + table.widthText(),
                   QStringLiteral("a partir de ") + table.limitText(0) + u'.'});
}

QStringList GroupedHeadingLines(const QString &title, const GroupedTable &table)
{
    return QStringList{QString(34, QLatin1Char('-')), title} + GroupedColumnLines(table)
        + QStringList{QStringLiteral("n = ") + QString::number(table.total)} + ClassesChosenLines(table);
}

QStringList ClosedClassLines(const GroupedTable &table)
{
    if (!table.lastClosed)
        return {};
    // The limits are numbered from 0, one more than the classes: with 4 classes, limitText(4) is
    // the upper end of the last one.
    return {QStringLiteral("A última classe é fechada: inclui o"),
            QStringLiteral("máximo, ") + table.limitText(table.classCount()) + QStringLiteral(".")};
}

QStringList ModalClassLines(const GroupedTable &table)
{
    // The mode's rule, on the classes: none when all that occur occur equally often.
    Distribution classes;
    // Each class becomes one row, in class order, so the row numbers ModesOf returns are also
    // class numbers. The value is left at 0 because only labels and counts are used here.
    for (int i = 0; i < table.classCount(); ++i)
        classes.rows.append({table.classText(i), 0, table.counts[i]});
    const Modes modes = ModesOf(classes);
    const QString count = QStringLiteral("ni = ") + QString::number(modes.count);
    // An empty list of modes still comes with a count, the one shared by the classes that occur,
    // and the message quotes it.
    if (modes.rows.isEmpty())
        return {QStringLiteral("classe modal: não há, todas as classes"),
                QStringLiteral("têm ") + count + QStringLiteral(".")};
    if (modes.rows.size() == 1)
        return Fitted({QStringLiteral("classe modal: ") + classes.rows[modes.rows[0]].label,
                       QStringLiteral("(") + count + QStringLiteral(")")});
    QStringList lines{QStringLiteral("classes modais (") + count + QStringLiteral(" cada):")};
    for (const int row : modes.rows)
        lines << QStringLiteral("  ") + classes.rows[row].label;
    return lines;
}

QStringList InterpolationLines(const GroupedTable &table)
{
    QStringList lines{QStringLiteral("Interpolação linear na classe onde"),
                      QStringLiteral("Ni passa n/4 (Q1), n/2 (Me), 3n/4 (Q3):")};
    const std::pair<QString, const ClassQuartile *> figures[] = {
        {QStringLiteral("Q1"), &table.q1}, {QStringLiteral("mediana"), &table.median}, {QStringLiteral("Q3"), &table.q3}};
    // The structured binding gives a pointer to the table's own quartile, so the table must
    // outlive the loop; nothing is copied.
    for (const auto &[name, q] : figures) {
        lines << name + QStringLiteral(": ") + table.quartileText(*q);
        // On two lines, so the narrow panel shows them whole:
        //   em [5; 10[, Ni de 3 a 10:
        //   5 + (5 - 3)/7 × 5
        const QString indent = QStringLiteral("  ");
        lines << Fitted({QStringLiteral("em ") + table.classText(q->index) + u',',
                         QStringLiteral("Ni de %1 a %2:").arg(q->before).arg(q->cumulative)},
                        indent);
        // The line spells out limit + (position - Ni before)/ni × width. The position is n ×
        // quarter / 4, written from an exact fraction: n = 20 gives 5 for Q1, and n = 10 gives
        // 2,5. The class's own count is obtained as cumulative less before, 10 - 3 = 7 in the
        // example above.
        lines << PanelWrapped(QStringLiteral("%1 + (%2 - %3)/%4 × %5")
                                  .arg(table.limitText(q->index), FractionText(Whole(table.total) * q->quarter, 4, 0))
                                  .arg(q->before)
                                  .arg(q->cumulative - q->before)
                                  .arg(table.widthText()),
                              indent, true);
    }
    return lines;
}

QStringList ClassTableLines(const GroupedTable &table)
{
    const QChar tab = QLatin1Char('\t');
    QStringList lines = GroupedHeadingLines(QStringLiteral("Tabela de classes"), table);
    // The headings and the cells of each row below must keep the same order, as only the tabs tie
    // them together.
    lines << QStringList{QStringLiteral("classe"), QStringLiteral("xi"), QStringLiteral("ni"), QStringLiteral("fi (%)"),
                         QStringLiteral("Ni"), QStringLiteral("Fi (%)")}
                 .join(tab);
    qint64 cumulative = 0;
    for (int i = 0; i < table.classCount(); ++i) {
        const qint64 ni = table.counts[i];
        // Added before the row is written, so Ni includes the class itself. Fi is rounded from
        // this running count and not summed from the rounded fi: counts 3 and 7 of 20 give 15 %
        // and then 50 %, with no rounding error carried down.
        cumulative += ni;
        lines << table.classText(i) + tab + table.markText(i) + tab + QString::number(ni) + tab
                + TenthsText(RoundedTenths(ni, table.total, 100)) + tab + QString::number(cumulative) + tab
                + TenthsText(RoundedTenths(cumulative, table.total, 100));
    }
    lines << ClosedClassLines(table);
    lines << ModalClassLines(table);
    lines << QStringLiteral("média: ") + table.meanText();
    lines << QStringLiteral("desvio padrão:");
    // sampleDeviation() is called only for n above 1; for a single value the line says there is
    // none, while the population figure is still written.
    lines << QStringLiteral("  amostra: ")
            + (table.total > 1 ? FloatToStr(table.sampleDeviation()) : QStringLiteral("não há (n = 1)"));
    lines << QStringLiteral("  população: ") + FloatToStr(table.populationDeviation());
    lines << QStringLiteral("Estimados a partir das marcas (xi).");
    lines << InterpolationLines(table);
    return lines;
}

StatResult ClassTableCommand(const GroupingData &data, int choice, const QString &first, const QString &width,
                             Beeper &beeper, InfoPanel &panel)
{
    // Any other choice, such as a cancelled dialog, ends here with a default result, before
    // anything is grouped or written.
    if (choice != ClassChoice::Histogram && choice != ClassChoice::Chosen)
        return {};
    GroupedTable table;
    // GroupIntoClasses is handed the beeper and the panel, so nothing is added here when it fails;
    // the result returned is the same as after a written table.
    if (!GroupIntoClasses(data, choice, first, width, beeper, panel, table))
        return {StatResult::Show::Nothing, 0, true};
    // Every figure first: an error leaves the panel as it was.
    const QStringList lines = ClassTableLines(table);
    for (const QString &line : lines)
        panel.appendLine(line);
    return {StatResult::Show::Nothing, 0, true};
}

} // namespace numivo
