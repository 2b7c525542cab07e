// The window tests' watchdog: a modal window that no test waits for is closed
// within a moment and fails its test with its caption and text, instead of
// holding the suite until CTest's timeout; windows a test waits for, or types
// into, are left alone. The tests that meet such windows run in a program of
// their own, whose report is read here.
#include <QProcess>
#include <QTest>

class WatchdogTest : public QObject {
    Q_OBJECT

private slots:
    void unexpectedModalWindowsFailTheirTestsOnly()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral(WATCHDOG_CHILD), {QStringLiteral("-o"), QStringLiteral("-,txt")});
        // Without the watchdog the first box would hold the program until killed.
        const bool finished = child.waitForFinished(60000);
        const QString report = QString::fromUtf8(child.readAll());
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(finished, qPrintable(QStringLiteral("still held by a modal window after 60 s:\n") + report));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 2, qPrintable(report)); // the number of failed tests
        const QString closed = QStringLiteral("a modal window that no test waited for, closed after 1000 ms: ");
        QVERIFY2(report.contains(QStringLiteral("FAIL!  : UnexpectedModals::boxNobodyExpects() ") + closed
                                 + QStringLiteral("\"Calculadora\" (InsufficientData): Dados Insuficientes...")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("FAIL!  : UnexpectedModals::dialogLeftOpen() ") + closed
                                 + QStringLiteral("\"Desvio padrão\" (Desvio)")),
                 qPrintable(report));
        for (const char *passes : {"expectedBoxIsLeftAlone", "dialogBeingTypedIntoIsLeftAlone", "nextTestRuns"})
            QVERIFY2(report.contains(QStringLiteral("PASS   : UnexpectedModals::%1()").arg(QLatin1String(passes))),
                     qPrintable(report));
    }
};

QTEST_MAIN(WatchdogTest)
#include "tst_watchdog.moc"
