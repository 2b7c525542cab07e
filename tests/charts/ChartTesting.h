#pragma once
// What the chart tests share: a panel and a beeper that record, a table
// filled from lists of cells, and pixel helpers.
#include "charts/Canvas.h"
#include "charts/ChartAccount.h"
#include "core/Report.h"
#include "table/DataTable.h"
#include <QImage>
#include <QStringList>
#include <algorithm>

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

// The Part's colours, written out here rather than taken from the charts.
inline const QColor FrameGrey(192, 192, 192), BarYellow(255, 255, 128);
// The same as pixels read by At(), with those of the charts on fitted scales.
inline const QRgb PixelBlack = 0x000000, PixelWhite = 0xFFFFFF, PixelGrey = 0xC0C0C0, PixelYellow = 0xFFFF00,
                  PixelBlue = 0x0000FF, PixelRed = 0xFF0000;

// A picture put together pixel by pixel from hand-worked positions, to
// compare whole with what a chart draws. Only the glyphs come from a canvas.
struct Reference {
    QImage image;
    explicit Reference(QSize size) : image(size, QImage::Format_RGB32) { image.fill(Qt::white); }
    // Inclusive bounds, clipped to the picture.
    void fill(int x1, int y1, int x2, int y2, const QColor &color)
    {
        for (int y = std::max(y1, 0); y <= std::min(y2, image.height() - 1); ++y)
            for (int x = std::max(x1, 0); x <= std::min(x2, image.width() - 1); ++x)
                image.setPixel(x, y, color.rgb());
    }
    // A black outline round an interior of `inside`, all inclusive.
    void box(int left, int top, int right, int bottom, const QColor &inside)
    {
        fill(left, top, right, bottom, Qt::black);
        fill(left + 1, top + 1, right - 1, bottom - 1, inside);
    }
    // The text's cell box at (x, y) as a canvas draws it on a white background.
    void text(int x, int y, const QString &line, const QColor &ink = Qt::black,
              const QString &font = QStringLiteral("Times New Roman"), int height = 12, bool bold = false)
    {
        numivo::ImageCanvas glyphs(image.width(), image.height());
        glyphs.setFont(font, height, bold);
        glyphs.setFontColor(ink);
        glyphs.setBrushColor(Qt::white);
        glyphs.textOut(x, y, line);
        const int w = glyphs.textWidth(line), h = glyphs.textHeight(line);
        for (int py = std::max(y, 0); py < std::min(y + h, image.height()); ++py)
            for (int px = std::max(x, 0); px < std::min(x + w, image.width()); ++px)
                image.setPixel(px, py, glyphs.image().pixel(px, py));
    }
    // The red title, bold 25-pixel "MS Sans Serif", centred by its width.
    void title(const QString &line)
    {
        numivo::ImageCanvas measure(1, 1);
        measure.setFont(QStringLiteral("MS Sans Serif"), 25, true);
        text((image.width() - measure.textWidth(line)) / 2, 2, line, QColor(255, 0, 0),
             QStringLiteral("MS Sans Serif"), 25, true);
    }
};

// The frame of margin 20 on the 335 x 153 picture and the red title centred
// by its width, drawn with literal places; the canvas is left as the charts
// leave it: black pen, white brush, the labels' 12-pixel "Times New Roman".
inline void DrawFrameByHand(numivo::ImageCanvas &canvas, const QString &title)
{
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(FrameGrey);
    canvas.rectangle(20, 30, 315, 139);
    canvas.setBrushColor(Qt::white);
    canvas.setFont(QStringLiteral("MS Sans Serif"), 25, true);
    canvas.setFontColor(Qt::red);
    canvas.textOut((335 - canvas.textWidth(title)) / 2, 2, title);
    canvas.setFontColor(Qt::black);
    canvas.setFont(QStringLiteral("Times New Roman"), 12);
}

// The sentences of a chart's elements, in exploring order.
inline QStringList ElementSentences(const numivo::ChartAccount &account)
{
    QStringList sentences;
    for (const numivo::ChartElement &e : account.elements)
        sentences << e.sentence;
    return sentences;
}

// A black column of pixels from y1 to y2 inclusive, and a black row.
inline bool BlackColumn(const QImage &image, int x, int y1, int y2)
{
    for (int y = y1; y <= y2; ++y)
        if (At(image, x, y) != 0)
            return false;
    return true;
}
inline bool BlackRow(const QImage &image, int y, int x1, int x2)
{
    for (int x = x1; x <= x2; ++x)
        if (At(image, x, y) != 0)
            return false;
    return true;
}

// The first pixel where two pictures differ, or an empty text.
inline QString FirstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (At(actual, x, y) != At(expected, x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x).arg(y).arg(At(actual, x, y), 6, 16, QLatin1Char('0'))
                    .arg(At(expected, x, y), 6, 16, QLatin1Char('0'));
    return {};
}

inline int LabelWidth(const QString &text)
{
    numivo::ImageCanvas canvas(1, 1);
    canvas.setFont(QStringLiteral("Times New Roman"), 12);
    return canvas.textWidth(text);
}

} // namespace charttest
