// The layout of the printed report on a recording canvas: every character is
// 7 units wide and 12 high, so a line is 14 units and every expected position
// below is worked out by hand from the layout in screen pixels.
#include "print/PrintedReport.h"

#include <QtTest>

using namespace numivo;

namespace {

constexpr int CharWidth = 7;
constexpr int CharHeight = 12;
// The step from one printed line to the next: the report is expected to add 2 units to the text
// height. Titles at 163 therefore put the rule at 177, and successive rows lie 14 apart.
constexpr int Line = CharHeight + 2;

// One call of textOut, with x the left edge of the text. There is no operator==, so the tests
// compare whole lists through Describe and single fields directly.
struct Text {
    int x, y;
    QString text;
};
struct Segment {
    int x1, y1, x2, y2;
};
// What one page received, each list in the order of the calls. Tests index into texts, so the
// order counts: the titles come first, then the cells row by row.
struct Page {
    QList<Text> texts;
    QList<Segment> lines;
    QList<QRect> pictures; // corners x1, y1 and x2, y2 as given
};

// Records what is drawn, page by page.
class RecordingPages : public ReportPages, public Canvas {
public:
    // The default height keeps every row on the first page, so only tests that pass a smaller
    // height see page breaks. Tests that leave out the range expect every page to be drawn.
    explicit RecordingPages(int pageHeight = 100000, PageRange range = {}) : m_height(pageHeight), m_range(range)
    {
        // The first page is open before anything is drawn, so a report of n pages calls newPage n
        // - 1 times and pages.last() is valid from the start.
        pages.append(Page{});
    }

    QList<Page> pages;

    // The object is its own canvas, so the drawing calls can reach the page list that newPage
    // extends.
    Canvas &canvas() override { return *this; }
    void newPage() override { pages.append(Page{}); }
    // The size of the list is the number of the current page, counted from 1. Blank pages must be
    // appended too, or the numbers of the later pages would shift.
    bool drawsThisPage() const override { return m_range.contains(int(pages.size())); }

