// The line chart and the scatter plot, drawn headless on the 335 x 153 picture.
// Pixel positions below are worked out by hand from the chart's rules; where
// a position depends on a text's width it comes from the canvas's own
// textWidth, so the cases hold with any font.
#include "charts/LineChart.h"
#include "charts/ScatterPlot.h"

#include <QTest>

using namespace numivo;

namespace {

// The literal positions in the tests hold for this size alone: columns 0 to 334, rows 0 to 152.
// Another size moves the frame, the ticks and the title, so the expected pixels would have to be
// worked out again.
const QSize ChartSize(335, 153);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
// Fills the framed area and also lies behind the coordinate labels, so those labels are looked for
// on grey, while titles and scale labels are looked for on white.
const QRgb Grey = qRgb(192, 192, 192);
// Nothing but the discs is painted yellow in ExpectedPicture, so a yellow pixel at a computed
// centre is enough to show that a point landed there.
const QRgb Yellow = qRgb(255, 255, 0);

// First panel line after a chart is drawn. explanation() compares the text and also checks that
// the recorded line is 52 characters long, which catches a miscount made in both places.
const QString Hyphens = QStringLiteral("----------------------------------------------------");
const QString EmptyLine = QStringLiteral("A coluna seleccionada tem que ter, pelo menos, uma entrada.");
const QString InvalidLine = QStringLiteral("A coluna seleccionada tem valores inválidos.");

// Goes through the test tables as an int and is cast back in the test, so the tables need no
// metatype for it.
enum class Kind { Line, Scatter };

// Beeps and lines in the order they happen.
struct Recorder : Beeper, InfoPanel {
    // One list serves both interfaces. Draw passes the same Recorder as beeper and as panel, so
    // the list also proves that the beep comes before the text, which two separate lists could
    // not.
    QStringList events;
    void beep() override { events << QStringLiteral("beep"); }
    void appendLine(const QString &line) override { events << line; }
};

// The events are filled in both cases: a refusal leaves the beep and one reason, a drawn chart the
// beep and its explanation. The image may be dereferenced only when it holds a value.
struct Outcome {
    std::optional<QImage> image; // nothing when refused
    QStringList events;
};

// Columns 1 to 3 from row 1; ticks as three characters, "101" for 1 and 3.
Outcome Draw(Kind kind, const QList<QStringList> &columns, const QString &ticks, int withCoordinates = 0)
{
    DataTable table;
    // Row 0 is for the column titles, so the lists start at row 1: columns[0][0] goes to cell (1,
    // 1). An empty list writes no cell at all, which is how the "x empty" and "y empty" cases are
    // made.
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < columns[c].size(); ++r)
            table.setCell(c + 1, r + 1, columns[c][r]);
    // The text must have at least three characters, as it is indexed without a check. Any
    // character other than '1' leaves the column unticked.
    const ColumnTicks ticked{ticks[0] == '1', ticks[1] == '1', ticks[2] == '1'};
    Recorder recorder;
    Outcome outcome;
    // Both charts take the same arguments, so a test can run the same data through either one by
    // changing the kind alone.
    const ChartResult chart = kind == Kind::Line
        ? LineChart(table, ticked, withCoordinates, ChartSize, recorder, recorder)
        : ScatterPlot(table, ticked, withCoordinates, ChartSize, recorder, recorder);
    if (chart.drawn())
        outcome.image = chart.picture;
    // Copied whether or not a picture came out, since for a refusal this list is the only place
    // where the reason can be read.
    outcome.events = recorder.events;
    return outcome;
}

// The first two columns as x and y.
Outcome DrawXY(Kind kind, const QStringList &xs, const QStringList &ys, int withCoordinates = 0)
{
    // Column 3 gets no cells and no tick, so the chart has to work from the first two alone.
    return Draw(kind, {xs, ys}, QStringLiteral("110"), withCoordinates);
}

QString Hex(QRgb rgb)
{
    // The mask drops the alpha byte, which qRgb sets to 255; without it white would read
    // #ffffffff. The zero padding keeps black at #000000, so the texts have the same length.
    return QString::asprintf("#%06x", rgb & 0xffffff);
}

// Compares one pixel, naming it when it differs.
#define PIXEL(image, x, y, rgb)                                                                                        \
    QCOMPARE(Hex((image).pixel((x), (y))) + QStringLiteral(" at %1,%2").arg(x).arg(y),                              \
             Hex(rgb) + QStringLiteral(" at %1,%2").arg(x).arg(y))

struct Font {
    QString name;
    int height;
    bool bold;
    QColor colour;
};
// Used for the title alone; the scale labels and the coordinate labels use BodyFont. Widths must
// be measured with the font the text is drawn in, or the computed left edge is wrong.
const Font TitleFont{QStringLiteral("MS Sans Serif"), 25, true, Qt::red};
const Font BodyFont{QStringLiteral("Times New Roman"), 12, false, Qt::black};

int TextWidth(const Font &font, const QString &text)
{
    // A throwaway canvas, used only for measuring. The font has to be set before textWidth is
    // asked, since the width follows from the current font.
    ImageCanvas canvas(ChartSize.width(), ChartSize.height());
    canvas.setFont(font.name, font.height, font.bold);
    return canvas.textWidth(text);
}

// True when the chart shows `text` with its cell's top-left corner at (x, y),
// exactly as the canvas draws it there on `background`.
bool ShowsText(const QImage &chart, int x, int y, const QString &text, const Font &font, const QColor &background)
{
    // The canvas has the chart's size so that the text lands on the same coordinates and is cut at
    // the same edges as in the chart itself.
    ImageCanvas canvas(ChartSize.width(), ChartSize.height());
    canvas.setFont(font.name, font.height, font.bold);
    canvas.setFontColor(font.colour);
    canvas.setBrushColor(background);
    // Clipping to the picture keeps the pixel reads in range when a label starts left of column 0.
    // A text 40 wide that ends at column 25 starts at -15, and only columns 0 to 24 are compared.
    const QRect cell = QRect(x, y, canvas.textWidth(text), canvas.textHeight(text)) & chart.rect();
    canvas.textOut(x, y, text);
    const QImage expected = canvas.finish();
    // The whole cell is compared, background included. A label partly covered by a later disc or
    // label therefore counts as not shown, which largerXDrawnOnTop relies on.
    for (int py = cell.top(); py <= cell.bottom(); ++py)
        for (int px = cell.left(); px <= cell.right(); ++px)
            if (expected.pixel(px, py) != chart.pixel(px, py))
                return false;
    return true;
}

