// Run by tst_watchdog, never on its own: window tests that meet modal windows
// nobody waits for, and others that wait for theirs, with a short patience.
#include "WindowFixture.h"
#include "ui/dialogs/desvpadr.h"
#include <QLineEdit>

class UnexpectedModals : public QObject {
    Q_OBJECT
    WindowFixture f;

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        ModalWatchdog::instance().patience = 1000;
    }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // A statistics handler that shows its box where a test expects none.
    void boxNobodyExpects()
    {
        f.window->Grfica1->trigger();
        f.window->SpeedButton37Click();
        QCOMPARE(ModalWatchdog::instance().closed.size(), 1);
    }

    // A dialog left open.
    void dialogLeftOpen()
    {
        f.window->Grfica1->trigger();
        f.click(QStringLiteral("SpeedButton27"));
        QVERIFY(!Desvio->isVisible());
    }

    // Waited for: left alone however long the test takes over it.
    void expectedBoxIsLeftAlone()
    {
        f.window->Grfica1->trigger();
        bool closedByTest = false;
        WhenModal([&closedByTest](QWidget *modal) {
            QTest::qWait(1500);
            closedByTest = modal->isVisible();
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
        });
        f.window->SpeedButton37Click();
        QVERIFY(closedByTest);
    }

    // A test that types into a dialog of its own accord keeps it open.
    void dialogBeingTypedIntoIsLeftAlone()
    {
        QDialog dialog(f.window.get());
        dialog.setWindowTitle(QStringLiteral("Escrita"));
        auto *line = new QLineEdit(&dialog);
        bool closedByTest = false;
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(line, Qt::Key_5);
                QTest::qWait(100);
            }
            closedByTest = dialog.isVisible();
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(closedByTest);
        QCOMPARE(line->text(), QStringLiteral("555555555555"));
    }

    // The suite goes on after a box it closed.
    void nextTestRuns() { QCOMPARE(ModalWatchdog::instance().closed.size(), 2); }
};

QTEST_MAIN(UnexpectedModals)
#include "watchdog_child.moc"
