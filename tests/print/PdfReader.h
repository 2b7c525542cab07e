#pragma once
// PDF files read from outside with the poppler tools: the words and their
// places on each page (pdftotext -bbox), the page count (pdfinfo), the
// pictures (pdfimages) and the rendered pages (pdftoppm).
#include <QDebug>
#include <QImage>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace pdf {

struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};
struct PdfPage {
    double height = 0;
    QList<Word> words;
};

inline QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << "failed (poppler-utils installed?):" << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QList<PdfPage> ReadPages(const QString &pdf)
{
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.append(PdfPage{m.captured(2).toDouble(), {}});
        } else if (!pages.isEmpty()) {
            QString text = m.captured(7);
            text.replace(QLatin1String("&amp;"), QLatin1String("&"));
            pages.last().words.append({m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                       m.captured(6).toDouble(), text});
        }
    }
    return pages;
}

inline int PdfPageCount(const QString &pdf)
{
    static const QRegularExpression pagesLine(QStringLiteral(R"(^Pages:\s+(\d+)$)"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pagesLine.match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// "page width height encoding" of every picture in the file.
inline QStringList PdfPictures(const QString &pdf)
{
    QStringList pictures;
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() > 8)
            pictures << QStringList{fields[0], fields[3], fields[4], fields[8]}.join(u' ');
    }
    return pictures;
}

// One page rendered in grey at `dpi` dots per inch (pdftoppm), as a PDF
// viewer shows it.
inline QImage PdfPageImage(const QString &pdf, int page, int dpi)
{
    const QString number = QString::number(page);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                               QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "pdftoppm failed (poppler-utils installed?):" << process.readAllStandardError();
        return {};
    }
    return QImage::fromData(process.readAllStandardOutput(), "PGM");
}

// The words of one row of the printed table, left to right, by their height.
inline QList<QStringList> Rows(const PdfPage &page)
{
    QMap<int, QList<Word>> byLine;
    for (const Word &w : page.words)
        byLine[qRound(w.yMin * 10)].append(w);
    QList<QStringList> rows;
    for (auto &line : byLine) {
        std::sort(line.begin(), line.end(), [](const Word &a, const Word &b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const Word &w : line)
            texts << w.text;
        rows << texts;
    }
    return rows;
}

} // namespace pdf
