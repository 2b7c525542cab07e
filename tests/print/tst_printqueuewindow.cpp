// "Imprimir" to the queues of a real CUPS server of the test's own, chosen in
// the print dialog as a user chooses them: a queue that takes the job, one
// that rejects jobs and a stopped one, each told in a box before anything is
// sent.
#include "../ui/WindowFixture.h"
#include "CupsServer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

class TestPrintQueueWindow : public QObject {
    Q_OBJECT

private:
    CupsServer server;
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;

    // "Imprimir" to the queue named; `afterOk` runs once the dialog has its answer.
    bool PrintTo(const QString &queue, std::function<void()> afterOk = {})
    {
        bool chosen = false;
        WhenModal([&chosen, queue, afterOk](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            if (!dialog)
                return;
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            const int index = printers ? printers->findText(queue) : -1;
            if (index < 0 || !buttons) {
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(index);
            chosen = true;
            buttons->button(QDialogButtonBox::Ok)->click();
            if (afterOk)
                afterOk();
        });
        form->Imprimir1->trigger();
        return QTest::qWaitFor([&chosen] { return chosen && !QApplication::activeModalWidget(); });
    }

private slots:
    void initTestCase()
    {
        // Before anything of the window asks the print system for printers.
        const QString failed = server.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        for (const char *queue : {"Aceita", "Recusa", "Parada"}) {
            const QString added = server.addPdfQueue(QLatin1String(queue));
            QVERIFY2(added.isEmpty(), qPrintable(added));
        }
        QVERIFY(server.admin(QStringLiteral("cupsreject"), {"Recusa"}));
        QVERIFY(server.admin(QStringLiteral("cupsdisable"), {"Parada"}));
    }
    void cleanupTestCase() { server.stop(); }
    void init()
    {
        QVERIFY(fixture.open());
        form->Grfica1Click();
        form->table.setCell(1, 1, QStringLiteral("1,5"));
    }
    void cleanup()
    {
        QCOMPARE(fixture.beeper.count, 0);
        fixture.close();
    }

    void acceptingQueuePrintsWithoutABox()
    {
        // A box would stay open, and the print would not end.
        QVERIFY(PrintTo(QStringLiteral("Aceita")));
        QCOMPARE(server.jobs(QStringLiteral("Aceita")).size(), 1);
    }

    void refusingQueueTold_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("message");
        QTest::newRow("rejecting") << "Recusa"
                                   << "A impressora 'Recusa' não está a aceitar trabalhos. Nada foi impresso.";
        QTest::newRow("stopped") << "Parada" << "A impressora 'Parada' está parada. Nada foi impresso.";
    }
    void refusingQueueTold()
    {
        QFETCH(QString, queue);
        QFETCH(QString, message);
        SeenBox box;
        QVERIFY(PrintTo(queue, [&box] { CloseNextBox(box); }));
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Calculadora"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, 1);
        QVERIFY(server.jobs(queue).isEmpty());
        QVERIFY(!server.errorLog().contains(QStringLiteral("server-error-not-accepting-jobs")));
    }
};

QTEST_MAIN(TestPrintQueueWindow)
#include "tst_printqueuewindow.moc"
