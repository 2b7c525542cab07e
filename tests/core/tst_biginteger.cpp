// Integers of any size: the arithmetic against 128-bit integers, and the one
// rounding to extended precision, ties and the bits far below them included.
#include "core/BigInteger.h"

#include <QTest>
#include <cmath>

using namespace numivo;

namespace {

BigInteger Big(__int128 value) { return BigInteger::FromMagnitude(value < 0 ? -(unsigned __int128)value : value, value < 0); }

} // namespace

class BigIntegerTest : public QObject {
    Q_OBJECT

private slots:
    // Against the compiler's 128-bit arithmetic, signs and carries across limbs.
    void arithmetic_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::newRow("small") << qint64(7) << qint64(5);
        QTest::newRow("signs") << qint64(-7) << qint64(5);
        QTest::newRow("both negative") << qint64(-123456789012) << qint64(-98765);
        QTest::newRow("carry over 32 bits") << qint64(0xFFFFFFFF) << qint64(1);
        QTest::newRow("large") << qint64(0x7FFFFFFFFFFFFFFF) << qint64(-0x7FFFFFFFFFFFFFFE);
        QTest::newRow("equal and opposite") << qint64(4294967296) << qint64(-4294967296);
        QTest::newRow("zero") << qint64(0) << qint64(-3);
    }
    void arithmetic()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        const __int128 wa = a, wb = b;
        QVERIFY(BigInteger(a) + BigInteger(b) == Big(wa + wb));
        QVERIFY(BigInteger(a) - BigInteger(b) == Big(wa - wb));
        QVERIFY(BigInteger(b) - BigInteger(a) == Big(wb - wa));
        QVERIFY(BigInteger(a) * BigInteger(b) == Big(wa * wb));
        QVERIFY(-BigInteger(a) == Big(-wa));
        QCOMPARE((BigInteger(a) - BigInteger(a)).isZero(), true);
        QCOMPARE((BigInteger(a) * BigInteger(b)).isNegative(), wa * wb < 0);
    }

    // Beyond 128 bits: (10^20 + 1)² − 10^40 = 2·10^20 + 1.
    void beyondOneHundredTwentyEightBits()
    {
        const BigInteger big = BigInteger::PowerOfTen(20) + BigInteger(1);
        const BigInteger rest = big * big - BigInteger::PowerOfTen(40);
        QVERIFY(rest == BigInteger::PowerOfTen(20) * BigInteger(2) + BigInteger(1));
        QCOMPARE(BigInteger::PowerOfTen(40).bitLength(), 133); // 2^132 < 10^40 < 2^133
        QCOMPARE(BigInteger::PowerOfTen(0).bitLength(), 1);
        QCOMPARE(BigInteger().bitLength(), 0);
    }

    // One correct rounding, to the nearest and to even on a tie; a non-zero
    // bit far below the tie decides it upwards.
    void rounding()
    {
        const BigInteger top = BigInteger::FromMagnitude((unsigned __int128)1 << 64, false); // 2^64
        QCOMPARE(BigInteger(3).toExtended(), 3.0L);
        QCOMPARE(BigInteger(-3).toExtended(), -3.0L);
        QCOMPARE(BigInteger().toExtended(), 0.0L);
        // 2^64 + 1 is a tie between 2^64 and 2^64 + 2: even, 2^64.
        QCOMPARE((top + BigInteger(1)).toExtended(), std::ldexp(1.0L, 64));
        // 2^64 + 3 is a tie between 2^64 + 2 and 2^64 + 4: even, 2^64 + 4.
        QCOMPARE((top + BigInteger(3)).toExtended(), std::ldexp(1.0L, 64) + 4);
        // (2^64 + 1)·2^100 + 1: just above the tie, so up.
        const BigInteger shifted = (top + BigInteger(1)) * BigInteger::FromMagnitude((unsigned __int128)1 << 100, false);
        QCOMPARE(shifted.toExtended(), std::ldexp(1.0L, 164));
        QCOMPARE((shifted + BigInteger(1)).toExtended(), std::ldexp(1.0L, 164) + std::ldexp(2.0L, 100));
        // Scaled down by a power of two, beyond the extended range before it.
        const BigInteger huge = BigInteger::PowerOfTen(5000);
        QVERIFY(std::isinf(huge.toExtended()));
        // 10^5000 / 2^16000 = 3,3118402219455016...E183, by exact fractions.
        QCOMPARE(FloatToStr(huge.toExtended(16000)), QStringLiteral("3,3118402219455E183"));
        QCOMPARE(BigInteger::PowerOfTen(1000).toExtended(100), std::ldexp(BigInteger::PowerOfTen(1000).toExtended(), -100));
    }

    void quotient()
    {
        QCOMPARE(Quotient(BigInteger(1), BigInteger(4)), 0.25L);
        QCOMPARE(Quotient(BigInteger(-10), BigInteger(4)), -2.5L);
        QCOMPARE(FloatToStr(Quotient(BigInteger(2), BigInteger(3))), QStringLiteral("0,666666666666667"));
        // Both beyond the extended range, the quotient well inside it.
        QCOMPARE(FloatToStr(Quotient(BigInteger::PowerOfTen(6000) * BigInteger(3), BigInteger::PowerOfTen(5999))),
                 QStringLiteral("30"));
    }
};

QTEST_GUILESS_MAIN(BigIntegerTest)
#include "tst_biginteger.moc"
