// What a screen reader is given to say for the display and the panel's lines.
#include "core/SpokenText.h"
#include <QTest>

using namespace numivo;

// Pins the exact Portuguese wording made from two kinds of text: the calculator display, which is
// one figure or message, and a panel line, where figures stand among words, tabs and symbols. Both
// shorten long decimals to six significant digits and say that the figure is approximate, so a
// change to that rounding shows in both tables.
class SpokenTextTest : public QObject {
    Q_OBJECT
private slots:
    void display_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("decimals") << "19,5" << "19,5";
        // The display ends a whole number with a comma, which must not be spoken; messages and
        // exponents lose it too.
        QTest::newRow("whole number's comma") << "20," << "20";
        QTest::newRow("empty entry") << "0," << "0";
        QTest::newRow("nothing") << "" << "0";
        QTest::newRow("negative") << "-5," << "-5";
        QTest::newRow("error") << "Divisão por zero," << "Divisão por zero";
        // Zeros before the first significant digit do not count towards the six.
        QTest::newRow("long figure rounded") << "0,333333333333333" << "cerca de 0,333333";
        QTest::newRow("rounded up") << "13,3333366666667" << "cerca de 13,3333";
        QTest::newRow("six digits kept") << "1234,56" << "1234,56";
        // Only decimals are shortened: all 15 digits of a whole number are spoken.
        QTest::newRow("whole figure kept") << "123456789012345," << "123456789012345";
        QTest::newRow("power of ten") << "1,5E20," << "1,5 vezes 10 elevado a 20";
        QTest::newRow("small power") << "1E-5," << "1 vezes 10 elevado a -5";
        // The mantissa alone is rounded, 2,345679… to 2,34568; the exponent stays whole.
        QTest::newRow("long mantissa with power") << "2,34567900123456E-300"
                                                  << "cerca de 2,34568 vezes 10 elevado a -300";
    }
    void display()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenDisplay(shown), spoken);
    }

    void line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("spoken");
        // A line made up only of dashes or equals signs, blanks around them included, gives an
        // empty text.
        QTest::newRow("separator") << "----------------------------------" << "";
        QTest::newRow("equals separator") << "  ===== " << "";
        QTest::newRow("plain") << "A coluna seleccionada tem valores inválidos."
                               << "A coluna seleccionada tem valores inválidos.";
        // Tabs between columns become a comma and a blank, and a subscript is spoken as an index.
        QTest::newRow("tabs") << "xᵢ\tnᵢ\tfᵢ (%)" << "x índice i, n índice i, f índice i (%)";
        QTest::newRow("mean symbol") << "x̄ = 13,3333333333333" << "x barra = cerca de 13,3333";
        QTest::newRow("number sign") << "n.º de classes: 5" << "número de classes: 5";
        // A run of dashes between words goes together with its extra blank, leaving one blank.
        QTest::newRow("dashes inside") << "Classe ---- 3" << "Classe 3";
        QTest::newRow("figure in a word left alone") << "Coluna 1" << "Coluna 1";
        QTest::newRow("approximately") << "r ≈ 0,5" << "r aproximadamente 0,5";
    }
    void line()
    {
        QFETCH(QString, line);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenLine(line), spoken);
    }
};

QTEST_APPLESS_MAIN(SpokenTextTest)
#include "tst_spokentext.moc"