// The 7 x 7 disc centred on (x, y): yellow inside, black at the four
// extremes, nothing of it one pixel beyond them or in the box's corners.
void VerifyDisc(const QImage &chart, int x, int y, QRgb around)
{
    // The corners may lie on grey, on a white grid line or on the white margin, so the check rules
    // out the disc's two colours instead of asking for one given colour.
    const auto outside = [&chart](int px, int py) {
        const QRgb rgb = chart.pixel(px, py);
        return rgb != Yellow && rgb != Black;
    };
    PIXEL(chart, x, y, Yellow);
    PIXEL(chart, x - 2, y, Yellow);
    PIXEL(chart, x + 2, y, Yellow);
    PIXEL(chart, x, y - 2, Yellow);
    PIXEL(chart, x, y + 2, Yellow);
    PIXEL(chart, x - 3, y, Black);
    PIXEL(chart, x + 3, y, Black);
    PIXEL(chart, x, y - 3, Black);
    PIXEL(chart, x, y + 3, Black);
    // One colour stands for all four neighbours, so the caller needs a point whose surroundings
    // match on each side: grey in disc(), white where two grid lines cross. A failed check returns
    // from this helper only; the calling test goes on, already marked as failed.
    PIXEL(chart, x - 4, y, around);
    PIXEL(chart, x + 4, y, around);
    PIXEL(chart, x, y - 4, around);
    PIXEL(chart, x, y + 4, around);
    QVERIFY(outside(x - 3, y - 3));
    QVERIFY(outside(x + 3, y - 3));
    QVERIFY(outside(x - 3, y + 3));
    QVERIFY(outside(x + 3, y + 3));
}

QStringList Repeat(const QString &text, int count)
{
    // A count of zero or less gives an empty list.
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}


// A worked example: the points' screen centres and labels, in increasing
// order of x, computed by hand; the scale labels of the first quadrant
// ("0" then the five steps up, then the five x labels), none when centred.
struct Example {
    // ExpectedPicture indexes these without a check: a first-quadrant example must give six texts
    // here and five in xLabels. A centred example may leave both empty, as they are not read then.
    QStringList yLabels;
    QStringList xLabels;
    // The order matters twice: discs are painted in it, so a later one covers an earlier one, and
    // segments join each centre to the next.
    QList<QPoint> centres;
    // Paired with centres by index. An empty list draws no labels, and workedExamples also takes
    // it as the sign to ask for a chart without coordinates.
    QStringList labels; // coordinates, when asked for
    bool segments = false;
};

// The picture the rules give for `example`, drawn operation by operation
// with the literal places of the 335 x 153 picture.
QImage ExpectedPicture(const QString &title, const Example &example, bool centred)
{
    ImageCanvas canvas(ChartSize.width(), ChartSize.height());
    // The end pixel is left out, so ends are given one step too far: line(25, 138, 30, 138)
    // colours columns 25 to 29 and stops short of the frame.
    const auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(QColor(Grey));
    // Right and bottom are exclusive: the frame covers columns 30 to 304 and rows 30 to 138, with
    // its black border on the outermost of these.
    canvas.rectangle(30, 30, 305, 139);
    // The brush also gives the background of the texts, so it must go back to white before the
    // title and the scale labels are drawn.
    canvas.setBrushColor(Qt::white);
    canvas.setFont(TitleFont.name, TitleFont.height, TitleFont.bold);
    canvas.setFontColor(Qt::red);
    canvas.textOut((335 - canvas.textWidth(title)) / 2, 2, title);
    canvas.setFontColor(Qt::black);
    canvas.setFont(BodyFont.name, BodyFont.height, BodyFont.bold);
    if (!centred) {
        // The tick for 0 sits on the frame's bottom border, row 138, whereas a point with y = 0 is
        // centred one row lower, on 139.
        line(25, 138, 30, 138);
        // Five equal steps up from row 139: a fifth of the 100 rows is 20, so 139 - 20 = 119 and
        // so on up to 39.
        for (int row : {119, 99, 79, 59, 39}) {
            line(25, row, 30, row);
            // White is for the grid line alone. Leaving it set would draw the next tick, and later
            // the outlines of the discs, in white.
            canvas.setPenColor(Qt::white);
            line(30, row, 305, row);
            canvas.setPenColor(Qt::black);
        }
        // A fifth of 250 columns is 50, counted from column 40: 40 + 50 = 90 up to 40 + 250 = 290.
        for (int column : {90, 140, 190, 240, 290}) {
            // Drawn upwards from 143, so rows 143 to 139 become black. The white line then takes
            // over at 138 and runs up to row 30, cutting through both borders.
            line(column, 143, column, 138);
            canvas.setPenColor(Qt::white);
            line(column, 138, column, 29);
            canvas.setPenColor(Qt::black);
        }
        // Each top is 6 rows above its tick: 138 - 6 = 132 for "0", 119 - 6 = 113 for the first
        // step, up to 39 - 6 = 33.
        const int tops[] = {132, 113, 93, 73, 53, 33};
        for (int k = 0; k < 6; ++k)
            canvas.textOut(25 - canvas.textWidth(example.yLabels[k]), tops[k], example.yLabels[k]);
        for (int k = 0; k < 5; ++k)
            canvas.textOut(90 + 50 * k - canvas.textWidth(example.xLabels[k]) / 2, 141, example.xLabels[k]);
    } else {
        // The origin of the centred layout is (167, 84). The excluded end makes the axis run from
        // column 40 to 294, one column short of 295, where the largest x is placed.
        line(40, 84, 295, 84);
        // Thirteen ticks, 21 columns apart; the seventh, 41 + 6 * 21 = 167, falls on the vertical
        // axis. Each covers rows 86 up to 82.
        for (int column = 41; column <= 293; column += 21)
            line(column, 86, column, 81);
        line(167, 134, 167, 35);
        for (int row : {132, 108, 84, 60, 36})
            line(165, row, 170, row);
    }
    // A disc and its label are finished before the next point starts, so a later point may cover
    // the label of an earlier one. Drawing all the discs first and then all the labels would give
    // another picture wherever points lie close together.
    for (qsizetype i = 0; i < example.centres.size(); ++i) {
        const QPoint c = example.centres[i];
        canvas.setBrushColor(Qt::yellow);
        // The right and bottom ends are exclusive, so -3 and +4 give a box 7 wide and 7 high with
        // c in its middle.
        canvas.ellipse(c.x() - 3, c.y() - 3, c.x() + 4, c.y() + 4);
        if (i < example.labels.size()) {
            // Grey for the label's background only. The loop sets yellow again for the next disc,
            // so the brush colour does not leak from one point to the next.
            canvas.setBrushColor(QColor(Grey));
            canvas.textOut(c.x() - canvas.textWidth(example.labels[i]) / 2, c.y() + 6, example.labels[i]);
            canvas.setBrushColor(Qt::white);
        }
    }
    // Segments come after all discs and labels and so run over them. Since each leaves out its end
    // pixel, the last disc keeps a yellow centre; the other centres are blackened by the segment
    // that starts there.
    if (example.segments)
        for (qsizetype i = 1; i < example.centres.size(); ++i)
            line(example.centres[i - 1].x(), example.centres[i - 1].y(), example.centres[i].x(), example.centres[i].y());
    return canvas.finish();
}

