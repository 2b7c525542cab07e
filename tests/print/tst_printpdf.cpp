// Real print jobs to PDF files, read back from outside with the poppler tools.
#include "PdfReader.h"
#include "print/PrintedReport.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace numivo;

namespace {

using namespace pdf;

QImage Chart()
{
    QImage picture(335, 153, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    return picture;
}

struct Job {
    DataTable table;
    ReportContent content;
    QPrinter printer{QPrinter::HighResolution};

    explicit Job(const QString &file)
    {
        table.writeHeadings();
        content.picture = Chart();
        content.pictureBoxHeight = 153;
        content.table = &table;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        printer.setOutputFileName(file);
    }
    int print(PrintOrder order = {}) { return PrintReport(printer, content, 96, order, printer.outputFileName()); }
};

} // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeColumnOverPages();
    void onePageTable_data();
    void onePageTable();
    void chosenPages_data();
    void chosenPages();
    void rangePastTheEnd_data();
    void rangePastTheEnd();
    void copiesAndOrder_data();
    void copiesAndOrder();
    void ruleUnbrokenOnScreen();
    void emptyFirstColumnOnlyPicture();
    void unwritableFileReported();

private:
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }
};

void TestPrintPdf::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext missing: make deps installs poppler-utils");
}

// 200 rows of three columns at 1200 dots per inch on A4: the table goes on over
// further pages until the last row, each page filled, nothing lost or doubled.
void TestPrintPdf::wholeColumnOverPages()
{
    Job job(file(QStringLiteral("whole.pdf")));
    for (int r = 1; r <= 200; ++r) {
        job.table.setCell(1, r, QStringLiteral("%1,5").arg(1000 + r));
        job.table.setCell(2, r, QStringLiteral("v%1").arg(r));
        job.table.setCell(3, r, QString::number(-r));
    }
    const int printed = job.print();

    const QList<PdfPage> pages = ReadPages(job.printer.outputFileName());
    QCOMPARE(PdfPageCount(job.printer.outputFileName()), int(pages.size()));
    QCOMPARE(printed, int(pages.size()));
    QVERIFY(pages.size() >= 2);

    const QStringList titles{"Coluna", "1", "Coluna", "2", "Coluna", "3"};
    int next = 1;
    QList<int> rowsOnPage;
    for (const PdfPage &page : pages) {
        const QList<QStringList> rows = Rows(page);
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.first(), titles);
        for (const QStringList &row : rows.mid(1)) {
            QCOMPARE(row, (QStringList{QStringLiteral("%1,5").arg(1000 + next), QStringLiteral("v%1").arg(next),
                                       QString::number(-next)}));
            ++next;
        }
        rowsOnPage << int(rows.size()) - 1;
        // Every word lies above the bottom margin of 10 points.
        for (const Word &w : page.words)
            QVERIFY2(w.yMax <= page.height - 10 + 0.5, qPrintable(w.text));
    }
    QCOMPARE(next, 201);

    // Each page but the last is full: one more row would cross the margin.
    for (int p = 0; p + 1 < pages.size(); ++p) {
        QList<double> tops;
        for (const Word &w : pages[p].words)
            if (w.text.endsWith(QLatin1String(",5")))
                tops << w.yMin;
        QVERIFY(tops.size() >= 2);
        const double pitch = tops[1] - tops[0];
        QVERIFY(pitch > 0);
        double lowest = 0;
        for (const Word &w : pages[p].words)
            lowest = std::max(lowest, w.yMax);
        QVERIFY2(lowest + pitch > pages[p].height - 10, qPrintable(QString::number(p + 1)));
    }
    // The picture takes room on page 1 only; the further pages hold the same number.
    QVERIFY(rowsOnPage[0] < rowsOnPage[1]);
    for (int p = 1; p + 1 < rowsOnPage.size(); ++p)
        QCOMPARE(rowsOnPage[p], rowsOnPage[1]);
    QCOMPARE(PdfPictures(job.printer.outputFileName()), QStringList{QStringLiteral("1 335 153 image")});
}

void TestPrintPdf::onePageTable_data()
{
    QTest::addColumn<bool>("box1");
    QTest::addColumn<bool>("box2");
    QTest::addColumn<bool>("box3");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("column 2 alone") << false << true << false << QStringList{"Pesos"}
                                    << QList<QStringList>{{"abc"}, {"1.5"}, {"7"}};
    QTest::newRow("columns 1 and 3") << true << false << true << QStringList{"Idade", "em", "anos", "Coluna", "3"}
                                     << QList<QStringList>{{"1,5", "x"}, {"-2"}, {"3E2"}};
}

