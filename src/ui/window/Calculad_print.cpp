// The printed report: the print dialog, then the chart and the chosen columns
// on the printer or PDF file chosen there. Errors go to RunGuarded; what keeps
// a report from printing is told in a box of its own.
#include "print/PrintQueue.h"
#include "print/PrintedReport.h"
#include "ui/window/Calculad.h"
#include "ui/platform/FileIcons.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace {

// The printer lives exactly as long as the dialog that sets it up: it is
// built before the dialog and goes after it. Its document name comes first,
// as the dialog names the PDF file it offers after it.
struct ReportPrinter {
    ReportPrinter() { m_printer.setDocName(ApplicationTitle); }
    QPrinter m_printer{QPrinter::HighResolution};
};

class ReportPrintDialog : private ReportPrinter, public QPrintDialog {
public:
    explicit ReportPrintDialog(QWidget *parent) : QPrintDialog(&m_printer, parent)
    {
        setObjectName(QStringLiteral("PrintDialog1"));
        numivo::NameFilesByTheirNames(this);
    }
};

} // namespace

void TForm1::ShowPrintRefusal(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PrintRefusal"));
    box.exec();
}

void TForm1::Imprimir1Click()
{
    if (!PrintDialog1)
        PrintDialog1 = new ReportPrintDialog(this);
    if (PrintDialog1->exec() != QDialog::Accepted)
        return;

    numivo::ReportContent content;
    content.columns = numivo::ChoosePrintedColumns(CheckBox1->isChecked(), CheckBox2->isChecked(),
                                                   CheckBox3->isChecked());
    content.picture = ChartPicture();
    content.pictureBoxHeight = Image1->height();
    content.table = &table;
    QPrinter &printer = *PrintDialog1->printer();
    numivo::PrintOrder order;
    if (printer.printRange() == QPrinter::PageRange)
        order.range = {printer.fromPage(), printer.toPage()};
    // A PDF file or a printer without its own copies gets them from us.
    order.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    order.collate = printer.collateCopies();
    order.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    const QString pastTheEnd = numivo::PageRangeRefusal(
        numivo::CountReportPages(printer, content, logicalDpiX()), order.range);
    if (!pastTheEnd.isEmpty()) {
        ShowPrintRefusal(pastTheEnd);
        return;
    }
    // Qt hands a job to the print system and never hears of its refusal: the
    // queue itself is asked before and after.
    std::optional<numivo::PrintQueue> queue;
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()
        && !printer.printerName().isEmpty()) {
        queue.emplace(printer.printerName());
        const QString refusal = queue->refusalBeforeSending();
        if (!refusal.isEmpty()) {
            ShowPrintRefusal(refusal);
            return;
        }
    }
    numivo::PrintReport(printer, content, logicalDpiX(), order, printer.outputFileName());
    if (queue) {
        const QString refusal = queue->refusalAfterSending();
        if (!refusal.isEmpty())
            ShowPrintRefusal(refusal);
    }
}