// The first differing pixel, or an empty text.
QString FirstDifference(const QImage &got, const QImage &want)
{
    // Both pictures are brought to one format without alpha, so a difference in storage or in the
    // alpha byte is not reported as a difference in colour.
    const QImage a = got.convertToFormat(QImage::Format_RGB32);
    const QImage b = want.convertToFormat(QImage::Format_RGB32);
    // Checked before the loops, which read both pictures with the bounds of the first one.
    if (a.size() != b.size())
        return QStringLiteral("size");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("%1 instead of %2 at %3,%4").arg(Hex(a.pixel(x, y)), Hex(b.pixel(x, y))).arg(x).arg(y);
    return {};
}
} // namespace

// The expected places follow two rules. First quadrant: column 40 + x * 250 / MaxX, or 30 when x
// is 0, and row 139 - y * 100 / MaxY, both rounded. MaxX and MaxY are the largest truncated values
// raised to a multiple of 5, at least 5. Centred, once a value is negative: 128 columns either
// side of 167 and 50 rows either side of 84, with the division truncated. A slot ending in _data
// feeds the slot of the same name, which runs once for each row.
class TestPointCharts : public QObject {
    Q_OBJECT
private slots:
    // ---- refusals: nothing drawn, the reason in the panel ----
    void refusals_data()
    {
        QTest::addColumn<QList<QStringList>>("columns");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("events");
        // A valid column, used wherever the fault is meant to lie in another column or in the
        // ticks.
        const QStringList two{"1", "2"};
        const QString beep = QStringLiteral("beep");
        const QString tooLarge = ValuesTooLargeLine;
        // Exactly two ticks are needed: none, one and three all give the same message, although
        // the three columns hold valid numbers.
        QTest::newRow("no column") << QList<QStringList>{two, two, two} << "000" << QStringList{beep, TwoColumnsMessage};
        QTest::newRow("one column") << QList<QStringList>{two, two, two} << "010" << QStringList{beep, TwoColumnsMessage};
        QTest::newRow("three columns") << QList<QStringList>{two, two, two} << "111"
                                       << QStringList{beep, TwoColumnsMessage};
        QTest::newRow("x empty") << QList<QStringList>{{}, two} << "110" << QStringList{beep, EmptyLine};
        // The y column is not looked at once x is refused.
        QTest::newRow("x invalid, y empty") << QList<QStringList>{{"1", "1.5"}, {}} << "110"
                                            << QStringList{beep, InvalidLine};
        // With "101" the y values come from column 3, so that is the empty column being refused;
        // column 2 is empty too, but not ticked.
        QTest::newRow("y empty") << QList<QStringList>{two, {}, {}} << "101" << QStringList{beep, EmptyLine};
        // An empty cell between two entries is refused as invalid; it is neither skipped nor read
        // as 0.
        QTest::newRow("y with a gap") << QList<QStringList>{two, {"1", "", "3"}} << "110"
                                      << QStringList{beep, InvalidLine};
        QTest::newRow("counts differ") << QList<QStringList>{{"1", "2", "3"}, two} << "110"
                                       << QStringList{beep, SameCountMessage};
        QTest::newRow("y huge") << QList<QStringList>{two, {"1", "1E4000"}} << "110" << QStringList{beep, tooLarge};
        // The -1 selects the centred layout, so the size check is exercised there as well; "y
        // huge" covers the first quadrant.
        QTest::newRow("x huge, signed") << QList<QStringList>{{"-1", "1E100"}, two} << "110"
                                        << QStringList{beep, tooLarge};
    }
    void refusals()
    {
        QFETCH(QList<QStringList>, columns);
        QFETCH(QString, ticks);
        QFETCH(QStringList, events);
        // Both charts must refuse the same data with the same events. Comparing the whole list
        // also shows that nothing follows the reason, in particular no explanation.
        for (Kind kind : {Kind::Line, Kind::Scatter}) {
            const Outcome outcome = Draw(kind, columns, ticks);
            QVERIFY(!outcome.image);
            QCOMPARE(outcome.events, events);
        }
    }

