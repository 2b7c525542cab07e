// The chart commands and the printed report on random tables and random
// ticks. A chart is either refused with its reason in the panel, or drawn in
// full at the picture's size with its explanation; the report of any table
// fits its pages.
#include "FuzzCheck.h"
#include "FuzzGui.h"
#include "FuzzTable.h"

#include "charts/BarChart.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/ScatterPlot.h"
#include "core/Errors.h"
#include "print/PrintedReport.h"

#include <deque>
#include <memory>

using namespace numivo;
using fuzztable::Quiet;

namespace {

const QSize ChartSize(335, 153);

// Gives the report one image per page. canvas() is the newest page, so the constructor opens the
// first one; without it back() would be called on an empty deque.
class ImagePages : public ReportPages {
public:
    explicit ImagePages(QSize size) : m_size(size) { newPage(); }
    Canvas &canvas() override { return *m_pages.back(); }
    void newPage() override
    {
        // Tested before the page is added, so 400 pages may exist and the request for a 401st
        // fails. A layout that never advances ends here instead of filling memory.
        FUZZ_CHECK(m_pages.size() < 400, QStringLiteral("no end of pages"));
        m_pages.push_back(std::make_unique<ImageCanvas>(m_size.width(), m_size.height()));
    }
    int count() const { return int(m_pages.size()); }

private:
    QSize m_size;
    // Each canvas is held by pointer, so a reference from canvas() stays valid when later pages
    // are added.
    std::deque<std::unique_ptr<ImageCanvas>> m_pages;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzgui::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    DataTable table;
    // The table, the ticks and the page size draw on the same input in this order; changing the
    // order gives a saved input another meaning.
    fuzztable::Fill(table, input);
    const ColumnTicks ticks{input.ConsumeBool(), input.ConsumeBool(), input.ConsumeBool()};
    const int withCoordinates = input.ConsumeBool() ? 1 : 0;

    // Keeps the picture of the last kind drawn, and stays null if none was; the report is then
    // laid out without a chart image.
    QImage last;
    for (int kind = 0; kind < 4; ++kind) {
        // New for each kind, so that the line count below belongs to this chart alone.
        Quiet quiet;
        ChartResult result;
        try {
            switch (kind) {
            case 0:
                result = DrawBarChart(table, ticks, ChartSize, quiet, quiet);
                break;
            case 1:
                result = DrawHistogram(table, ticks, ChartSize, quiet, quiet);
                break;
            case 2:
                result = LineChart(table, ticks, withCoordinates, ChartSize, quiet, quiet);
                break;
            default:
                result = ScatterPlot(table, ticks, withCoordinates, ChartSize, quiet, quiet);
                break;
            }
        } catch (const FloatError &) {
            continue; // arithmetic beyond the range reaches the error report
        }
        if (result.drawn()) {
            FUZZ_CHECK(result.picture.size() == ChartSize, QStringLiteral("chart %1").arg(kind));
            FUZZ_CHECK(quiet.lines > 0, QStringLiteral("chart %1 drawn without explanation").arg(kind));
            last = result.picture;
        } else {
            FUZZ_CHECK(quiet.lines > 0, QStringLiteral("chart %1 refused without a reason").arg(kind));
        }
    }

    ReportContent content;
    content.picture = last;
    content.pictureBoxHeight = ChartSize.height();
    content.table = &table;
    content.columns = ChoosePrintedColumns(ticks[0], ticks[1], ticks[2]);
    // Heights from 120 to 152 make a page shorter than the chart's own 153, so the report also
    // meets a picture box taller than its page.
    const QSize page(400, input.ConsumeIntegralInRange<int>(120, 1200));
    const PrintScale scale{input.ConsumeIntegralInRange<int>(1, 2), input.ConsumeIntegralInRange<int>(1, 2)};
    ImagePages pages(page);
    const int used = DrawReport(pages, content, scale);
    // A page opened but not counted, or counted but not opened, fails here.
    FUZZ_CHECK(used == pages.count() && used >= 1, QString::number(used));
    return 0;
}