    int width() const override { return 100000; }
    int height() const override { return m_height; }
    // Colours and fonts leave no trace in the record, so a test on this canvas passes whatever the
    // report sets; the widths and heights below do not depend on the font either.
    void setBrushColor(const QColor &) override {}
    void setPenColor(const QColor &) override {}
    void setFont(const QString &, int, bool) override {}
    void setFontColor(const QColor &) override {}
    // QFAIL returns from this override only. The report goes on drawing, but the running test is
    // already marked as failed.
    void rectangle(int, int, int, int) override { QFAIL("no rectangles in the report"); }
    void fillRect(int, int, int, int) override { QFAIL("no filled areas in the report"); }
    void ellipse(int, int, int, int) override { QFAIL("no ellipses in the report"); }
    void moveTo(int x, int y) override { m_pos = QPoint(x, y); }
    // Draws from the pen position and leaves the pen at the end, so a second lineTo without a
    // moveTo would continue the line from there.
    void lineTo(int x, int y) override
    {
        pages.last().lines.append({m_pos.x(), m_pos.y(), x, y});
        m_pos = QPoint(x, y);
    }
    QPoint penPos() const override { return m_pos; }
    // Records the text and moves the pen to its right end at the same height: "Coluna 1" drawn at
    // x = 22 leaves the pen at 22 + 56 = 78.
    void textOut(int x, int y, const QString &text) override
    {
        pages.last().texts.append({x, y, text});
        m_pos = QPoint(x + textWidth(text), y);
    }
    int textWidth(const QString &text) const override { return CharWidth * int(text.size()); }
    int textHeight(const QString &) const override { return CharHeight; }
    void stretchDraw(int x1, int y1, int x2, int y2, const QImage &picture) override
    {
        // A null picture leaves no record, so emptyPictureLeavesItsPlace holds whether the report
        // skips the call or passes the null image on.
        if (!picture.isNull())
            pages.last().pictures.append(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }

private:
    int m_height;
    PageRange m_range;
    QPoint m_pos;
};

// The picture is as high as the picture box that Content sets, 153, so at scale 1 it ends at 153
// and the titles follow 10 lower, at 163.
QImage Chart()
{
    QImage picture(335, 153, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// The content keeps a pointer to the table, not a copy, so the table must outlive it. The box
// height stays 153 whatever picture is given, which is why the table keeps its place under an
// empty one.
ReportContent Content(const DataTable &table, PrintedColumns columns, QImage picture = Chart())
{
    ReportContent content;
    content.picture = std::move(picture);
    content.pictureBoxHeight = 153;
    content.table = &table;
    content.columns = columns;
    return content;
}

// Fills the column from row 1 down, since row 0 holds the title. An empty string in the list is
// written as a cell too, which makes the gap in firstColumnCountDecidesRows_data.
void Fill(DataTable &table, int column, const QStringList &cells)
{
    for (int r = 0; r < cells.size(); ++r)
        table.setCell(column, r + 1, cells[r]);
}

// Numbered("a", 3) gives a1, a2, a3, so a cell's text tells which row it came from. An empty
// prefix gives the bare numbers.
QStringList Numbered(const QString &prefix, int count)
{
    QStringList cells;
    for (int r = 1; r <= count; ++r)
        cells << prefix + QString::number(r);
    return cells;
}

// Turns the list into one string such as "(72,326 Coluna 2)", so a failed QCOMPARE shows every
// position at once. The order of the items is part of the comparison.
QString Describe(const QList<Text> &texts)
{
    QStringList parts;
    for (const Text &t : texts)
        parts << QStringLiteral("(%1,%2 %3)").arg(t.x).arg(t.y).arg(t.text);
    return parts.join(u' ');
}

// Start and end are written as drawn: the same line drawn from the other end gives a different
// string and fails the comparison.
QString Describe(const QList<Segment> &lines)
{
    QStringList parts;
    for (const Segment &s : lines)
        parts << QStringLiteral("(%1,%2)-(%3,%4)").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2);
    return parts.join(u' ');
}

} // namespace

using TextList = QList<Text>;
using SegmentList = QList<Segment>;
// PrintedColumns is the type of a data column in tableLayout_data, and QTest stores and fetches
// such values by their meta type.
Q_DECLARE_METATYPE(PrintedColumns)

class TestPrintedReport : public QObject {
    Q_OBJECT
private slots:
    // QTest runs the private slots in this order and finds the data of a test by its name plus
    // "_data". Rename both together, or the test runs without its rows and QFETCH fails.
    void printedColumns_data();
    void printedColumns();
    void scale_data();
    void scale();
    void tableLayout_data();
    void tableLayout();
    void pictureStretchedByBothScales();
    void emptyPictureLeavesItsPlace();
    void firstColumnCountDecidesRows_data();
    void firstColumnCountDecidesRows();
    void emptyFirstColumnPrintsOnlyPicture();
    void cellTextsPrintedUnchanged();
    void wideTitles();
    void longTableGoesOnOverPages_data();
    void longTableGoesOnOverPages();
    void furtherPagesRepeatTitlesAndRule();
    void chosenPagesOnly_data();
    void chosenPagesOnly();
    void pixelsOnImagePages();
    void pageSequence_data();
    void pageSequence();
    void pageTooShortForARowStillMovesOn_data();
    void pageTooShortForARowStillMovesOn();
};

void TestPrintedReport::printedColumns_data()
{
    QTest::addColumn<bool>("box1");
    QTest::addColumn<bool>("box2");
    QTest::addColumn<bool>("box3");
    QTest::addColumn<QList<int>>("expected");
    // No box ticked means all three columns, the same result as all ticked.
    QTest::newRow("none") << false << false << false << QList<int>{1, 2, 3};
    QTest::newRow("1") << true << false << false << QList<int>{1};
    QTest::newRow("2") << false << true << false << QList<int>{2};
    QTest::newRow("3") << false << false << true << QList<int>{3};
    QTest::newRow("1 2") << true << true << false << QList<int>{1, 2};
    QTest::newRow("1 3") << true << false << true << QList<int>{1, 3};
    QTest::newRow("2 3") << false << true << true << QList<int>{2, 3};
    QTest::newRow("all") << true << true << true << QList<int>{1, 2, 3};
}

void TestPrintedReport::printedColumns()
{
    QFETCH(bool, box1);
    QFETCH(bool, box2);
    QFETCH(bool, box3);
    QFETCH(QList<int>, expected);
    const PrintedColumns printed = ChoosePrintedColumns(box1, box2, box3);
    // The count is compared first, and a mismatch ends the test, so the loop cannot read past the
    // end of expected.
    QCOMPARE(printed.count, int(expected.size()));
    for (int i = 0; i < printed.count; ++i)
        QCOMPARE(printed.column[i], expected[i]);
}

void TestPrintedReport::scale_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");
    // 600 / 96 is 6.25, and the scale is the whole part, 6.
    QTest::newRow("600 dots on 96") << 600 << 600 << 96 << 6 << 6;
    QTest::newRow("1200 by 600") << 1200 << 600 << 96 << 12 << 6;
    // 300 / 96 is 3.125 and 360 / 96 is 3.75. Both give 3, so the scale is cut off and not rounded
    // to the nearest.
    QTest::newRow("divides down") << 300 << 360 << 96 << 3 << 3;
    QTest::newRow("screen-like device") << 96 << 96 << 96 << 1 << 1;
    QTest::newRow("large screen fonts") << 600 << 600 << 120 << 5 << 5;
    // Coarser than the screen: one dot per pixel, never a scale of 0.
    QTest::newRow("72 dots on 96") << 72 << 72 << 96 << 1 << 1;
}

void TestPrintedReport::scale()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(int, ppi);
    QFETCH(int, sx);
    QFETCH(int, sy);
    const PrintScale scale = ComputePrintScale(dpiX, dpiY, ppi);
    QCOMPARE(scale.sx, sx);
    QCOMPARE(scale.sy, sy);
}

