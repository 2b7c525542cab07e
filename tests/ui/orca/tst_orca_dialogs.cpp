// Dialogs with the real Orca screen reader: the sheet to import says which
// file it asks about and which sheet is chosen, and each move names a sheet;
// classes that cannot be made are said, and the box to mend is reached.
#include "OrcaWindow.h"
#include "ui/dialogs/classes.h"
#include "ui/dialogs/folhas.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

namespace {

// `act` once `ready` holds, polled from the event loop that is running then.
void WhenTrue(std::function<bool()> ready, std::function<void()> act)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [ready = std::move(ready), act = std::move(act), poll]() mutable {
        if (!ready()) {
            QTimer::singleShot(20, *poll);
            return;
        }
        act();
        *poll = nullptr;
    };
    QTimer::singleShot(20, *poll);
}

} // namespace

class OrcaDialogsTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    OrcaSpeech speech;

private slots:
    void initTestCase()
    {
        OpenUnderOrca(f);
        if (QTest::currentTestFailed())
            return;
        QVERIFY_SPOKEN(speech, "Visor");
        speech.settle();
    }
    void cleanupTestCase() { f.close(); }

    void theQuestionAndTheChosenSheet()
    {
        TFolhas dialog(f.window.get());
        dialog.offer(QStringLiteral("turma.ods"), {QStringLiteral("Capa"), QStringLiteral("Notas"),
                                                   QStringLiteral("Faltas")});
        QStringList heard;
        speech.mark();
        WhenModal([&](QWidget *modal) {
            if (modal != &dialog)
                return;
            for (const QString &part : {QStringLiteral("Escolha a folha a importar"), QStringLiteral("Capa")})
                if (speech.waitFor(part))
                    heard << part;
            speech.settle();
            qInfo("Orca said: %s", qPrintable(speech.sinceText()));
            speech.mark();
            PressKeys({"Down"});
            if (speech.waitFor(QStringLiteral("Notas")))
                heard << QStringLiteral("Notas");
            speech.settle();
            qInfo("Orca said: %s", qPrintable(speech.sinceText()));
            PressKeys({"Return"});
        });
        const int chosen = dialog.exec();
        QCOMPARE(heard, (QStringList{"Escolha a folha a importar", "Capa", "Notas"}));
        QCOMPARE(chosen, 2);
    }

    // Classes the dialog refuses are said at once, and closing the message
    // leaves the learner in the box to mend. Each step waits in its own turn
    // of the dialog's event loop: the message runs a loop of its own.
    void refusedClassesSaid()
    {
        TClasses dialog(f.window.get());
        dialog.offer({QStringLiteral("2"), QStringLiteral("2,6"), 4});
        dialog.setCheck([](const QString &, const QString &width, numivo::ClassField &field) {
            field = numivo::ClassField::Width;
            return width == QStringLiteral("0")
                ? QStringList{QStringLiteral("A amplitude das classes tem que ser"), QStringLiteral("maior do que 0.")}
                : QStringList{};
        });
        QStringList heard;
        const ExpectingModal expecting;
        speech.mark();
        WhenTrue([&] { return QApplication::activeModalWidget() == &dialog; }, [&] {
            speech.waitFor(QStringLiteral("Classes do histograma"));
            speech.settle();
            speech.mark();
            WhenTrue([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; }, [&] {
                if (speech.waitFor(QStringLiteral("A amplitude das classes tem que ser maior do que 0")))
                    heard << QStringLiteral("refusal");
                speech.settle();
                qInfo("Orca said: %s", qPrintable(speech.sinceText()));
                speech.mark();
                // Back in the dialog once the message's own loop has ended
                // and chosen the text (or, failing that, after 5 s).
                QElapsedTimer since;
                since.start();
                WhenTrue(
                    [&dialog, since] {
                        return QApplication::activeModalWidget() == &dialog && dialog.Edit2->hasFocus()
                            && (dialog.Edit2->hasSelectedText() || since.elapsed() > 5000);
                    },
                    [&] {
                        if (speech.waitFor(QStringLiteral("Amplitude das classes")))
                            heard << QStringLiteral("width box");
                        speech.settle();
                        qInfo("Orca said: %s", qPrintable(speech.sinceText()));
                        PressKeys({"3", "Return"});
                    });
                PressKeys({"Return"});
            });
            // Alt+A to the width, 0, Enter: refused.
            PressKeys({"alt+a", "0", "Return"});
        });
        const int chosen = dialog.exec();
        QCOMPARE(heard, (QStringList{"refusal", "width box"}));
        QCOMPARE(chosen, int(numivo::ClassChoice::Chosen));
        QCOMPARE(dialog.width(), QStringLiteral("3"));
    }
};

QTEST_MAIN(OrcaDialogsTest)
#include "tst_orca_dialogs.moc"
