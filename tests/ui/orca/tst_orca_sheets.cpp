// The sheet to import with the real Orca screen reader: the dialog says which
// file it asks about and which sheet is chosen, and each move names a sheet.
#include "OrcaSpeech.h"
#include "WindowFixture.h"
#include "ui/dialogs/folhas.h"

#include <QListWidget>

class OrcaSheetsTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    OrcaSpeech speech;

private slots:
    void initTestCase()
    {
        QVERIFY2(OrcaSpeech::available(), "run under tests/ui/orca/with-orca.sh");
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(f.open());
        f.window->setBeeper(nullptr);
        QVERIFY_SPOKEN(speech, "Visor");
        speech.settle();
    }
    void cleanupTestCase() { f.close(); }

    // Offers three sheets and answers the dialog from the keyboard. The phrases heard are gathered
    // inside the callback and compared after the dialog has closed.
    void theQuestionAndTheChosenSheet()
    {
        TFolhas dialog(f.window.get());
        dialog.offer(QStringLiteral("turma.ods"), {QStringLiteral("Capa"), QStringLiteral("Notas"),
                                                   QStringLiteral("Faltas")});
        QStringList heard;
        speech.mark();
        // Set up before exec, which blocks until the dialog closes.
        WhenModal([&](QWidget *modal) {
            if (modal != &dialog)
                return;
            // A phrase that never comes is left out of the list and the keys are still pressed, so
            // the final comparison shows which one was missing.
            for (const QString &part : {QStringLiteral("Escolha a folha a importar"), QStringLiteral("Capa")})
                if (speech.waitFor(part))
                    heard << part;
            speech.settle();
            qInfo("Orca said: %s", qPrintable(speech.sinceText()));
            // A new mark, so that "Notas" has to come from the move and not from what was read
            // when the dialog opened.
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
        // Sheets count from 1: Down goes from "Capa" (1) to "Notas" (2), and Return accepts it.
        QCOMPARE(chosen, 2);
    }
};

QTEST_MAIN(OrcaSheetsTest)
#include "tst_orca_sheets.moc"
