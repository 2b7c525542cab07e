#pragma once
// The printed report: the chart picture at the top left of the first page and
// under it the printed columns of the table with their titles and rules. A
// table longer than a page goes on over further pages, each starting with the
// titles and the rule again.
#include "charts/Canvas.h"
#include "core/Errors.h"
#include "table/DataTable.h"
#include <QImage>
#include <QList>
#include <QSize>
#include <array>

class QPagedPaintDevice;
class QPaintDevice;

namespace numivo {

// The columns the report prints, in ascending order.
struct PrintedColumns {
    int count = 3;
    std::array<int, 3> column{1, 2, 3};
};

// From the "Gráficos" check boxes; none ticked prints all three.
PrintedColumns ChoosePrintedColumns(bool box1, bool box2, bool box3);

// Device units per screen pixel on each axis.
struct PrintScale {
    int sx = 1;
    int sy = 1;
};

// The printer's dots per inch over the window's pixels per inch, whole numbers.
PrintScale ComputePrintScale(int printerDpiX, int printerDpiY, int windowPpi);

// What goes on the pages.
struct ReportContent {
    QImage picture;            // the chart picture; a null image draws nothing
    int pictureBoxHeight = 0;  // height of the chart control, in screen pixels
    const DataTable *table = nullptr;
    PrintedColumns columns;
};

// The pages a report is drawn on.
class ReportPages {
public:
    virtual ~ReportPages() = default;
    // The current page; its height is the printable height of every page.
    virtual Canvas &canvas() = 0;
    virtual void newPage() = 0;
    // False for a page that is laid out but not drawn.
    virtual bool drawsThisPage() const { return true; }
};

// Draws the report with the given scale; returns the number of pages used.
int DrawReport(ReportPages &pages, const ReportContent &content, PrintScale scale);

// The report on white pages of pageSize device pixels, drawn with the print
// font at this scale: the report without a printer, for previews and timing.
QList<QImage> DrawReportOnImages(const ReportContent &content, QSize pageSize, PrintScale scale);

// A print job that could not be begun, continued or ended.
class PrintError : public Error {
public:
    using Error::Error;
};

// Pages first to last of the report, counted from 1; 0 to 0 is every page.
struct PageRange {
    int first = 0;
    int last = 0;
    bool contains(int page) const { return (first == 0 && last == 0) || (page >= first && page <= last); }
};

// The pages a job sends: those of the range, last first when asked, and the
// copies the device does not make by itself, whole reports one after the
// other when collated, each page repeated in a row when not.
struct PrintOrder {
    PageRange range;
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
};

// Report pages, counted from 1, in the order they go to the device.
QList<int> PrintedPageSequence(int pageCount, const PrintOrder &order);

// The number of pages of the report on the device, laid out without a job.
int CountReportPages(const QPaintDevice &device, const ReportContent &content, int windowPpi);

// What the user is told when the range holds none of the report's pageCount
// pages; empty when it holds at least one.
QString PageRangeRefusal(int pageCount, const PageRange &range);

// Prints the report on a printer or a PDF writer in the given order: begins
// the job, draws and ends the job on every path; returns the number of pages
// of the whole report. A range holding none of them begins no job at all. A
// job writing a file names it in the message of a failed start.
int PrintReport(QPagedPaintDevice &device, const ReportContent &content, int windowPpi, const PrintOrder &order = {},
                const QString &outputFile = {});

} // namespace numivo
