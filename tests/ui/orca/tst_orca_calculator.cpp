// The calculator with the real Orca screen reader, keys only, as a blind
// learner uses it: what Orca says at start, after a result and after a
// division by zero.
#include "OrcaSpeech.h"
#include "KeyTyping.h"
#include "WindowFixture.h"
#include "ui/widgets/Visor.h"

class OrcaCalculatorTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    OrcaSpeech speech;

    void type(const char *keys) { TypeKeys(f.window.get(), keys, 30); }

private slots:
    void initTestCase()
    {
        QVERIFY2(OrcaSpeech::available(), "run under tests/ui/orca/with-orca.sh");
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(f.open());
        f.window->setBeeper(nullptr);
    }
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
        type("12.5+7\r");
        QTRY_COMPARE(f.upper(), QStringLiteral("19,5"));
        QVERIFY_SPOKEN(speech, "19,5");
        speech.settle();
    }

    void divisionByZeroIsSpoken()
    {
        speech.mark();
        type("c1/0\r");
        QTRY_COMPARE(f.upper(), QStringLiteral("ERRO,"));
        QVERIFY_SPOKEN(speech, "Divisão por zero");
        speech.settle();
        qInfo("Orca said: %s", qPrintable(speech.sinceText()));
    }
};

QTEST_MAIN(OrcaCalculatorTest)
#include "tst_orca_calculator.moc"