// Two rows, scale 2: titles at (153 + 10) * 2 = 326, the rule 14 lower at 340,
// the rows from 343 on. "Coluna n" is 56 wide: its title starts at
// (200 - 56) / 2 = 72 in its place; the places begin at 0, 210 and 420.
void TestPrintedReport::tableLayout_data()
{
    QTest::addColumn<PrintedColumns>("columns");
    QTest::addColumn<TextList>("texts");
    QTest::addColumn<SegmentList>("lines");

    // Cells "a1" (14 wide) ... end at 190, 420 and 650.
    auto place = [](int index, int column) {
        const QString c = QString::number(column);
        const QString a = QStringLiteral("abc").mid(column - 1, 1);
        // The right ends at scale 1 are 95, 210 and 325, here doubled. The gaps are not those of
        // the 210 wide places, so each end is listed and not computed from the index.
        const int ends[] = {190, 420, 650};
        return TextList{{72 + 210 * index, 326, QStringLiteral("Coluna ") + c},
                        {ends[index] - 14, 343, a + u'1'},
                        {ends[index] - 14, 357, a + u'2'}};
    };
    // Puts the places into the order of drawing: entry 0 of each place is its title, entries 1 and
    // 2 are its rows. Two places give title, title, a1, c1, a2, c2.
    auto merged = [](const QList<TextList> &places) {
        // Titles first, then row by row.
        TextList texts;
        for (const TextList &p : places)
            texts << p[0];
        for (int row = 1; row <= 2; ++row)
            for (const TextList &p : places)
                texts << p[row];
        return texts;
    };

    // With one column the rule under the titles still runs to 420, as it does with two, although
    // the cells end at 190; there is no vertical rule.
    QTest::newRow("column 2 alone") << ChoosePrintedColumns(false, true, false) << merged({place(0, 2)})
                                    << SegmentList{{0, 340, 420, 340}};
    // Column 3 moves up into the second place, so no gap is left for the unticked column 2. The
    // vertical rule runs from 340 to 343 + 2 * 14 = 371.
    QTest::newRow("columns 1 and 3") << ChoosePrintedColumns(true, false, true)
                                     << merged({place(0, 1), place(1, 3)})
                                     << SegmentList{{0, 340, 420, 340}, {210, 340, 210, 371}};
    QTest::newRow("columns 2 and 3") << ChoosePrintedColumns(false, true, true)
                                     << merged({place(0, 2), place(1, 3)})
                                     << SegmentList{{0, 340, 420, 340}, {210, 340, 210, 371}};
    // The rule ends with the last column at 650. The second vertical rule stands at 430, which is
    // 10 to the right of the end of the second column's cells at 420.
    const SegmentList threeRules{{0, 340, 650, 340}, {210, 340, 210, 371}, {430, 340, 430, 371}};
    QTest::newRow("all three") << ChoosePrintedColumns(true, true, true)
                               << merged({place(0, 1), place(1, 2), place(2, 3)}) << threeRules;
    QTest::newRow("none ticked") << ChoosePrintedColumns(false, false, false)
                                 << merged({place(0, 1), place(1, 2), place(2, 3)}) << threeRules;
}

