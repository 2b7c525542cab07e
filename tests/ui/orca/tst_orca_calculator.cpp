// The calculator with the real Orca screen reader, keys only, as a blind
// learner uses it: what Orca says at start, after a result and after a
// division by zero.
#include "OrcaWindow.h"
#include "ui/widgets/Visor.h"

class OrcaCalculatorTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    OrcaSpeech speech;


private slots:
    void initTestCase() { OpenUnderOrca(f); }
    void cleanupTestCase() { f.close(); }

    // The window opens on the Visor, which Orca names.
    void startsOnTheVisor()
    {
        QTRY_VERIFY(f.window->Visor->hasFocus());
        QVERIFY_SPOKEN(speech, "Visor");
        speech.settle();
    }

    void resultIsSpoken()
    {
        speech.mark();
        PressKeys({"1", "2", "period", "5", "plus", "7", "Return"});
        QTRY_COMPARE(f.upper(), QStringLiteral("19,5"));
        QVERIFY_SPOKEN(speech, "19,5");
        speech.settle();
    }

    void divisionByZeroIsSpoken()
    {
        speech.mark();
        PressKeys({"c", "1", "slash", "0", "Return"});
        QTRY_COMPARE(f.upper(), QStringLiteral("ERRO,"));
        QVERIFY_SPOKEN(speech, "Divisão por zero");
        speech.settle();
        qInfo("Orca said: %s", qPrintable(speech.sinceText()));
    }
};

QTEST_MAIN(OrcaCalculatorTest)
#include "tst_orca_calculator.moc"