    // ---- the 32-bit range each layout can place: the last value drawn, the next refused ----
    void rangeLimits_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<bool>("drawn");
        // First quadrant: y is scaled by 100, the largest x raised to a multiple of 5.
        QTest::newRow("y 21474836") << QStringList{"1"} << QStringList{"21474836,9"} << true;
        // 21474837 * 100 = 2147483700 is above the 32-bit limit of 2147483647. In the row before,
        // 21474836,9 counts as 21474836, and 2147483600 still fits.
        QTest::newRow("y 21474837") << QStringList{"1"} << QStringList{"21474837"} << false;
        QTest::newRow("x 2147483645") << QStringList{"2147483645,9"} << QStringList{"1"} << true;
        // Raised to a multiple of 5 this becomes 2147483650, which is out of range. 2147483645 is
        // already such a multiple and stays as it is.
        QTest::newRow("x 2147483646") << QStringList{"2147483646"} << QStringList{"1"} << false;
        // Centred: the rounded |x| is scaled by 128, |y| by 50.
        QTest::newRow("x -16777215,4") << QStringList{"-16777215,4"} << QStringList{"1"} << true;
        // Rounds to 16777216, and 16777216 * 128 = 2147483648 is one more than fits. With ,4 it
        // rounds to 16777215, giving 2147483520.
        QTest::newRow("x -16777215,5") << QStringList{"-16777215,5"} << QStringList{"1"} << false;
        // Here x is positive and the centred layout comes from the -1 in y, so the limit depends
        // on the layout and not on the sign of x itself.
        QTest::newRow("x 16777215,5 signed") << QStringList{"16777215,5", "0"} << QStringList{"1", "-1"} << false;
        QTest::newRow("y -42949672") << QStringList{"1"} << QStringList{"-42949672,9"} << true;
        // 42949673 * 50 = 2147483650 does not fit; 42949672,9 is truncated, and 42949672 * 50 =
        // 2147483600 does.
        QTest::newRow("y -42949673") << QStringList{"1"} << QStringList{"-42949673"} << false;
        QTest::newRow("y 42949673 signed") << QStringList{"-1"} << QStringList{"42949673"} << false;
        // Far beyond any integer: refused, never converted.
        QTest::newRow("y -1E4000") << QStringList{"1"} << QStringList{"-1E4000"} << false;
        QTest::newRow("x 1E4000") << QStringList{"1E4000"} << QStringList{"1"} << false;
    }
    void rangeLimits()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(bool, drawn);
        for (Kind kind : {Kind::Line, Kind::Scatter}) {
            const Outcome outcome = DrawXY(kind, xs, ys);
            QCOMPARE(bool(outcome.image), drawn);
            if (!drawn)
                QCOMPARE(outcome.events, (QStringList{QStringLiteral("beep"), ValuesTooLargeLine}));
        }
    }

    // Largest values the layouts take land where the scale puts its ends.
    void rangeLimitPositions()
    {
        // MaxX 2147483645, the point at the last x tick; MaxY 21474840.
        Outcome outcome = DrawXY(Kind::Scatter, {"2147483645", "0"}, {"0", "21474836"});
        QVERIFY(outcome.image);
        PIXEL(*outcome.image, 290, 139, Yellow);    // 0 * 100 / MaxY = 0
        // This point has x = 0 and so sits on the left edge, column 30, and not at column 40.
        PIXEL(*outcome.image, 30, 39, Yellow);      // 21474836 * 100 / 21474840 rounds to 100
        // Centred: |x| = RangeX at the right end of the horizontal half-axis.
        outcome = DrawXY(Kind::Scatter, {"16777215"}, {"-1"});
        QVERIFY(outcome.image);
        // The -1 is there to select the centred layout. The vertical range takes in x as well, so
        // 1 * 50 / 16777215 gives 0 and the point stays on row 84; its column is 167 + 128 = 295.
        PIXEL(*outcome.image, 295, 84, Yellow);
    }

    // ---- first-quadrant layout ----
    void firstQuadrantPositions_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QPoint>("centre");
        // MaxX 5 and MaxY 5 unless the values raise them.
        QTest::newRow("origin on the left edge") << QStringList{"0"} << QStringList{"0"} << QPoint(30, 139);
        // A minus sign in front of zero does not make the value negative: the chart stays in the
        // first quadrant, with the point at its origin.
        QTest::newRow("minus zero") << QStringList{"-0"} << QStringList{"-0"} << QPoint(30, 139);
        // Only x = 0 goes to column 30. 0,001 * 250 / 5 = 0,05 rounds to 0, and the point lands on
        // 40 + 0.
        QTest::newRow("tiny x near column 40") << QStringList{"0,001"} << QStringList{"5"} << QPoint(40, 39);
        QTest::newRow("x = MaxX, y = MaxY") << QStringList{"5"} << QStringList{"5"} << QPoint(290, 39);
        // MaxX comes from the truncated value, 5, but the place from the full one: 5,5 * 250 / 5 =
        // 275 and 40 + 275 = 315, to the right of the frame's last column, 304.
        QTest::newRow("5,5 beyond the frame") << QStringList{"5,5"} << QStringList{"1"} << QPoint(315, 119);
        // 3,7 * 250 / 5 = 185; 7,9 counts as 7, 7 * 100 / 15 = 46,7 rounds to 47.
        QTest::newRow("decimals") << QStringList{"3,7", "1"} << QStringList{"7,9", "12"} << QPoint(225, 92);
        // MaxY 12 -> 15: 12 * 100 / 15 = 80.
        QTest::newRow("y 12 of 15") << QStringList{"1"} << QStringList{"12"} << QPoint(90, 59);
        // MaxX 7 -> 10: 2 * 250 / 10 = 50.
        QTest::newRow("x 2 of 10") << QStringList{"2", "7"} << QStringList{"0", "0"} << QPoint(90, 139);
        // 1 * 250 / 10 = 25 and 0,5 up: 0,1 * 250 / 10 = 2,5 gives 3.
        QTest::newRow("half rounds up") << QStringList{"0,1", "10"} << QStringList{"0", "0"} << QPoint(43, 139);
        // 1 * 100 / 30 = 3,33 gives 3; MaxY 27 -> 30.
        QTest::newRow("y 1 of 30") << QStringList{"1", "2"} << QStringList{"1", "27"} << QPoint(90, 136);
    }
    void firstQuadrantPositions()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QPoint, centre);
        // The scatter plot: no segment covers a disc's centre.
        const Outcome outcome = DrawXY(Kind::Scatter, xs, ys);
        QVERIFY(outcome.image);
        PIXEL(*outcome.image, centre.x(), centre.y(), Yellow);
        // The centre pixel alone would still be yellow for a disc one or two pixels off. The black
        // left and top extremes fix the position exactly.
        PIXEL(*outcome.image, centre.x() - 3, centre.y(), Black);
        PIXEL(*outcome.image, centre.x(), centre.y() - 3, Black);
    }

    void disc()
    {
        // MaxY 10: (0,5; 3) at 65, 109, clear of grid lines and labels.
        const Outcome outcome = DrawXY(Kind::Scatter, {"0,5", "5"}, {"3", "10"});
        QVERIFY(outcome.image);
        // The second row is there for the scale; its own disc is far away at (290, 39). The first
        // gives 0,5 * 250 / 5 = 25 and 3 * 100 / 10 = 30, hence column 65 and row 109.
        VerifyDisc(*outcome.image, 65, 109, Grey);
    }

    void firstQuadrantGrid()
    {
        // One point, (65, 139), away from the lines looked at.
        const Outcome outcome = DrawXY(Kind::Scatter, {"0,5"}, {"0"});
        QVERIFY(outcome.image);
        const QImage &chart = *outcome.image;
        // The tick under the grey area, and each y tick with its white line
        // across the frame, both border columns included.
        for (int x = 25; x <= 29; ++x)
            PIXEL(chart, x, 138, Black);
        for (int row : {119, 99, 79, 59, 39}) {
            for (int x = 25; x <= 29; ++x)
                PIXEL(chart, x, row, Black);
            for (int x = 30; x <= 304; ++x)
                PIXEL(chart, x, row, White);
            PIXEL(chart, 305, row, White);
            // The row below each grid line shows grey inside and the black border at column 30, so
            // the line is one pixel thick and cuts the border on its own row only.
            PIXEL(chart, 31, row + 1, Grey);
            PIXEL(chart, 30, row + 1, Black);
        }
        // Each x tick below the frame (its lower part under the label from
        // row 141 on), its white line up through both borders.
        for (int column : {90, 140, 190, 240, 290}) {
            for (int y = 139; y <= 140; ++y)
                PIXEL(chart, column, y, Black);
            for (int y = 30; y <= 138; ++y)
                PIXEL(chart, column, y, White);
            // Right beside the white line the top and bottom borders are still black, and the fill
            // above the bottom one is grey.
            PIXEL(chart, column + 1, 30, Black);
            PIXEL(chart, column + 1, 138, Black);
            PIXEL(chart, column + 1, 137, Grey);
        }
    }

    void scaleLabels_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("yLabels"); // 0 then the five steps
        QTest::addColumn<QStringList>("xLabels");
        // A largest value of 0 still gives a scale up to 5, so the steps are 1 and nothing is
        // divided by zero.
        QTest::newRow("all zero") << QStringList{"0", "0"} << QStringList{"0", "0"}
                                  << QStringList{"0", "1", "2", "3", "4", "5"} << QStringList{"1", "2", "3", "4", "5"};
        // 12 is raised to 15, in steps of 3. 4,9 counts as 4 and is raised to 5, in steps of 1.
        QTest::newRow("y 12, x 4,9") << QStringList{"4,9"} << QStringList{"12"}
                                     << QStringList{"0", "3", "6", "9", "12", "15"}
                                     << QStringList{"1", "2", "3", "4", "5"};
        // A value that is already a multiple of 5 is not raised to the next one, so the point lies
        // on the last tick.
        QTest::newRow("15 stays 15") << QStringList{"15"} << QStringList{"15"}
                                     << QStringList{"0", "3", "6", "9", "12", "15"}
                                     << QStringList{"3", "6", "9", "12", "15"};
        QTest::newRow("y 16 -> 20, x 101 -> 105") << QStringList{"101"} << QStringList{"16"}
                                                  << QStringList{"0", "4", "8", "12", "16", "20"}
                                                  << QStringList{"21", "42", "63", "84", "105"};
        // Wider than the margin: the labels run off the left edge.
        QTest::newRow("large y") << QStringList{"1"} << QStringList{"21474836"}
                                 << QStringList{"0", "4294968", "8589936", "12884904", "17179872", "21474840"}
                                 << QStringList{"1", "2", "3", "4", "5"};
    }
    void scaleLabels()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, yLabels);
        QFETCH(QStringList, xLabels);
        const Outcome outcome = DrawXY(Kind::Line, xs, ys);
        QVERIFY(outcome.image);
        const QImage &chart = *outcome.image;
        // Right-aligned to column 25: "0" at row 132, then 6 rows above each tick.
        const int tops[] = {132, 113, 93, 73, 53, 33};
        for (int k = 0; k < 6; ++k)
            QVERIFY2(ShowsText(chart, 25 - TextWidth(BodyFont, yLabels[k]), tops[k], yLabels[k], BodyFont, Qt::white),
                     qPrintable(yLabels[k]));
        // Centred on the x ticks, at row 141.
        for (int k = 0; k < 5; ++k) {
            // The label's left edge is the tick less half the text's width, in integer division,
            // the same rule as in ExpectedPicture; rounding the other way would shift labels of
            // odd width by one column.
            const int tick = 90 + 50 * k;
            QVERIFY2(ShowsText(chart, tick - TextWidth(BodyFont, xLabels[k]) / 2, 141, xLabels[k], BodyFont, Qt::white),
                     qPrintable(xLabels[k]));
        }
    }

    void titles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QString>("title");
        // The rows with -1 take the centred layout, which must keep the title and the frame of the
        // first quadrant.
        QTest::newRow("line") << int(Kind::Line) << QStringList{"1"} << "Gráfico de linhas";
        QTest::newRow("line centred") << int(Kind::Line) << QStringList{"-1"} << "Gráfico de linhas";
        QTest::newRow("scatter") << int(Kind::Scatter) << QStringList{"1"} << "Nuvem de Pontos";
        QTest::newRow("scatter centred") << int(Kind::Scatter) << QStringList{"-1"} << "Nuvem de Pontos";
    }
    void titles()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, xs);
        QFETCH(QString, title);
        const Outcome outcome = DrawXY(Kind(kind), xs, {"1"});
        QVERIFY(outcome.image);
        const int x = (335 - TextWidth(TitleFont, title)) / 2;
        QVERIFY(ShowsText(*outcome.image, x, 2, title, TitleFont, Qt::white));
        // The frame of margin 30.
        PIXEL(*outcome.image, 30, 31, Black);
        PIXEL(*outcome.image, 304, 31, Black);
        // The frame's last column is 304, so 305 is already background. Column 200, used for the
        // bottom border, lies between the grid columns 190 and 240, where the border stays black.
        PIXEL(*outcome.image, 305, 31, White);
        PIXEL(*outcome.image, 200, 138, Black);
        PIXEL(*outcome.image, 200, 139, White);
    }

    // ---- coordinates labels ----
    void coordinates_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QString>("label");
        // The place uses the full x but the truncated y: 3,7 * 250 / 5 = 185 gives column 225, and
        // 12 * 100 / 15 = 80 gives row 59. The label truncates both.
        QTest::newRow("x and y truncated") << QStringList{"3,7"} << QStringList{"12,9"} << QPoint(225, 59) << "(3, 12)";
        QTest::newRow("zero") << QStringList{"0"} << QStringList{"0"} << QPoint(30, 139) << "(0, 0)";
        // Centred: x -2,6 rounds to 3 for the place, truncates to -2 for the label.
        QTest::newRow("centred") << QStringList{"-2,6", "4"} << QStringList{"-3", "1"} << QPoint(71, 121) << "(-2, -3)";
        // |-0,5| rounds to 1, and 1 * 128 / 2 = 64 puts the point at 167 - 64 = 103. The label
        // truncates to 0 and shows no minus sign.
        QTest::newRow("centred -0,5") << QStringList{"-0,5", "2"} << QStringList{"2", "1"} << QPoint(103, 34) << "(0, 2)";
    }
    void coordinates()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QPoint, centre);
        QFETCH(QString, label);
        for (Kind kind : {Kind::Line, Kind::Scatter}) {
            const Outcome with = DrawXY(kind, xs, ys, 1);
            QVERIFY(with.image);
            const int left = centre.x() - TextWidth(BodyFont, label) / 2;
            QVERIFY(ShowsText(*with.image, left, centre.y() + 6, label, BodyFont, QColor(Grey)));
            // The same place is looked at without coordinates and must not match; this shows that
            // the label comes from the option and that the comparison can fail.
            const Outcome without = DrawXY(kind, xs, ys, 0);
            QVERIFY(!ShowsText(*without.image, left, centre.y() + 6, label, BodyFont, QColor(Grey)));
        }
    }

    // ---- centred layout ----
    void centredAxes()
    {
        // A point in the upper-left quarter, away from the axes.
        const Outcome outcome = DrawXY(Kind::Scatter, {"-1"}, {"1"});
        // Both ranges are 1, so the disc is centred on (39, 34) and covers columns 36 to 42 and
        // rows 31 to 37, clear of the pixels read below.
        QVERIFY(outcome.image);
        const QImage &chart = *outcome.image;
        PIXEL(chart, 39, 84, Grey);
        for (int x = 40; x <= 294; ++x)
            PIXEL(chart, x, 84, Black);
        PIXEL(chart, 295, 84, Grey);
        for (int k = 0; k <= 12; ++k) {
            const int x = 41 + 21 * k;
            if (x == 167)
                continue; // on the vertical axis
            // Rows 81 and 87 bound the tick: it covers 82 to 86, two rows above the axis and two
            // below.
            PIXEL(chart, x, 81, Grey);
            for (int y = 82; y <= 86; ++y)
                PIXEL(chart, x, y, Black);
            PIXEL(chart, x, 87, Grey);
        }
        PIXEL(chart, 167, 35, Grey);
        for (int y = 36; y <= 134; ++y)
            PIXEL(chart, 167, y, Black);
        PIXEL(chart, 167, 135, Grey);
        for (int row : {132, 108, 84, 60, 36}) {
            // On row 84 the pixels beside the tick belong to the horizontal axis and so are black;
            // beside the other ticks they are grey.
            PIXEL(chart, 164, row, row == 84 ? Black : Grey);
            for (int x = 165; x <= 169; ++x)
                PIXEL(chart, x, row, Black);
            PIXEL(chart, 170, row, row == 84 ? Black : Grey);
        }
        // No grid, no scale: nothing left of and below the frame.
        PIXEL(chart, 90, 119, Grey);
        for (int y = 30; y < 153; ++y)
            for (int x = 0; x < 30; ++x)
                PIXEL(chart, x, y, White);
        for (int y = 139; y < 153; ++y)
            for (int x = 0; x < 335; ++x)
                PIXEL(chart, x, y, White);
    }

    void centredPositions_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QList<QPoint>>("centres"); // in increasing order of x
        // RangeX 10; RangeY takes in the x values: 10.
        QTest::newRow("ends of x") << QStringList{"10", "-10"} << QStringList{"-5", "5"}
                                   << QList<QPoint>{{39, 59}, {295, 109}};
        // RangeX 4, RangeY 20: 3 * 128 / 4 = 96, 20 * 50 / 20 = 50, 1 * 50 / 20 = 2.
        QTest::newRow("y range") << QStringList{"-3", "4"} << QStringList{"20", "-1"}
                                 << QList<QPoint>{{71, 34}, {295, 86}};
        // -0,5 selects this layout; its y counts as 0.
        QTest::newRow("y -0,5") << QStringList{"2", "4"} << QStringList{"-0,5", "4"}
                                << QList<QPoint>{{231, 84}, {295, 34}};
        // RangeX 4 from the truncated 4,5, which rounds to 5: 5 * 128 / 4 = 160,
        // beyond the axis end at 295.
        QTest::newRow("x beyond the axis") << QStringList{"-4", "4,5"} << QStringList{"0", "0"}
                                           << QList<QPoint>{{39, 84}, {327, 84}};
        // Zero ranges count as 1: |x| rounds to 0 or 1.
        QTest::newRow("zero ranges") << QStringList{"0", "0,4", "0,5"} << QStringList{"-0,9", "0", "0,9"}
                                     << QList<QPoint>{{167, 84}, {167, 84}, {295, 84}};
        // RangeX is 0 after truncation and counts as 1, while |-0,5| rounds to 1: 1 * 128 / 1 puts
        // the point at 167 - 128 = 39. The -1 in y lands 50 rows below the axis, on 134.
        QTest::newRow("x zero range, y -1") << QStringList{"-0,5", "0"} << QStringList{"0", "-1"}
                                            << QList<QPoint>{{39, 84}, {167, 134}};
    }
    void centredPositions()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QList<QPoint>, centres);
        const Outcome outcome = DrawXY(Kind::Scatter, xs, ys);
        QVERIFY(outcome.image);
        for (const QPoint &centre : centres)
            PIXEL(*outcome.image, centre.x(), centre.y(), Yellow);
    }

    void layoutChoice_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<bool>("centred");
        QTest::newRow("no sign") << QStringList{"1", "2"} << QStringList{"1", "2"} << false;
        // The layout depends on the values being negative, not on a minus sign in the text. In the
        // last row -0,5 does count as negative, although it truncates to 0.
        QTest::newRow("minus zero") << QStringList{"-0", "2"} << QStringList{"1", "-0"} << false;
        QTest::newRow("x negative") << QStringList{"1", "-2"} << QStringList{"1", "2"} << true;
        QTest::newRow("y -0,5") << QStringList{"1", "2"} << QStringList{"-0,5", "2"} << true;
    }
    void layoutChoice()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(bool, centred);
        const Outcome outcome = DrawXY(Kind::Scatter, xs, ys);
        QVERIFY(outcome.image);
        // Column 100 lies between the ticks at 83 and 104 and off the grid columns, so this pixel
        // is black only because of the axis.
        PIXEL(*outcome.image, 100, 84, centred ? Black : Grey);   // the horizontal axis
        PIXEL(*outcome.image, 100, 39, centred ? Grey : White);   // the top grid line
    }

    // ---- whole pictures of worked examples, every pixel ----
    void workedExamples_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QStringList>("yLabels");
        QTest::addColumn<QStringList>("xLabels");
        QTest::addColumn<QList<QPoint>>("centres");
        QTest::addColumn<QStringList>("labels"); // empty: without coordinates
        const int line = int(Kind::Line);
        const int scatter = int(Kind::Scatter);
        // Given out of order and with decimals on purpose, so that sorting, truncation and
        // rounding all show in the finished picture.
        const QStringList xs{"4", "1", "3", "0,5", "2,6"};
        const QStringList ys{"2", "5", "0", "12", "7,9"};
        const QStringList zeroToFive{"0", "1", "2", "3", "4", "5"};
        const QStringList oneToFive{"1", "2", "3", "4", "5"};
        // MaxX 4 -> 5, MaxY 12 -> 15. Sorted: (0,5; 12) (1; 5) (2,6; 7) (3; 0) (4; 2).
        // Columns 40 + 0,5 * 50 = 65, 90, 170, 190, 240; rows 139 - 80, 139 - 33 (33,3),
        // 139 - 47 (46,7), 139 - 0, 139 - 13 (13,3).
        const QList<QPoint> firstQuadrant{{65, 59}, {90, 106}, {170, 92}, {190, 139}, {240, 126}};
        const QStringList firstLabels{"(0, 12)", "(1, 5)", "(2, 7)", "(3, 0)", "(4, 2)"};
        QTest::newRow("line, coordinates") << line << xs << ys << false
                                           << QStringList{"0", "3", "6", "9", "12", "15"} << oneToFive
                                           << firstQuadrant << firstLabels;
        QTest::newRow("scatter") << scatter << xs << ys << false << QStringList{"0", "3", "6", "9", "12", "15"}
                                 << oneToFive << firstQuadrant << QStringList();
        // x all 0 (MaxX 1 -> 5) on the left edge, joined in row order; MaxY 3 -> 5.
        QTest::newRow("x zeros, line, coordinates")
            << line << QStringList{"0", "0", "0"} << QStringList{"3", "1", "2"} << false << zeroToFive << oneToFive
            << QList<QPoint>{{30, 79}, {30, 119}, {30, 99}} << QStringList{"(0, 3)", "(0, 1)", "(0, 2)"};
        // -4 makes it centred: RangeX 4, RangeY 12. Columns 167 - 128, then 1 * 128 / 4
        // for 0,5 and 1, 3 * 128 / 4 for 2,6 and 3; rows 84 - 100 / 12 (8), 84 - 50,
        // 84 - 250 / 12 (20), 84 - 350 / 12 (29), 84.
        QTest::newRow("line centred, coordinates")
            << line << QStringList{"-4", "1", "3", "0,5", "2,6"} << ys << true << QStringList() << QStringList()
            << QList<QPoint>{{39, 76}, {199, 34}, {199, 64}, {263, 55}, {263, 84}}
            << QStringList{"(-4, 2)", "(0, 12)", "(1, 5)", "(2, 7)", "(3, 0)"};
        // RangeX 10, RangeY 10 (from x, above the largest |y| 7): 3,5 rounds to 4,
        // 4 * 128 / 10 = 51; rows 84 + 2 * 50 / 10, 84, 84 - 7 * 50 / 10.
        QTest::newRow("scatter centred, coordinates")
            << scatter << QStringList{"3,5", "-10", "0"} << QStringList{"7", "-2", "-0,9"} << true << QStringList()
            << QStringList() << QList<QPoint>{{39, 94}, {167, 84}, {218, 49}}
            << QStringList{"(-10, -2)", "(0, 0)", "(3, 7)"};
    }
    void workedExamples()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(bool, centred);
        QFETCH(QStringList, yLabels);
        QFETCH(QStringList, xLabels);
        QFETCH(QList<QPoint>, centres);
        QFETCH(QStringList, labels);
        // The list of labels doubles as the switch: an empty one asks for the chart without
        // coordinates.
        const Outcome outcome = DrawXY(Kind(kind), xs, ys, labels.isEmpty() ? 0 : 1);
        QVERIFY(outcome.image);
        const Example example{yLabels, xLabels, centres, labels, Kind(kind) == Kind::Line};
        const QString title = Kind(kind) == Kind::Line ? QStringLiteral("Gráfico de linhas") : QStringLiteral("Nuvem de Pontos");
        // An empty text means that no pixel differs; otherwise the failure names the first
        // differing pixel, counted row by row from the top.
        QCOMPARE(FirstDifference(*outcome.image, ExpectedPicture(title, example, centred)), QString());
    }

    // ---- segments ----
    void segments()
    {
        // Both at column 90 (x 1 of 5), y 0 then 5: a vertical segment in row
        // order, drawn over both discs, the end pixel excluded.
        Outcome outcome = DrawXY(Kind::Line, {"1", "1"}, {"0", "5"});
        QVERIFY(outcome.image);
        for (int y = 40; y <= 139; ++y)
            PIXEL(*outcome.image, 90, y, Black);
        PIXEL(*outcome.image, 90, 39, Yellow);
        // The other row order runs the other way.
        outcome = DrawXY(Kind::Line, {"1", "1"}, {"5", "0"});
        for (int y = 39; y <= 138; ++y)
            PIXEL(*outcome.image, 90, y, Black);
        PIXEL(*outcome.image, 90, 139, Yellow);
        // Rows in decreasing x are joined in increasing x: 90 -> 190 -> 290 on row 39.
        outcome = DrawXY(Kind::Line, {"5", "3", "1"}, {"5", "5", "5"});
        for (int x = 90; x <= 289; ++x)
            PIXEL(*outcome.image, x, 39, Black);
        PIXEL(*outcome.image, 290, 39, Yellow);
        // The first disc covers columns 87 to 93, so 86 is plain grid line: nothing is drawn to
        // the left of the smallest x.
        PIXEL(*outcome.image, 86, 39, White);
        // The scatter plot joins nothing: the grid line stays white between discs.
        outcome = DrawXY(Kind::Scatter, {"5", "3", "1"}, {"5", "5", "5"});
        // Columns between the discs, where a segment along row 39 would show up black.
        for (int x : {100, 150, 200, 250})
            PIXEL(*outcome.image, x, 39, White);
        for (int x : {90, 190, 290})
            PIXEL(*outcome.image, x, 39, Yellow);
    }

    void centredSegments()
    {
        // (-10, 0) -> (10, 0): along the axis row from column 39 up to 294.
        const Outcome outcome = DrawXY(Kind::Line, {"10", "-10"}, {"0", "0"});
        QVERIFY(outcome.image);
        for (int x = 39; x <= 294; ++x)
            PIXEL(*outcome.image, x, 84, Black);
        // The last pixel of the segment is left out, so the disc at the right end keeps its yellow
        // centre.
        PIXEL(*outcome.image, 295, 84, Yellow);
    }

    void singlePoint()
    {
        const Outcome line = DrawXY(Kind::Line, {"1"}, {"3"});
        const Outcome scatter = DrawXY(Kind::Scatter, {"1"}, {"3"});
        QVERIFY(line.image && scatter.image);
        // The same picture but for the title: no segment.
        const QRect below(0, 30, 335, 123);
        // Rows 30 to 152, that is everything from the top of the frame down. The titles differ, so
        // the rows above are left out of the comparison.
        QCOMPARE(line.image->copy(below), scatter.image->copy(below));
        VerifyDisc(*line.image, 90, 79, White); // 3 of 5 on the grid crossing
    }

    void rowOrder()
    {
        // Sorted by x, the same x keeping row order: the same pictures.
        const QStringList xs{"4", "1", "3", "1", "2"};
        // The two rows with x = 1 have different y values, 5 and then 1. A sort that swapped them
        // would change the segments, so the comparison depends on their keeping row order.
        const QStringList ys{"2", "5", "0", "1", "4"};
        const QStringList sortedXs{"1", "1", "2", "3", "4"};
        const QStringList sortedYs{"5", "1", "4", "0", "2"};
        for (Kind kind : {Kind::Line, Kind::Scatter})
            for (int withCoordinates : {0, 1})
                for (const QStringList &signedYs : {ys, QStringList{"2", "5", "0", "-1", "4"}}) {
                    QStringList sortedSigned = sortedYs;
                    // The second variant puts -1 in the fourth row, which is the second one with x
                    // = 1 and so has index 1 after sorting. The sign selects the centred layout,
                    // so both layouts are covered.
                    if (signedYs != ys)
                        sortedSigned[1] = QStringLiteral("-1");
                    const Outcome unsorted = DrawXY(kind, xs, signedYs, withCoordinates);
                    const Outcome sorted = DrawXY(kind, sortedXs, sortedSigned, withCoordinates);
                    QVERIFY(unsorted.image && sorted.image);
                    QCOMPARE(*unsorted.image, *sorted.image);
                }
    }

    void largerXDrawnOnTop()
    {
        // 2,1 and 2,2 land on columns 145 and 150, both labelled "(2, 3)":
        // whatever the row order, the larger x is painted last.
        const QString label = QStringLiteral("(2, 3)");
        // The labels start only 5 columns apart and overlap, so just the one painted last can be
        // found whole. The places are 40 + 2,1 * 50 = 145 and 40 + 2,2 * 50 = 150.
        const int half = TextWidth(BodyFont, label) / 2;
        for (const QStringList &xs : {QStringList{"2,2", "2,1"}, QStringList{"2,1", "2,2"}}) {
            const Outcome outcome = DrawXY(Kind::Scatter, xs, {"3", "3"}, 1);
            QVERIFY(outcome.image);
            PIXEL(*outcome.image, 145, 79, Yellow);
            PIXEL(*outcome.image, 150, 79, Yellow);
            QVERIFY(ShowsText(*outcome.image, 150 - half, 85, label, BodyFont, QColor(Grey)));
            QVERIFY(!ShowsText(*outcome.image, 145 - half, 85, label, BodyFont, QColor(Grey)));
        }
    }

    // ---- every row, up to 200 ----
    void everyRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("51 rows") << 51;
        QTest::newRow("200 rows") << 200;
    }
    void everyRow()
    {
        QFETCH(int, rows);
        // All rows (1, 1) but the last, (5, 5).
        QStringList column = Repeat(QStringLiteral("1"), rows - 1) << QStringLiteral("5");
        for (Kind kind : {Kind::Line, Kind::Scatter}) {
            const Outcome outcome = DrawXY(kind, column, column);
            QVERIFY(outcome.image);
            // Only the scatter plot is checked in full here: in the line chart the last segment
            // crosses this disc and blackens part of it.
            if (kind == Kind::Scatter)
                VerifyDisc(*outcome.image, 290, 39, White);
            // Holds for both charts, since the last segment leaves out its end pixel. If the final
            // row were dropped there would be no disc here at all.
            PIXEL(*outcome.image, 290, 39, Yellow);
            // The last segment starts from the many (1, 1) points.
            PIXEL(*outcome.image, 90, 119, kind == Kind::Line ? Black : Yellow);
        }
    }

    // ---- the explanation ----
    void explanation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<int>("withCoordinates");
        QTest::addColumn<QStringList>("lines");
        // The lines are compared exactly, so the space at the end of the first one counts, as does
        // the one in centredText.
        const QStringList hint{"Clique sobre o gráfico com o botão do ", "lado direito do rato para ver o gráfico"};
        const QStringList lineText{Hyphens,
                                   "Este gráfico de linhas é usado habitualmente",
                                   "para representar fenómenos contínuos (tempo,",
                                   "etc). A linha surge, assim, como uma",
                                   "representação gráfica de uma variável ao",
                                   "longo de um eixo contínuo.",
                                   ""};
        // Nearly the same words as lineText but broken at other places, so the line chart has a
        // text for each layout. The scatter plot uses one text for both.
        const QStringList centredText{Hyphens,
                                      "Este gráfico de linhas é usado",
                                      "habitualmente para representar",
                                      "fenómenos contínuos (tempo, etc).",
                                      "A linha surge, assim, como uma",
                                      "representação gráfica de uma ",
                                      "variável ao longo de um eixo contínuo.",
                                      ""};
        const QStringList scatterText{Hyphens,
                                      "NUVEM DE PONTOS:",
                                      "É uma representação gráfica para os",
                                      "dados bivariados, em que cada par de",
                                      "dados (xi, yi) é representado por um",
                                      "ponto de coordenadas (xi, yi), num",
                                      "sistema de eixos coordenados.",
                                      ""};
        // The hint names what the click would lead to, not what is on show: a chart with
        // coordinates offers the one without them, and the other way round.
        const QStringList with = hint + QStringList{"sem coordenadas.", ""};
        const QStringList without = hint + QStringList{"com coordenadas.", ""};
        const int line = int(Kind::Line);
        const int scatter = int(Kind::Scatter);
        QTest::newRow("line") << line << QStringList{"1"} << 0 << lineText + without;
        QTest::newRow("line, coordinates") << line << QStringList{"1"} << 1 << lineText + with;
        QTest::newRow("line centred") << line << QStringList{"-1"} << 0 << centredText + without;
        QTest::newRow("line centred, coordinates") << line << QStringList{"-1"} << 1 << centredText + with;
        QTest::newRow("scatter") << scatter << QStringList{"1"} << 0 << scatterText + without;
        QTest::newRow("scatter, coordinates") << scatter << QStringList{"1"} << 1 << scatterText + with;
        QTest::newRow("scatter centred") << scatter << QStringList{"-1"} << 0 << scatterText + without;
    }
    void explanation()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, xs);
        QFETCH(int, withCoordinates);
        QFETCH(QStringList, lines);
        const Outcome outcome = DrawXY(Kind(kind), xs, {"1"}, withCoordinates);
        QVERIFY(outcome.image);
        // The beep is heard for a drawn chart too, before the first line of text, and not only for
        // a refusal.
        QCOMPARE(outcome.events, QStringList{QStringLiteral("beep")} + lines);
        QCOMPARE(outcome.events.at(1).size(), 52);
    }

    // ---- the column choice ----
    void columnChoice_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QPoint>("centre");
        // Column c holds c and 5: x from the lower-numbered ticked column.
        QTest::newRow("1 and 2") << "110" << QPoint(90, 99);  // (1, 2) on MaxX 5, MaxY 5
        QTest::newRow("1 and 3") << "101" << QPoint(90, 79);  // (1, 3)
        // Column 1 is not ticked, so x comes from column 2: 2 * 250 / 5 = 100 gives column 140,
        // and 3 * 100 / 5 = 60 gives row 79.
        QTest::newRow("2 and 3") << "011" << QPoint(140, 79); // (2, 3)
    }
    // What a screen reader is told: the chart and its x and y columns by their titles.
    void description_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("description");
        QTest::newRow("line 1 and 3") << int(Kind::Line) << "101" << "Gráfico de linhas — x: Coluna 1; y: Peso";
        QTest::newRow("scatter 2 and 3") << int(Kind::Scatter) << "011" << "Nuvem de Pontos — x: Altura; y: Peso";
        // Three ticks are refused, and a refused chart has an empty description.
        QTest::newRow("refused") << int(Kind::Scatter) << "111" << "";
    }
    void description()
    {
        QFETCH(int, kind);
        QFETCH(QString, ticks);
        QFETCH(QString, description);
        DataTable table;
        // Called before the two titles are set, so those are the ones in place when the chart is
        // made. Column 1 gets no title of its own and is expected as "Coluna 1".
        table.writeHeadings();
        table.setCell(2, 0, QStringLiteral("Altura"));
        table.setCell(3, 0, QStringLiteral("Peso"));
        for (int c = 1; c <= 3; ++c)
            table.setCell(c, 1, QStringLiteral("1"));
        const ColumnTicks ticked{ticks[0] == '1', ticks[1] == '1', ticks[2] == '1'};
        Recorder recorder;
        const ChartResult chart = Kind(kind) == Kind::Line
            ? LineChart(table, ticked, 0, ChartSize, recorder, recorder)
            : ScatterPlot(table, ticked, 0, ChartSize, recorder, recorder);
        QCOMPARE(chart.description, description);
    }

    void columnChoice()
    {
        QFETCH(QString, ticks);
        QFETCH(QPoint, centre);
        // The 5 in each column keeps MaxX and MaxY at 5 whichever pair is ticked, and its point
        // goes to (290, 39), away from the centre being checked.
        const Outcome outcome = Draw(Kind::Scatter, {{"1", "5"}, {"2", "5"}, {"3", "5"}}, ticks);
        QVERIFY(outcome.image);
        PIXEL(*outcome.image, centre.x(), centre.y(), Yellow);
    }
};

// Supplies main() with the application object that Qt's fonts need. The moc file has to be
// included after the class because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestPointCharts)
#include "tst_pointcharts.moc"