void TestPrintedReport::tableLayout()
{
    QFETCH(PrintedColumns, columns);
    QFETCH(TextList, texts);
    QFETCH(SegmentList, lines);
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, {QStringLiteral("a1"), QStringLiteral("a2")});
    Fill(table, 2, {QStringLiteral("b1"), QStringLiteral("b2")});
    Fill(table, 3, {QStringLiteral("c1"), QStringLiteral("c2")});

    RecordingPages pages;
    QCOMPARE(DrawReport(pages, Content(table, columns), {2, 2}), 1);
    QCOMPARE(pages.pages.size(), 1);
    QCOMPARE(Describe(pages.pages[0].texts), Describe(texts));
    QCOMPARE(Describe(pages.pages[0].lines), Describe(lines));
}

void TestPrintedReport::pictureStretchedByBothScales()
{
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, {QStringLiteral("1")});
    RecordingPages pages;
    // Different scales show which one is used where: the picture becomes 335 * 2 = 670 wide and
    // 153 * 3 = 459 high. With sy the titles would start at 489.
    DrawReport(pages, Content(table, ChoosePrintedColumns(true, false, false)), {2, 3});
    QCOMPARE(pages.pages[0].pictures, QList<QRect>{QRect(QPoint(0, 0), QPoint(670, 459))});
    // The table still begins at (153 + 10) * sx, even where the picture reaches lower.
    QCOMPARE(pages.pages[0].texts.first().y, 326);
}

void TestPrintedReport::emptyPictureLeavesItsPlace()
{
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, {QStringLiteral("1")});
    RecordingPages pages;
    DrawReport(pages, Content(table, ChoosePrintedColumns(true, false, false), QImage()), {6, 6});
    QVERIFY(pages.pages[0].pictures.isEmpty());
    // (153 + 10) * 6 = 978, the same place as under a full picture.
    QCOMPARE(pages.pages[0].texts.first().y, 978);
    QCOMPARE(pages.pages[0].texts.first().text, QStringLiteral("Coluna 1"));
}

void TestPrintedReport::firstColumnCountDecidesRows_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("printedFirst");
    QTest::addColumn<QStringList>("printedSecond");
    // The first column has 3 entries, so 7 and 8 of the second column are not printed.
    QTest::newRow("3 entries, then 5") << QStringList{"1", "2", "3"} << QStringList{"4", "5", "6", "7", "8"}
                                       << QStringList{"1", "2", "3"} << QStringList{"4", "5", "6"};
    // Cells missing from the second column are still drawn, as empty texts, so each row adds
    // exactly two entries to the record.
    QTest::newRow("second shorter") << QStringList{"1", "2", "3"} << QStringList{"9"}
                                    << QStringList{"1", "2", "3"} << QStringList{"9", "", ""};
    // Three entries in rows 1, 2 and 4: rows 1 to 3 are printed, row 4 is not.
    QTest::newRow("gap in the first") << QStringList{"1", "2", "", "4"} << QStringList{"5", "6", "7", "8"}
                                      << QStringList{"1", "2", ""} << QStringList{"5", "6", "7"};
}

void TestPrintedReport::firstColumnCountDecidesRows()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, printedFirst);
    QFETCH(QStringList, printedSecond);
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, first);
    Fill(table, 2, second);
    RecordingPages pages;
    DrawReport(pages, Content(table, ChoosePrintedColumns(true, true, false)), {1, 1});
    const TextList &texts = pages.pages[0].texts;
    // This also guards the indexing below: two titles, then a pair of cells for each row, so row r
    // is at 2 + 2 * r and 3 + 2 * r.
    QCOMPARE(texts.size(), 2 + 2 * printedFirst.size());
    for (int r = 0; r < printedFirst.size(); ++r) {
        // The first row is at 163 + 14 + 3 = 180, the second at 194.
        const int y = 163 + Line + 3 + r * Line;
        const Text &a = texts[2 + 2 * r];
        const Text &b = texts[3 + 2 * r];
        QCOMPARE(a.text, printedFirst[r]);
        QCOMPARE(b.text, printedSecond[r]);
        QCOMPARE(a.y, y);
        QCOMPARE(b.y, y);
        // Cells are aligned on the right. An empty text has no width, so it must start at the
        // right end itself, 95 or 210.
        QCOMPARE(a.x + CharWidth * a.text.size(), 95);
        QCOMPARE(b.x + CharWidth * b.text.size(), 210);
    }
    // The rule between the columns runs down to the line under the last row.
    const int bottom = 163 + Line + 3 + printedFirst.size() * Line;
    QCOMPARE(Describe(pages.pages[0].lines), Describe(SegmentList{{0, 177, 210, 177}, {105, 177, 105, bottom}}));
}

