// Print queues of a real CUPS server of the test's own: a queue that takes
// jobs, one that rejects them and a stopped one, asked before a job is sent,
// and the fate of a job read after Qt's print system has sent it: refused,
// cancelled or aborted.
#include "CupsServer.h"
#include "print/PrintQueue.h"
#include "print/PrintedReport.h"

#include <QPrinter>
#include <QPrintEngine>
#include <QtTest>

using namespace numivo;

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void acceptingQueueTakesTheJob();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void refusedAfterSending_data();
    void refusedAfterSending();
    void cancelledAfterSending();
    void abortedAfterSending();

private:
    CupsServer m_server;
    DataTable m_table;
    ReportContent m_content;
    // A new queue of cups-pdf for each case, taking jobs.
    QString queue(const QString &name);
    // The report sent to the queue through Qt's print system, as "Imprimir"
    // sends it, with the print dialog's CUPS options if any.
    void send(const QString &queue, const QStringList &options = {});
};

void TestPrintQueue::initTestCase()
{
    const QString failed = m_server.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_table.writeHeadings();
    m_table.setCell(1, 1, QStringLiteral("1,5"));
    m_content.table = &m_table;
    m_content.pictureBoxHeight = 153;
}

void TestPrintQueue::cleanupTestCase() { m_server.stop(); }

QString TestPrintQueue::queue(const QString &name)
{
    const QString failed = m_server.addPdfQueue(name);
    if (!failed.isEmpty())
        qWarning("%s", qPrintable(failed));
    return failed.isEmpty() ? name : QString();
}

void TestPrintQueue::send(const QString &queue, const QStringList &options)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    // Where Qt's print dialog keeps what its options page sets (banners, priority ...).
    if (!options.isEmpty())
        printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00), options);
    QCOMPARE(printer.printerName(), queue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    PrintReport(printer, m_content, 96);
}

void TestPrintQueue::acceptingQueueTakesTheJob()
{
    const QString name = queue(QStringLiteral("Aceita"));
    QVERIFY(!name.isEmpty());
    PrintQueue watched(name);
    QCOMPARE(watched.refusalBeforeSending(), QString());
    send(name);
    QCOMPARE(watched.refusalAfterSending(), QString());
    QCOMPARE(m_server.jobs(name).size(), 1);

    // The next job is told from the first.
    PrintQueue again(name);
    QCOMPARE(again.refusalBeforeSending(), QString());
    send(name);
    QCOMPARE(again.refusalAfterSending(), QString());
    QCOMPARE(m_server.jobs(name).size(), 2);
}

void TestPrintQueue::refusedBeforeSending_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("rejecting") << "Recusa" << "cupsreject"
                               << "A impressora 'Recusa' não está a aceitar trabalhos. Nada foi impresso.";
    QTest::newRow("stopped") << "Parada" << "cupsdisable" << "A impressora 'Parada' está parada. Nada foi impresso.";
    QTest::newRow("removed") << "Removida" << "lpadmin"
                             << "O sistema de impressão não conhece a impressora 'Removida'. Nada foi impresso.";
}

void TestPrintQueue::refusedBeforeSending()
{
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(QString, message);
    QVERIFY(!queue(name).isEmpty());
    const QStringList arguments = command == QLatin1String("lpadmin") ? QStringList{"-x", name} : QStringList{name};
    QVERIFY2(m_server.admin(command, arguments), qPrintable(m_server.errorLog()));
    PrintQueue watched(name);
    QCOMPARE(watched.refusalBeforeSending(), message);
    // Accepting again, the queue takes jobs again.
    if (command == QLatin1String("cupsreject")) {
        QVERIFY(m_server.admin(QStringLiteral("cupsaccept"), {name}));
        QCOMPARE(PrintQueue(name).refusalBeforeSending(), QString());
    }
}

// The server refuses the job Qt sent, for a queue that stopped accepting
// between the check and the job, or for an option it cannot take (the lowest
// refusal status there is, client-error-bad-request): the refusal is read
// back, and no job is left.
void TestPrintQueue::refusedAfterSending_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("status");
    QTest::newRow("stopped accepting") << "Fecha" << QStringList() << "server-error-not-accepting-jobs";
    QTest::newRow("bad request") << "Faixas" << QStringList{"job-sheets", "faixa"} << "client-error-bad-request for";
}

void TestPrintQueue::refusedAfterSending()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QString, status);
    QVERIFY(!queue(name).isEmpty());
    PrintQueue watched(name);
    QCOMPARE(watched.refusalBeforeSending(), QString());
    if (options.isEmpty())
        QVERIFY(m_server.admin(QStringLiteral("cupsreject"), {name}));
    send(name, options);
    const QString refusal = watched.refusalAfterSending();
    QVERIFY2(refusal.startsWith(
                 QStringLiteral("O sistema de impressão recusou o trabalho enviado para '%1' (").arg(name)),
             qPrintable(refusal));
    QVERIFY(refusal.endsWith(QStringLiteral("). Nada foi impresso.")));
    QVERIFY(m_server.jobs(name).isEmpty());
    QVERIFY2(m_server.errorLog().contains(QStringLiteral("Returning IPP ") + status), qPrintable(m_server.errorLog()));
}

void TestPrintQueue::cancelledAfterSending()
{
    const QString name = queue(QStringLiteral("Cancela"));
    QVERIFY(!name.isEmpty());
    PrintQueue watched(name);
    QCOMPARE(watched.refusalBeforeSending(), QString());
    send(name);
    QVERIFY(m_server.admin(QStringLiteral("cancel"), {"-a", name}));
    QCOMPARE(watched.refusalAfterSending(),
             QStringLiteral("O sistema de impressão cancelou o trabalho enviado para 'Cancela'. Nada foi impresso."));
}

// A job the server took and then aborted, its backend failing, is told as
// one it cancelled.
void TestPrintQueue::abortedAfterSending()
{
    const QString name = QStringLiteral("Falha");
    const QString failed = m_server.addFailingQueue(name);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    PrintQueue watched(name);
    QCOMPARE(watched.refusalBeforeSending(), QString());
    send(name);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.errorLog().contains(QStringLiteral("Job aborted due to backend errors")), 10000);
    QCOMPARE(watched.refusalAfterSending(),
             QStringLiteral("O sistema de impressão cancelou o trabalho enviado para 'Falha'. Nada foi impresso."));
}

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
