// Differences of typed numbers taken on their decimal digits.
#include "core/DecimalDifference.h"

#include <QTest>

using namespace numivo;

// Checks that a difference is worked out on the decimal digits of the two texts and rounded once,
// so that close large numbers lose nothing to an earlier conversion. Each data table feeds the
// test of the same name row by row. The accepted cases, the refused ones and the scaling to a
// common place are tested apart, and result variables start at values that show whether the call
// wrote to them.
class DecimalDifferenceTest : public QObject {
    Q_OBJECT

private slots:
    void exact_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("difference"); // converted as typed: the correctly rounded value
        QTest::newRow("close and large") << "10000000,3" << "10000000,1" << "0,2";
        QTest::newRow("reversed") << "10000000,1" << "10000000,3" << "-0,2";
        QTest::newRow("signs") << "-1,25" << "2,5" << "-3,75";
        QTest::newRow("both negative") << "-7" << "-10,5" << "3,5";
        // 1500 − 0,2 = 1499,8: the exponents move both numbers to a common place first, and a
        // small e reads like a capital one.
        QTest::newRow("exponents") << "1,5E3" << "2e-1" << "1499,8";
        QTest::newRow("blanks and plus") << " +4,000 " << "4" << "0";
        QTest::newRow("zeros") << "-0" << "0,000" << "0";
        QTest::newRow("from zero") << "0" << "123456789,123456789" << "-123456789,123456789";
        // 28 digits before the comma and 10 after it make 38 once both numbers are counted in
        // units of 10^-10.
        QTest::newRow("38 digits lined up")
            << "1234567890123456789012345678,9012345678" << "0,0000000001" << "1234567890123456789012345678,9012345677";
        QTest::newRow("tiny") << "3E-4000" << "1E-4000" << "2E-4000";
    }
    void exact()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, difference);
        // Starts at 1, which no row expects, so the rows whose difference is 0 also prove that the
        // result was written.
        Extended d = 1;
        QVERIFY(DecimalDifference(a, b, d));
        QCOMPARE(d, StrToFloat(difference));
    }

    // The binary values alone are already apart from their texts.
    void betterThanTheConvertedValues()
    {
        // 10000000 takes 24 of the 64 mantissa bits, so the converted 10000000,1 keeps only 40 for
        // its fraction; subtracting afterwards uncovers that rounding error.
        Extended d = 0;
        QVERIFY(DecimalDifference(QStringLiteral("10000000,1"), QStringLiteral("10000000"), d));
        QCOMPARE(d, 0.1L);
        QVERIFY(StrToFloat(QStringLiteral("10000000,1")) - 10000000 != 0.1L);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // In units of 10^-10, 1E30 is 10^40, a figure of 41 digits.
        QTest::newRow("too many digits lined up") << "1E30" << "1E-10";
        QTest::newRow("not a number") << "abc" << "1";
        QTest::newRow("full stop") << "1.5" << "1";
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("exponent without digits") << "1E" << "1";
        // The exponent itself is too large for a 64-bit integer and must be refused, not wrapped
        // round to a small one.
        QTest::newRow("huge exponent") << "1E999999999999999999999" << "1";
    }
    void refused()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // A refusal must leave the caller's variable as it was, hence a start value that is
        // checked again afterwards.
        Extended d = 7;
        QVERIFY(!DecimalDifference(a, b, d));
        QCOMPARE(d, 7.0L);
    }

    // A typed number as a whole number of units of a finer place.
    void scaledMagnitude_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("maxDigits");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qulonglong>("magnitude");
        QTest::newRow("hundredths") << "12,5" << -2 << 24 << true << 1250ULL;
        // The sign is dropped: −12,5 in tenths is 125.
        QTest::newRow("own place") << "-12,5" << -1 << 24 << true << 125ULL;
        // Zero is a whole number of units of any place, even one coarser than its own.
        QTest::newRow("zero at any place") << "0,000" << 5 << 1 << true << 0ULL;
        QTest::newRow("exactly the digits allowed") << "9,99" << -4 << 5 << true << 99900ULL;
        // 9,99 in units of 10^-5 is 999000, six digits where five are allowed.
        QTest::newRow("one digit too many") << "9,99" << -5 << 5 << false << 0ULL;
        // Half a unit is not a whole number of units, so this is refused however many digits are
        // allowed.
        QTest::newRow("coarser than its own place") << "0,5" << 0 << 24 << false << 0ULL;
    }
    void scaledMagnitude()
    {
        QFETCH(QString, text);
        QFETCH(int, exponent);
        QFETCH(int, maxDigits);
        QFETCH(bool, fits);
        QFETCH(qulonglong, magnitude);
        DecimalParts parts;
        QVERIFY(ReadDecimalParts(text, parts));
        // Unlike the difference above, a refusal here sets the result to 0, so the 7 must be gone
        // in every row.
        unsigned __int128 scaled = 7;
        QCOMPARE(ScaledMagnitude(parts, exponent, maxDigits, scaled), fits);
        QVERIFY(scaled == magnitude);
    }
};

QTEST_GUILESS_MAIN(DecimalDifferenceTest)
#include "tst_decimaldifference.moc"