// Renamed titles, and cell texts exactly as typed, invalid ones included.
void TestPrintPdf::onePageTable()
{
    QFETCH(bool, box1);
    QFETCH(bool, box2);
    QFETCH(bool, box3);
    QFETCH(QStringList, titles);
    QFETCH(QList<QStringList>, rows);
    Job job(file(QStringLiteral("%1.pdf").arg(QTest::currentDataTag())));
    job.table.setCell(1, 0, QStringLiteral("Idade em anos"));
    job.table.setCell(2, 0, QStringLiteral("Pesos"));
    const QStringList first{"1,5", "-2", "3E2"};
    const QStringList second{"abc", "1.5", "7"};
    const QStringList third{"x", "", "", "9"}; // rows 1 to 3 of the first column only
    for (int r = 0; r < 4; ++r) {
        job.table.setCell(1, r + 1, first.value(r));
        job.table.setCell(2, r + 1, second.value(r));
        job.table.setCell(3, r + 1, third.value(r));
    }
    job.content.columns = ChoosePrintedColumns(box1, box2, box3);
    QCOMPARE(job.print(), 1);

    const QList<PdfPage> pages = ReadPages(job.printer.outputFileName());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(Rows(pages[0]), QList<QStringList>{titles} + rows);
}

void TestPrintPdf::chosenPages_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("2 to 2") << 2 << 2;
    QTest::newRow("2 to 3") << 2 << 3;
    QTest::newRow("1 to 2") << 1 << 2;
}

// The chosen pages of a long table are those of the whole print, alone in the file.
void TestPrintPdf::chosenPages()
{
    QFETCH(int, first);
    QFETCH(int, last);
    Job whole(file(QStringLiteral("all pages.pdf")));
    for (int r = 1; r <= 200; ++r)
        whole.table.setCell(1, r, QString::number(r));
    QCOMPARE(whole.print(), 3);
    const QList<PdfPage> wholePages = ReadPages(whole.printer.outputFileName());
    QCOMPARE(wholePages.size(), 3);

    Job chosen(file(QStringLiteral("some pages.pdf")));
    chosen.table.assign(whole.table);
    QCOMPARE(chosen.print({{first, last}}), 3);
    const QString name = chosen.printer.outputFileName();
    const QList<PdfPage> pages = ReadPages(name);
    QCOMPARE(pages.size(), last - first + 1);
    QCOMPARE(PdfPageCount(name), last - first + 1);
    for (int p = first; p <= last; ++p)
        QCOMPARE(Rows(pages[p - first]), Rows(wholePages[p - 1]));
    QCOMPARE(PdfPictures(name).size(), first == 1 ? 1 : 0);
}

void TestPrintPdf::rangePastTheEnd_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("message");
    QTest::newRow("3 pages, 5 to 6") << 200 << 5 << 6 << 3
                                    << "O relatório tem 3 páginas: as páginas 5 a 6 não existem. Nada foi impresso.";
    QTest::newRow("3 pages, 4 to 4") << 200 << 4 << 4 << 3
                                    << "O relatório tem 3 páginas: a página 4 não existe. Nada foi impresso.";
    QTest::newRow("1 page, 2 to 9") << 5 << 2 << 9 << 1
                                   << "O relatório tem 1 página: as páginas 2 a 9 não existem. Nada foi impresso.";
}

// A range wholly past the end begins no job: no file, not even a blank page,
// and the count the user is told is the report's own, known before printing.
void TestPrintPdf::rangePastTheEnd()
{
    QFETCH(int, rows);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, pageCount);
    QFETCH(QString, message);
    Job job(file(QStringLiteral("past %1.pdf").arg(QTest::currentDataTag())));
    for (int r = 1; r <= rows; ++r)
        job.table.setCell(1, r, QString::number(r));
    QCOMPARE(CountReportPages(job.printer, job.content, 96), pageCount);
    QCOMPARE(PageRangeRefusal(pageCount, {first, last}), message);
    QCOMPARE(job.print({{first, last}}), pageCount);
    QVERIFY(!QFileInfo::exists(job.printer.outputFileName()));
    QVERIFY(job.printer.printerState() != QPrinter::Active);

    // The range reaching into the report prints its pages there, as counted.
    QCOMPARE(PageRangeRefusal(pageCount, {pageCount, last}), QString());
    QCOMPARE(job.print({{pageCount, last}}), pageCount);
    QCOMPARE(PdfPageCount(job.printer.outputFileName()), 1);
    QCOMPARE(PageRangeRefusal(pageCount, {}), QString());
    job.printer.setOutputFileName(file(QStringLiteral("all %1.pdf").arg(QTest::currentDataTag())));
    QCOMPARE(job.print(), pageCount);
    QCOMPARE(PdfPageCount(job.printer.outputFileName()), pageCount);
}

void TestPrintPdf::copiesAndOrder_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<QList<int>>("sequence");
    QTest::newRow("two collated copies") << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("two copies, page by page") << 0 << 0 << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("last page first") << 0 << 0 << 1 << true << true << QList<int>{3, 2, 1};
    QTest::newRow("pages 1 and 2 backwards, twice") << 1 << 2 << 2 << true << true << QList<int>{2, 1, 2, 1};
}

