#pragma once
// What the chart tests share: a panel and a beeper that record, a table
// filled from lists of cells, and pixel helpers.
#include "charts/Canvas.h"
#include "core/Report.h"
#include "table/DataTable.h"
#include <QImage>
#include <QStringList>

namespace charttest {

struct RecordingPanel : numivo::InfoPanel {
    QStringList lines;
    QList<QPair<int, int>> symbolRuns; // of the last line that had any
    int symbolLine = -1;
    void appendLine(const QString &line) override { lines << line; }
    void appendSymbolLine(const QString &line, const QList<QPair<int, int>> &runs) override
    {
        symbolLine = int(lines.size());
        symbolRuns = runs;
        lines << line;
    }
};

struct CountingBeeper : numivo::Beeper {
    int count = 0;
    void beep() override { ++count; }
};

// Columns 1 to 3 from the lists, rows from 1; headings as at start-up.
struct Table : numivo::DataTable {
    explicit Table(const QStringList &c1, const QStringList &c2 = {}, const QStringList &c3 = {})
    {
        writeHeadings();
        const QStringList *columns[] = {&c1, &c2, &c3};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < columns[c]->size(); ++r)
                setCell(c + 1, r + 1, columns[c]->at(r));
    }
};

inline QRgb At(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
inline QRgb Rgb(const QColor &c) { return c.rgb() & 0xFFFFFF; }

// The text as a chart label draws it on its own: the same region of `image`
// must show exactly these pixels.
inline bool ShowsText(const QImage &image, int x, int y, const QString &text, const QColor &ink = Qt::black)
{
    numivo::ImageCanvas reference(image.width(), image.height());
    reference.setFont(QStringLiteral("Times New Roman"), 12);
    reference.setFontColor(ink);
    reference.setBrushColor(Qt::white);
    reference.textOut(x, y, text);
    const int w = reference.textWidth(text), h = reference.textHeight(text);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height()
                && At(reference.image(), px, py) != At(image, px, py))
                return false;
    return w > 0;
}

inline int LabelWidth(const QString &text)
{
    numivo::ImageCanvas canvas(1, 1);
    canvas.setFont(QStringLiteral("Times New Roman"), 12);
    return canvas.textWidth(text);
}

} // namespace charttest