void TestPrintedReport::emptyFirstColumnPrintsOnlyPicture()
{
    DataTable table;
    table.writeHeadings();
    // Column 2 has entries, but the first printed column is column 1 and it is empty. No rows
    // means no titles and no rules either.
    Fill(table, 2, {QStringLiteral("1"), QStringLiteral("2")});
    RecordingPages pages;
    QCOMPARE(DrawReport(pages, Content(table, ChoosePrintedColumns(false, false, false)), {6, 6}), 1);
    QCOMPARE(pages.pages.size(), 1);
    QCOMPARE(pages.pages[0].pictures.size(), 1);
    QVERIFY(pages.pages[0].texts.isEmpty());
    QVERIFY(pages.pages[0].lines.isEmpty());
}

void TestPrintedReport::cellTextsPrintedUnchanged()
{
    DataTable table;
    table.writeHeadings();
    const QStringList cells{QStringLiteral("abc"), QStringLiteral("1.5"), QStringLiteral(" 7 "),
                            QStringLiteral("1E3"), QStringLiteral("-0"), QStringLiteral(" ")};
    // Column 1 stays empty, yet all six rows are expected: the first column printed decides the
    // number of rows, not column 1 of the table. The cell holding a single space counts as an
    // entry.
    Fill(table, 3, cells);
    RecordingPages pages;
    DrawReport(pages, Content(table, ChoosePrintedColumns(false, false, true)), {1, 1});
    const TextList &texts = pages.pages[0].texts;
    QCOMPARE(texts.size(), 1 + cells.size());
    for (int r = 0; r < cells.size(); ++r) {
        QCOMPARE(texts[1 + r].text, cells[r]);
        // Spaces count in the width: " 7 " is 21 wide and starts at 95 - 21 = 74.
        QCOMPARE(texts[1 + r].x, 95 - CharWidth * int(cells[r].size()));
    }
}

void TestPrintedReport::wideTitles()
{
    DataTable table;
    table.setCell(1, 0, QStringLiteral("Quinze letras!!")); // 105 wide
    table.setCell(2, 0, QStringLiteral("Catorze letras")); // 98 wide
    table.setCell(3, 0, QStringLiteral("Quinze letras!!"));
    // One entry in column 1 is needed, because a table without rows prints no titles.
    Fill(table, 1, {QStringLiteral("1")});
    RecordingPages pages;
    DrawReport(pages, Content(table, ChoosePrintedColumns(true, true, true)), {1, 1});
    const TextList &texts = pages.pages[0].texts;
    // (100 - 105) * 0.5 = -2.5, truncated toward zero: -2, not -3.
    QCOMPARE(texts[0].x, -2);
    // (100 - 98) / 2 = 1, moved by the 105 of the second place.
    QCOMPARE(texts[1].x, 1 + 105);
    QCOMPARE(texts[2].x, -2 + 210);
    QCOMPARE(texts[0].text, QStringLiteral("Quinze letras!!"));
}

// Scale 1, pages 250 high. Page 1: titles at 163, rule at 177, rows at 180 + 14k
// while the row ends by 250: 180 ... 236, so 5 rows. Further pages: titles at 0,
// rule at 14, rows at 17 + 14k up to 236, so 16 rows.
void TestPrintedReport::longTableGoesOnOverPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("perPage");
    // The fifth row starts at 236 and ends at exactly 250, so a row may touch the foot of the
    // page.
    QTest::newRow("fits one page") << 5 << QList<int>{5};
    QTest::newRow("one row over") << 6 << QList<int>{5, 1};
    // On a further page the sixteenth row starts at 17 + 15 * 14 = 227 and ends at 241; a
    // seventeenth would need 255.
    QTest::newRow("second page full") << 21 << QList<int>{5, 16};
    QTest::newRow("third page begun") << 22 << QList<int>{5, 16, 1};
    // 5 + 12 * 16 = 197 rows fill thirteen pages, and the last 3 go on the fourteenth.
    QTest::newRow("whole column") << 200 << QList<int>{5, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 3};
}

