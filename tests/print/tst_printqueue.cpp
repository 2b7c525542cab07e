// Print queues of a real CUPS server of the test's own: a queue that takes
// jobs, one that rejects them and a stopped one, asked before a job is sent,
// and the fate of a job read after Qt's print system has sent it.
#include "CupsServer.h"
#include "print/PrintQueue.h"
#include "print/PrintedReport.h"

#include <QPrinter>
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
    void refusedAfterSending();
    void cancelledAfterSending();

private:
    CupsServer m_server;
    DataTable m_table;
    ReportContent m_content;
    // A new queue of cups-pdf for each case, taking jobs.
    QString queue(const QString &name);
    // The report sent to the queue through Qt's print system, as "Imprimir" sends it.
    void send(const QString &queue);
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

void TestPrintQueue::send(const QString &queue)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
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

// The queue that stops accepting between the check and the job: the server's
// refusal of the job Qt sent is read back, and no job is left.
void TestPrintQueue::refusedAfterSending()
{
    const QString name = queue(QStringLiteral("Fecha"));
    QVERIFY(!name.isEmpty());
    PrintQueue watched(name);
    QCOMPARE(watched.refusalBeforeSending(), QString());
    QVERIFY(m_server.admin(QStringLiteral("cupsreject"), {name}));
    send(name);
    const QString refusal = watched.refusalAfterSending();
    QVERIFY2(refusal.startsWith(
                 QStringLiteral("O sistema de impressão recusou o trabalho enviado para 'Fecha' (")),
             qPrintable(refusal));
    QVERIFY(refusal.endsWith(QStringLiteral("). Nada foi impresso.")));
    QVERIFY(m_server.jobs(name).isEmpty());
    QVERIFY(m_server.errorLog().contains(QStringLiteral("server-error-not-accepting-jobs")));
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

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
