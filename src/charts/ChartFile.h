#pragma once
// The chart picture as a file for documents: PNG (the picture's own pixels)
// or SVG (the same drawing as shapes, which scale sharply).
#include "charts/ChartDrawing.h"
#include <QByteArray>
#include <QImage>
#include <QString>

namespace numivo {

enum class ChartFileType { Png, Svg };

// By the name's extension: ".svg" (any case) is SVG, anything else PNG.
ChartFileType ChartFileTypeOf(const QString &path);

QByteArray EncodeChartPng(const QImage &picture);
// The drawing replayed as shapes on a page of the picture's size in pixels;
// without a drawing, the picture itself. The title and the description go
// into the file for a document's list of figures and for screen readers.
QByteArray EncodeChartSvg(const QImage &picture, const ChartDrawing *drawing, const QString &title,
                          const QString &description);

// Through a temporary file, as data files are written; throws FileError.
void SaveChartFile(const QString &path, const QImage &picture, const ChartDrawing *drawing,
                   const QString &description);

} // namespace numivo