void TestPrintedReport::longTableGoesOnOverPages()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, perPage);
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, Numbered(QStringLiteral("a"), rows));
    Fill(table, 2, Numbered(QStringLiteral("b"), rows));
    RecordingPages pages(250);
    QCOMPARE(DrawReport(pages, Content(table, ChoosePrintedColumns(true, true, false)), {1, 1}),
             int(perPage.size()));
    QCOMPARE(pages.pages.size(), perPage.size());
    // The count runs on over the pages, so a row lost or printed twice at a page break shows up as
    // a wrong text.
    int next = 1;
    for (int p = 0; p < perPage.size(); ++p) {
        const TextList &texts = pages.pages[p].texts;
        // Each page has its own two titles before its rows, the last page included.
        QCOMPARE(texts.size(), 2 + 2 * perPage[p]);
        for (int k = 0; k < perPage[p]; ++k, ++next) {
            QCOMPARE(texts[2 + 2 * k].text, QStringLiteral("a%1").arg(next));
            QCOMPARE(texts[3 + 2 * k].text, QStringLiteral("b%1").arg(next));
            QVERIFY(texts[2 + 2 * k].y + Line <= 250);
        }
    }
    QCOMPARE(next, rows + 1);
}

void TestPrintedReport::furtherPagesRepeatTitlesAndRule()
{
    DataTable table;
    table.writeHeadings();
    // Replaces a heading after writeHeadings, to show that the further pages take their titles
    // from the table too.
    table.setCell(2, 0, QStringLiteral("Pesos"));
    // Eight rows: five fit on page 1 and rows 6 to 8 go on page 2.
    Fill(table, 1, Numbered(QString(), 8));
    Fill(table, 2, Numbered(QString(), 8));
    Fill(table, 3, Numbered(QString(), 8));
    RecordingPages pages(250);
    QCOMPARE(DrawReport(pages, Content(table, ChoosePrintedColumns(false, false, false)), {1, 1}), 2);
    const Page &first = pages.pages[0];
    const Page &second = pages.pages[1];
    QCOMPARE(first.pictures.size(), 1);
    QVERIFY(second.pictures.isEmpty());
    // Same places as on page 1, titles at the top: "Coluna 1" is 56 wide, "Pesos" 35.
    const TextList titles{{22, 0, QStringLiteral("Coluna 1")}, {32 + 105, 0, QStringLiteral("Pesos")},
                          {22 + 210, 0, QStringLiteral("Coluna 3")}};
    QCOMPARE(Describe(second.texts.mid(0, 3)), Describe(titles));
    const TextList rows{{95 - 7, 17, QStringLiteral("6")}, {210 - 7, 17, QStringLiteral("6")},
                        {325 - 7, 17, QStringLiteral("6")}, {95 - 7, 31, QStringLiteral("7")},
                        {210 - 7, 31, QStringLiteral("7")}, {325 - 7, 31, QStringLiteral("7")},
                        {95 - 7, 45, QStringLiteral("8")}, {210 - 7, 45, QStringLiteral("8")},
                        {325 - 7, 45, QStringLiteral("8")}};
    QCOMPARE(Describe(second.texts.mid(3)), Describe(rows));
    // The vertical rules end under the last row of this page: 17 + 3 * 14 = 59.
    QCOMPARE(Describe(second.lines), Describe(SegmentList{{0, 14, 325, 14}, {105, 14, 105, 59}, {215, 14, 215, 59}}));
    // Page 1 keeps its own rules, down to its last row.
    QCOMPARE(Describe(first.lines),
             Describe(SegmentList{{0, 177, 325, 177}, {105, 177, 105, 250}, {215, 177, 215, 250}}));
}

// Pages 40 high: no row fits under the picture, so page 1 holds the picture
// alone; the further pages have room for titles, rule and one row at 17 (ending
// at 31), and a page 20 high still takes one row each.
void TestPrintedReport::pageTooShortForARowStillMovesOn_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::newRow("one row a page") << 40;
    QTest::newRow("not even one") << 20;
}

