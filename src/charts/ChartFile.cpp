/*
 * Encodes a chart as PNG or SVG bytes and writes them to a path. SaveChartFile picks the encoder
 * by the path's suffix and hands the finished bytes to WriteWholeFile, so an encoding that throws
 * does so before any writing starts. The SVG comes from replaying the recorded drawing when there
 * is one, and otherwise holds the picture.
 */
#include "charts/ChartFile.h"

#include "charts/SvgCanvas.h"
#include "core/Errors.h"
#include "table/FileWriting.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSvgGenerator>

namespace numivo {

ChartFileType ChartFileTypeOf(const QString &path)
{
    // Only what follows the last dot counts: "a.svg.png" is PNG, and so is a name without a dot.
    return QFileInfo(path).suffix().compare(u"svg", Qt::CaseInsensitive) == 0 ? ChartFileType::Svg
                                                                              : ChartFileType::Png;
}

QByteArray EncodeChartPng(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        throw FileError(QStringLiteral("Não foi possível converter o gráfico em PNG"));
    return bytes;
}

QByteArray EncodeChartSvg(const QImage &picture, const ChartDrawing *drawing, const QString &title,
                          const QString &description)
{
    // A null picture without a drawing has size 0 x 0 and is refused by the next check.
    const QSize size = drawing ? drawing->size() : picture.size();
    if (size.isEmpty())
        throw FileError(QStringLiteral("Não há gráfico para gravar"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // With the view box equal to the size, one drawing unit is one pixel of the chart.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // A pixel of the screen the picture was drawn for, so a document shows
    // it at the size the window does.
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(description);
    {
        // The inner block ends the painter before `bytes` is returned: the generator writes its
        // document out when painting ends. The canvas is declared after the painter, so it goes
        // first.
        QPainter painter(&generator);
        SvgCanvas canvas(painter, size.width(), size.height());
        // The bitmap starts white; so does the page.
        canvas.setBrushColor(Qt::white);
        canvas.fillRect(0, 0, size.width(), size.height());
        if (drawing)
            drawing->replay(canvas);
        else
            canvas.stretchDraw(0, 0, size.width(), size.height(), picture);
    }
    return bytes;
}

void SaveChartFile(const QString &path, const QImage &picture, const ChartDrawing *drawing,
                   const QString &description)
{
    // Tested for SVG too, even when a drawing is given.
    if (picture.isNull())
        throw FileError(QStringLiteral("Não há gráfico para gravar"));
    // The title is what the description names first ("Histograma — ...").
    const QString title = description.section(QStringLiteral(" — "), 0, 0);
    // A description without the separator becomes the title whole; the PNG carries neither text.
    WriteWholeFile(path, ChartFileTypeOf(path) == ChartFileType::Svg
                             ? EncodeChartSvg(picture, drawing, title, description)
                             : EncodeChartPng(picture));
}

} // namespace numivo