// A PDF file makes no copies and keeps no page order of its own: the pages
// go into the file as often and in the order asked, each whole, the chart
// with every copy of page 1.
void TestPrintPdf::copiesAndOrder()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(QList<int>, sequence);
    Job whole(file(QStringLiteral("report.pdf")));
    for (int r = 1; r <= 200; ++r)
        whole.table.setCell(1, r, QString::number(r));
    QCOMPARE(whole.print(), 3);
    const QList<PdfPage> wholePages = ReadPages(whole.printer.outputFileName());
    QCOMPARE(wholePages.size(), 3);

    Job job(file(QStringLiteral("%1.pdf").arg(QTest::currentDataTag())));
    job.table.assign(whole.table);
    QVERIFY(!job.printer.supportsMultipleCopies());
    QCOMPARE(job.print({{first, last}, copies, collate, lastFirst}), 3);
    const QString name = job.printer.outputFileName();
    const QList<PdfPage> pages = ReadPages(name);
    QCOMPARE(pages.size(), sequence.size());
    for (qsizetype k = 0; k < sequence.size(); ++k)
        QCOMPARE(Rows(pages[k]), Rows(wholePages[sequence[k] - 1]));
    QCOMPARE(PdfPictures(name).size(), int(sequence.count(1)));
}

// The rule under the titles lies 3 dots above the first row: in a viewer,
// where a dot is far smaller than a screen pixel, the rule still shows whole
// from 0 to 210 screen pixels, not cut where the row's texts are.
void TestPrintPdf::ruleUnbrokenOnScreen()
{
    Job job(file(QStringLiteral("rule.pdf")));
    for (int r = 1; r <= 200; ++r) {
        job.table.setCell(1, r, QStringLiteral("%1,25").arg(1000 + r));
        job.table.setCell(2, r, QStringLiteral("888888"));
    }
    job.content.columns = ChoosePrintedColumns(true, true, false);
    QVERIFY(job.print() >= 2);
    // 1200 dots per inch and a 96 ppi window: 12 dots a pixel; at 96 dpi a
    // dot is 0.08 of a pixel, and the page begins 10 points (13.33 px) in.
    const double margin = 10 * 96 / 72.0, dot = 96 / 1200.0;
    const int left = int(std::ceil(margin)) + 1, right = int(std::floor(margin + 210 * 12 * dot)) - 2;
    for (int page = 1; page <= 2; ++page) {
        const QImage image = PdfPageImage(job.printer.outputFileName(), page, 96);
        QVERIFY(!image.isNull());
        const double titles = margin + (page == 1 ? 163 * 12 * dot : 0);
        // Left of the first title nothing but the rule is drawn.
        int rule = -1;
        for (int y = int(titles); y < int(titles) + 30 && rule < 0; ++y)
            if (qGray(image.pixel(left, y)) < 128)
                rule = y;
        QVERIFY2(rule >= 0, qPrintable(QString::number(page)));
        QString gaps;
        for (int x = left; x <= right; ++x)
            if (qGray(image.pixel(x, rule)) >= 128)
                gaps += QStringLiteral(" %1").arg(x);
        QVERIFY2(gaps.isEmpty(), qPrintable(QStringLiteral("page %1, row %2:%3").arg(page).arg(rule).arg(gaps)));
    }
}

void TestPrintPdf::emptyFirstColumnOnlyPicture()
{
    Job job(file(QStringLiteral("empty.pdf")));
    job.table.setCell(2, 1, QStringLiteral("5"));
    job.content.columns = ChoosePrintedColumns(true, true, false);
    QCOMPARE(job.print(), 1);
    const QList<PdfPage> pages = ReadPages(job.printer.outputFileName());
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].words.isEmpty());
    QCOMPARE(PdfPictures(job.printer.outputFileName()), QStringList{QStringLiteral("1 335 153 image")});
}

// The job that cannot start names its file; the printer is free for the next job.
void TestPrintPdf::unwritableFileReported()
{
    const QString missing = file(QStringLiteral("no such folder/report.pdf"));
    Job job(missing);
    job.table.setCell(1, 1, QStringLiteral("1"));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    try {
        job.print();
        QFAIL("the job was reported as printed");
    } catch (const PrintError &error) {
        QCOMPARE(error.message(), QStringLiteral("Não foi possível escrever o ficheiro '%1'").arg(missing));
    }
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(job.printer.printerState() != QPrinter::Active);

    job.printer.setOutputFileName(file(QStringLiteral("after.pdf")));
    QCOMPARE(job.print(), 1);
    QCOMPARE(Rows(ReadPages(job.printer.outputFileName()).value(0)),
             (QList<QStringList>{{"Coluna", "1", "Coluna", "2", "Coluna", "3"}, {"1"}}));
}

QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