void TestPrintedReport::pageTooShortForARowStillMovesOn()
{
    QFETCH(int, pageHeight);
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, Numbered(QString(), 4));
    RecordingPages pages(pageHeight);
    // One page for the picture and one for each of the four rows. At height 20 a row ends at 31,
    // below the foot of the page, and is printed all the same; waiting for room would never end.
    QCOMPARE(DrawReport(pages, Content(table, ChoosePrintedColumns(true, false, false)), {1, 1}), 5);
    QCOMPARE(pages.pages[0].pictures.size(), 1);
    QVERIFY(pages.pages[0].texts.isEmpty());
    QVERIFY(pages.pages[0].lines.isEmpty());
    for (int p = 1; p <= 4; ++p) {
        const TextList &texts = pages.pages[p].texts;
        // One title and one cell. At height 40 a second row would end at 45, so it moves to the
        // next page.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].y, 0);
        // Page index p holds row p, because the picture page at index 0 takes no row.
        QCOMPARE(texts[1].text, QString::number(p));
        QCOMPARE(texts[1].y, 17);
    }
}

// Pages outside the range are laid out but left blank; the pages in it are
// exactly those of the whole report.
void TestPrintedReport::chosenPagesOnly_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("first page") << 1 << 1;
    QTest::newRow("two in the middle") << 2 << 3;
    // The last two of the fourteen pages, the final one holding only 3 rows.
    QTest::newRow("to the end") << 13 << 14;
    QTest::newRow("beyond the end") << 15 << 20;
}

void TestPrintedReport::chosenPagesOnly()
{
    QFETCH(int, first);
    QFETCH(int, last);
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, Numbered(QStringLiteral("a"), 200));
    Fill(table, 2, Numbered(QStringLiteral("b"), 200));
    const ReportContent content = Content(table, ChoosePrintedColumns(false, false, false));
    RecordingPages whole(250);
    QCOMPARE(DrawReport(whole, content, {1, 1}), 14);
    RecordingPages chosen(250, {first, last});
    // The result counts the pages laid out, not those drawn, so it stays 14 even for the range 15
    // to 20, where every page is blank.
    QCOMPARE(DrawReport(chosen, content, {1, 1}), 14);
    QCOMPARE(chosen.pages.size(), 14);
    for (int p = 1; p <= 14; ++p) {
        const Page &page = chosen.pages[p - 1];
        if (p < first || p > last) {
            QVERIFY(page.texts.isEmpty() && page.lines.isEmpty() && page.pictures.isEmpty());
            continue;
        }
        QCOMPARE(Describe(page.texts), Describe(whole.pages[p - 1].texts));
        QCOMPARE(Describe(page.lines), Describe(whole.pages[p - 1].lines));
        QCOMPARE(page.pictures, whole.pages[p - 1].pictures);
    }
}

