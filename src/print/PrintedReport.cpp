#include "print/PrintedReport.h"
#include "table/ColumnChecks.h"
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace numivo {

PrintedColumns ChoosePrintedColumns(bool box1, bool box2, bool box3)
{
    PrintedColumns printed;
    printed.count = 0;
    const bool ticked[3] = {box1, box2, box3};
    for (int c = 1; c <= 3; ++c)
        if (ticked[c - 1])
            printed.column[printed.count++] = c;
    if (printed.count == 0)
        return PrintedColumns{};
    return printed;
}

PrintScale ComputePrintScale(int printerDpiX, int printerDpiY, int windowPpi)
{
    // A device coarser than the screen would give a scale of 0 and draw the
    // whole report into one corner: it is drawn at one dot per pixel instead.
    if (windowPpi <= 0)
        return {};
    return {std::max(1, printerDpiX / windowPpi), std::max(1, printerDpiY / windowPpi)};
}

namespace {

// Screen-pixel positions of the three column places.
constexpr int TitleBoxWidth = 100;
constexpr int PlaceOffset[3] = {0, 105, 210};
constexpr int CellEnd[3] = {95, 210, 325};
constexpr int VerticalRule[2] = {105, 215};
constexpr int TableGap = 10;
constexpr int RuleGap = 3;

class ReportWriter {
public:
    ReportWriter(ReportPages &pages, const ReportContent &content, PrintScale scale)
        : m_pages(pages), m_content(content), m_sx(scale.sx), m_sy(scale.sy)
    {
    }

    int write()
    {
        drawPicture();
        const PrintedColumns &printed = m_content.columns;
        const int n = m_content.table ? CountColumnEntries(*m_content.table, printed.column[0]) : 0;
        if (n == 0)
            return 1;
        m_lineHeight = canvas().textHeight(QStringLiteral("I")) + 2;
        int y = (m_content.pictureBoxHeight + TableGap) * m_sx;
        int pages = 1;
        // Under a picture that leaves no room for a row the table starts on page 2.
        if (!fits(firstRowTop(y))) {
            m_pages.newPage();
            ++pages;
            y = 0;
        }
        for (int row = 1;;) {
            drawTitles(y);
            y += m_lineHeight;
            const int top = y;
            y += RuleGap;
            // At least one row on every further page, so even a tiny page moves on.
            do {
                drawRow(row, y);
                y += m_lineHeight;
                ++row;
            } while (row <= n && fits(y));
            drawRules(top, y);
            if (row > n)
                return pages;
            m_pages.newPage();
            ++pages;
            y = 0;
        }
    }

private:
    Canvas &canvas() { return m_pages.canvas(); }
    int firstRowTop(int headingTop) const { return headingTop + m_lineHeight + RuleGap; }
    // A row at y ends on the page.
    bool fits(int y) { return y + m_lineHeight <= canvas().height(); }
    const QString text(int place, int row) const
    {
        return m_content.table->cell(m_content.columns.column[place], row);
    }

    // Pages outside the chosen range are laid out all the same, so the pages
    // printed are those of the whole report.
    bool drawing() const { return m_pages.drawsThisPage(); }

    void drawPicture()
    {
        const QImage &picture = m_content.picture;
        if (picture.isNull() || !drawing())
            return;
        canvas().stretchDraw(0, 0, picture.width() * m_sx, picture.height() * m_sy, picture);
    }

    // Titles centred over their places.
    void drawTitles(int y)
    {
        if (!drawing())
            return;
        for (int place = 0; place < m_content.columns.count; ++place) {
            const QString title = text(place, 0);
            const int x = int(std::trunc((TitleBoxWidth * m_sx - canvas().textWidth(title)) * 0.5));
            canvas().textOut(x + PlaceOffset[place] * m_sx, y, title);
        }
    }

    void drawRow(int row, int y)
    {
        if (!drawing())
            return;
        for (int place = 0; place < m_content.columns.count; ++place) {
            const QString cell = text(place, row);
            canvas().textOut(CellEnd[place] * m_sx - canvas().textWidth(cell), y, cell);
        }
    }

    // The rule under the titles at top and the rules between the columns down
    // to bottom. The rule goes on after the rows: on the page nothing of a row
    // reaches it, but a viewer showing a dot smaller than a screen pixel would
    // let the background of the first row's texts blot it out.
    void drawRules(int top, int bottom)
    {
        if (!drawing())
            return;
        const int count = m_content.columns.count;
        canvas().moveTo(0, top);
        canvas().lineTo((count == 3 ? CellEnd[2] : CellEnd[1]) * m_sx, top);
        for (int place = 1; place < count; ++place) {
            const int x = VerticalRule[place - 1] * m_sx;
            canvas().moveTo(x, top);
            canvas().lineTo(x, bottom);
        }
    }

    ReportPages &m_pages;
    const ReportContent &m_content;
    int m_sx;
    int m_sy;
    int m_lineHeight = 0;
};

} // namespace

int DrawReport(ReportPages &pages, const ReportContent &content, PrintScale scale)
{
    return ReportWriter(pages, content, scale).write();
}

namespace {

const QString PrintFontName = QStringLiteral("MS Sans Serif");
// "MS Sans Serif" 8 point has a cell of 13 pixels on a 96 ppi screen.
constexpr int PrintFontCell = 13;

int PrintFontCellHeight(const QPaintDevice &device)
{
    return std::max(1, PrintFontCell * device.logicalDpiY() / 96);
}

class ImagePages : public ReportPages {
public:
    ImagePages(QSize size, int fontCell) : m_size(size), m_fontCell(fontCell) { newPage(); }
    Canvas &canvas() override { return *m_canvas; }
    void newPage() override
    {
        finish();
        m_canvas = std::make_unique<ImageCanvas>(m_size.width(), m_size.height());
        m_canvas->setFont(PrintFontName, m_fontCell);
    }
    QList<QImage> finish()
    {
        if (m_canvas)
            m_done.append(m_canvas->finish());
        m_canvas.reset();
        return m_done;
    }

private:
    QSize m_size;
    int m_fontCell;
    std::unique_ptr<ImageCanvas> m_canvas;
    QList<QImage> m_done;
};

// One page of the report on the device; the others are laid out only.
class OnePage : public ReportPages {
public:
    OnePage(PainterCanvas &canvas, int page) : m_canvas(canvas), m_page(page) {}
    Canvas &canvas() override { return m_canvas; }
    void newPage() override { ++m_current; }
    bool drawsThisPage() const override { return m_current == m_page; }

private:
    PainterCanvas &m_canvas;
    int m_page;
    int m_current = 1;
};

// The device's page and the print font's measures, for laying the report out
// before a job is begun; it draws nothing.
class LayoutCanvas : public Canvas {
public:
    explicit LayoutCanvas(const QPaintDevice &device)
        : m_device(device), m_text(&CanvasTextFace(PrintFontName, PrintFontCellHeight(device)))
    {
    }
    int width() const override { return m_device.width(); }
    int height() const override { return m_device.height(); }
    void setBrushColor(const QColor &) override {}
    void setPenColor(const QColor &) override {}
    void setFont(const QString &name, int cellHeight, bool bold) override
    {
        m_text = &CanvasTextFace(name, cellHeight, bold);
    }
    void setFontColor(const QColor &) override {}
    void rectangle(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void moveTo(int x, int y) override { m_pos = QPoint(x, y); }
    void lineTo(int x, int y) override { m_pos = QPoint(x, y); }
    QPoint penPos() const override { return m_pos; }
    void textOut(int x, int y, const QString &text) override { m_pos = QPoint(x + textWidth(text), y); }
    int textWidth(const QString &text) const override { return m_text->width(text); }
    // As the painter's canvas measures it.
    int textHeight(const QString &) const override { return m_text->cellHeight(); }
    void stretchDraw(int, int, int, int, const QImage &) override {}

private:
    const QPaintDevice &m_device;
    TextFace *m_text;
    QPoint m_pos;
};

class LayoutPages : public ReportPages {
public:
    explicit LayoutPages(const QPaintDevice &device) : m_canvas(device) {}
    Canvas &canvas() override { return m_canvas; }
    void newPage() override {}
    bool drawsThisPage() const override { return false; }

private:
    LayoutCanvas m_canvas;
};

// Ends the job however the drawing ends.
struct JobEnd {
    QPainter &painter;
    ~JobEnd()
    {
        if (painter.isActive())
            painter.end();
    }
};

} // namespace

QList<QImage> DrawReportOnImages(const ReportContent &content, QSize pageSize, PrintScale scale)
{
    ImagePages pages(pageSize, PrintFontCell * scale.sy);
    DrawReport(pages, content, scale);
    return pages.finish();
}

QList<int> PrintedPageSequence(int pageCount, const PrintOrder &order)
{
    const bool all = order.range.first == 0 && order.range.last == 0;
    const int first = all ? 1 : std::max(1, order.range.first);
    const int last = all ? pageCount : std::min(pageCount, order.range.last);
    QList<int> pages;
    for (int page = first; page <= last; ++page)
        pages.append(page);
    if (order.lastPageFirst)
        std::reverse(pages.begin(), pages.end());
    const int copies = std::max(1, order.copies);
    QList<int> sequence;
    if (order.collate) {
        for (int copy = 0; copy < copies; ++copy)
            sequence += pages;
    } else {
        for (int page : std::as_const(pages))
            sequence += QList<int>(copies, page);
    }
    return sequence;
}

int CountReportPages(const QPaintDevice &device, const ReportContent &content, int windowPpi)
{
    LayoutPages pages(device);
    return DrawReport(pages, content,
                      ComputePrintScale(device.logicalDpiX(), device.logicalDpiY(), windowPpi));
}

QString PageRangeRefusal(int pageCount, const PageRange &range)
{
    if (!PrintedPageSequence(pageCount, PrintOrder{range}).isEmpty())
        return {};
    const QString report = pageCount == 1 ? QStringLiteral("O relatório tem 1 página")
                                          : QStringLiteral("O relatório tem %1 páginas").arg(pageCount);
    const QString asked = range.first == range.last
        ? QStringLiteral("a página %1 não existe").arg(range.first)
        : QStringLiteral("as páginas %1 a %2 não existem").arg(range.first).arg(range.last);
    return QStringLiteral("%1: %2. Nada foi impresso.").arg(report, asked);
}

int PrintReport(QPagedPaintDevice &device, const ReportContent &content, int windowPpi, const PrintOrder &order,
                const QString &outputFile)
{
    // The pages are known before the job begins: a range past the end of
    // the report begins none, rather than sending one blank page.
    const int pages = CountReportPages(device, content, windowPpi);
    const QList<int> sequence = PrintedPageSequence(pages, order);
    if (sequence.isEmpty())
        return pages;
    QPainter painter;
    if (!painter.begin(&device)) {
        if (!outputFile.isEmpty())
            throw PrintError(QStringLiteral("Não foi possível escrever o ficheiro '%1'").arg(outputFile));
        throw PrintError(QStringLiteral("A impressora não começou a impressão"));
    }
    // The chart's pixels as they are: no lossy compression in PDF files.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    {
        JobEnd end{painter};
        PainterCanvas canvas(painter);
        canvas.setFont(PrintFontName, PrintFontCellHeight(device));
        const PrintScale scale = ComputePrintScale(device.logicalDpiX(), device.logicalDpiY(), windowPpi);
        // The whole report is laid out for each page it sends, so any page
        // can go out in any order, as often as asked.
        for (qsizetype k = 0; k < sequence.size(); ++k) {
            // The device starts on its first page by itself.
            if (k > 0 && !device.newPage())
                throw PrintError(QStringLiteral("A impressora não aceitou mais uma página"));
            OnePage page(canvas, sequence[k]);
            DrawReport(page, content, scale);
        }
        if (!painter.end())
            throw PrintError(QStringLiteral("A impressão não pôde ser terminada"));
    }
    return pages;
}

} // namespace numivo