// The same report with the real font and pixel rules, on image pages: the
// picture in its corner, the rule under the titles one line below their top,
// the vertical rule from the rule to the line under the last row (its end
// pixel excluded), the cells ending just short of their right ends.
void TestPrintedReport::pixelsOnImagePages()
{
    DataTable table;
    table.writeHeadings();
    Fill(table, 1, {QStringLiteral("1,5"), QStringLiteral("22"), QStringLiteral("333")});
    Fill(table, 2, {QStringLiteral("abc"), QStringLiteral("4"), QStringLiteral("55")});
    QImage picture = Chart();
    // The chart is white like the paper, so it is coloured here to make its edges visible.
    picture.fill(QColor(255, 255, 128));
    const QList<QImage> pages =
        DrawReportOnImages(Content(table, ChoosePrintedColumns(true, true, false), picture), QSize(400, 600), {1, 1});
    QCOMPARE(pages.size(), 1);
    const QImage &page = pages[0];
    // Drops the alpha byte, so the colours compare as plain RGB values.
    auto colour = [&page](int x, int y) { return page.pixel(x, y) & 0xFFFFFF; };
    const QRgb yellow = 0xFFFF80, white = 0xFFFFFF, black = 0;
    QCOMPARE(colour(0, 0), yellow);
    // The last pixel inside the 335 by 153 picture; the next two checks are the first pixels
    // outside it.
    QCOMPARE(colour(334, 152), yellow);
    QCOMPARE(colour(335, 0), white);
    QCOMPARE(colour(0, 153), white);

    // Searches down from the top of the titles, since the line height depends on the real font.
    // Both x = 0 and x = 150 must be black, so ink of the second title around 150 is not taken for
    // the rule.
    int rule = 163;
    while (rule < 260 && !(colour(0, rule) == black && colour(150, rule) == black))
        ++rule;
    QVERIFY(rule < 260);
    // The measured line height, which takes the place of Line in the sums below.
    const int line = rule - 163;
    QVERIFY(line > 8);
    QCOMPARE(colour(209, rule), black);
    // The rule is drawn to x = 210, but the end pixel of a line is left out, so 209 is the last
    // black one.
    QCOMPARE(colour(210, rule), white);
    int bottom = rule;
    while (colour(105, bottom) == black)
        ++bottom;
    // bottom is the first pixel under the vertical rule. With a line height of 14, the rule would
    // cover 3 + 42 = 45 pixels.
    QCOMPARE(bottom - rule, 3 + 3 * line);

    // Finds the rightmost pixel of the cells that is not white, so the grey edges of smoothed
    // letters count as well. The vertical rule at 105 is skipped. Without any ink it returns -1,
    // which fails the lower bounds below.
    auto rightmostInk = [&](int from, int to) {
        int right = -1;
        for (int y = rule + 3; y < bottom; ++y)
            for (int x = from; x < to; ++x)
                if (colour(x, y) != white && x != 105)
                    right = std::max(right, x);
        return right;
    };
    const int first = rightmostInk(0, 105), second = rightmostInk(106, 400);
    // The cells end at 95, so 94 is the last pixel they may touch. The few pixels down to 90 allow
    // for the blank margin a glyph has on its right.
    QVERIFY2(first <= 94 && first >= 90, qPrintable(QString::number(first)));
    QVERIFY2(second <= 209 && second >= 205, qPrintable(QString::number(second)));
    // Nothing under the table.
    for (int x = 0; x < 400; ++x)
        QCOMPARE(colour(x, bottom + 1), white);
}

// The pages a job sends for a report of `pages` pages, listed by hand.
void TestPrintedReport::pageSequence_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<QList<int>>("sequence");
    // First and last both 0 stand for the whole report.
    QTest::newRow("every page once") << 3 << 0 << 0 << 1 << true << false << QList<int>{1, 2, 3};
    QTest::newRow("one page") << 1 << 0 << 0 << 1 << true << false << QList<int>{1};
    QTest::newRow("range") << 5 << 2 << 4 << 1 << true << false << QList<int>{2, 3, 4};
    QTest::newRow("range past the end") << 3 << 2 << 9 << 1 << true << false << QList<int>{2, 3};
    // Nothing is left to print, and asking for two copies does not change that.
    QTest::newRow("range beyond the end") << 3 << 4 << 6 << 2 << true << false << QList<int>{};
    QTest::newRow("last page first") << 3 << 0 << 0 << 1 << true << true << QList<int>{3, 2, 1};
    QTest::newRow("collated copies") << 3 << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("uncollated copies") << 3 << 0 << 0 << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("copies of one page") << 1 << 0 << 0 << 3 << false << false << QList<int>{1, 1, 1};
    // The order is reversed within each copy, and the whole copy is then repeated: 3, 2, 3, 2.
    QTest::newRow("reversed range, collated")
        << 5 << 2 << 3 << 2 << true << true << QList<int>{3, 2, 3, 2};
    // Without collating, the copies of one page stay together, also when the last page comes
    // first.
    QTest::newRow("reversed range, uncollated")
        << 5 << 2 << 3 << 3 << false << true << QList<int>{3, 3, 3, 2, 2, 2};
    QTest::newRow("no copies asked is one") << 2 << 0 << 0 << 0 << true << false << QList<int>{1, 2};
}

void TestPrintedReport::pageSequence()
{
    QFETCH(int, pages);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(QList<int>, sequence);
    QCOMPARE(PrintedPageSequence(pages, PrintOrder{{first, last}, copies, collate, lastFirst}), sequence);
}

// Also creates the application object, which must exist before pixelsOnImagePages can draw text
// with a real font.
QTEST_MAIN(TestPrintedReport)
#include "tst_printedreport.moc"
