// The number rules: decimal-comma conversion, general number text (checked
// against an exact decimal expansion written here), fitting, checked arithmetic.
#include "core/Errors.h"
#include "core/Numbers.h"

#include <QtTest>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace numivo;

// Checks the conversion of decimal-comma text to long double and back, the shortening of texts to
// a length, and arithmetic that throws on failure. Hand-written rows fix the special cases, while
// seeded random values compare FloatToStr and FitFloatToStr with a second formatter built here on
// big integers: exactDecimal gives the digits, expectedText rounds and lays them out, expectedFit
// tries fewer and fewer digits. The rows of generalText and fitText check that reference too.
// Extended and the error kind need these metatype declarations to serve as test data columns.
Q_DECLARE_METATYPE(numivo::Extended)
Q_DECLARE_METATYPE(numivo::FloatError::Kind)

namespace {

// Exact decimal digits of |v| (finite, non-zero) by big-integer arithmetic in
// base 10^9, independent of the C library's formatting.
struct Exact {
    std::string digits; // no leading zeros
    // 0,5 is held as "5" with exponent -1 and 1500 as "1500" with 3; zeros at the end of the
    // digits may remain.
    int exponent;       // decimal exponent of the first digit
};

// Multiplies n in place; the limbs hold nine decimal digits each, lowest first. A limb below 10^9
// times a 32-bit factor plus the carry stays below 2^64, so the product cannot overflow.
void multiplySmall(std::vector<uint32_t> &n, uint32_t factor)
{
    uint64_t carry = 0;
    for (uint32_t &limb : n) {
        const uint64_t x = uint64_t(limb) * factor + carry;
        limb = uint32_t(x % 1000000000u);
        carry = x / 1000000000u;
    }
    // The rest becomes new limbs at the top. No zero limb is added, which exactDecimal relies on
    // when it prints the highest limb first.
    while (carry) {
        n.push_back(uint32_t(carry % 1000000000u));
        carry /= 1000000000u;
    }
}

// v must not be zero: m would be 0 and the loop that strips factors of two would never end. Traced
// for 0,5: m = 2^63 and e = -64 are stripped to m = 1 and e = -1, one multiplication by 5 gives
// the digit 5, and shift = -1 makes the exponent -1.
Exact exactDecimal(Extended v)
{
    int e2 = 0;
    const Extended f = std::frexp(std::fabs(v), &e2);
    // frexp returns f from 0,5 up to but not including 1, for subnormals as well, so m has its top
    // bit set and fits 64 bits.
    uint64_t m = uint64_t(std::ldexp(f, 64)); // exact: the 64-bit significand
    int e = e2 - 64;                          // |v| = m * 2^e
    // Keeps the multiplications few: 5 starts as 5 * 2^61 with e = -61 and ends as 5 with e = 0,
    // needing none.
    while (!(m & 1)) {
        m >>= 1;
        ++e;
    }
    std::vector<uint32_t> n;
    for (uint64_t x = m; x; x /= 1000000000u)
        n.push_back(uint32_t(x % 1000000000u));
    int shift = 0;
    if (e >= 0) {
        // Steps of at most 29 bits keep the factor within 32 bits; e = 64 is done as 29, 29 and 6.
        for (int k = e; k > 0; k -= 29)
            multiplySmall(n, uint32_t(1) << std::min(k, 29));
    } else {
        // m * 2^e = m * 5^-e / 10^-e
        static const uint32_t pow5[13] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625,
                                          1953125, 9765625, 48828125, 244140625};
        // 5^12 is the last entry of the table, so e = -30 is done as 12, 12 and 6.
        for (int k = -e; k > 0; k -= 12)
            multiplySmall(n, pow5[std::min(k, 12)]);
        // Dividing by 10^-e only moves the decimal point, so it goes into the exponent and the
        // digits stay exact.
        shift = e;
    }
    // The highest limb is written without padding and the others with nine digits, since a lower
    // limb of 5 stands for 000000005.
    std::string s = std::to_string(n.back());
    char buf[16];
    for (size_t i = n.size() - 1; i-- > 0;) {
        std::snprintf(buf, sizeof buf, "%09u", unsigned(n[i]));
        s += buf;
    }
    return {s, int(s.size()) - 1 + shift};
}

// The general number text at a given precision, from the exact digits.
QString expectedText(Extended v, size_t precision = 15)
{
    // exactDecimal cannot take zero; returning here also drops the sign of -0.
    if (v == 0)
        return QStringLiteral("0");
    Exact x = exactDecimal(v);
    std::string d = x.digits;
    int e = x.exponent;
    if (d.size() > precision) {
        // The digits are exact, so the next one alone decides, and halves go away from zero for
        // both signs: 1000000000000005 has 5 as its sixteenth digit and becomes
        // 1,00000000000001E15.
        const bool up = d[precision] >= '5';
        d.resize(precision);
        if (up) {
            int i = int(precision) - 1;
            while (i >= 0 && d[i] == '9')
                d[i--] = '0';
            // Every kept digit was a nine: 999999999999999,5 becomes a 1 followed by zeros and its
            // exponent goes from 14 to 15, which also moves it to the E notation.
            if (i < 0) {
                d.assign(precision, '0');
                d[0] = '1';
                ++e;
            } else {
                ++d[i];
            }
        }
    }
    // Comes after the rounding, which can itself leave zeros at the end.
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    // Appends only: GCC 12 warns falsely (-Wrestrict) on string concatenation.
    std::string s = std::signbit(v) ? "-" : "";
    // The exponent after rounding chooses the notation, with the same limits at every precision:
    // 0,0001 has -4 and stays plain, 0,00001 has -5 and becomes 1E-5.
    if (e < -4 || e > 14) {
        s.append(d, 0, 1);
        if (d.size() > 1)
            s.append(",").append(d, 1);
        s.append("E").append(std::to_string(e));
    } else if (e < 0) {
        // Exponent -4 puts three zeros between the comma and the first digit.
        s.append("0,").append(size_t(-e - 1), '0').append(d);
    } else {
        const size_t whole = size_t(e) + 1;
        s.append(d, 0, whole);
        // Digits stripped or rounded off before the comma come back as zeros: 1000 is the digit 1
        // with whole = 4, so three are added.
        if (d.size() < whole)
            s.append(whole - d.size(), '0');
        else if (d.size() > whole)
            s.append(",").append(d, whole);
    }
    return QString::fromStdString(s);
}

// Each precision is rounded afresh from the exact digits, never from the longer text, so no value
// is rounded twice. If even one digit is too long for maxLength, that text is returned all the
// same.
QString expectedFit(Extended v, int maxLength)
{
    QString s;
    for (size_t p = 15; p >= 1; --p) {
        s = expectedText(v, p);
        if (s.size() <= maxLength)
            break;
    }
    return s;
}

// A finite long double from random bits over the whole exponent range:
// normals carry the explicit integer bit, exponent 0 gives subnormals.
Extended randomExtended(std::mt19937_64 &rng)
{
    // The bits are put together in the x87 layout: a 64-bit mantissa, then 15 exponent bits with
    // the sign above them.
    uint64_t mantissa = rng();
    // One in eight subnormal; never the all-ones exponent of infinities and NaNs.
    const uint16_t exponent = rng() % 8 == 0 ? 0 : uint16_t(rng() % 0x7FFF);
    const uint16_t sign = uint16_t(rng() & 1) << 15;
    // Tests the exponent itself, since the draw over the whole range can also give 0. A non-zero
    // exponent without the integer bit would be an encoding the processor rejects as invalid.
    if (exponent == 0)
        mantissa &= ~(uint64_t(1) << 63);
    else
        mantissa |= uint64_t(1) << 63;
    const uint16_t top = sign | exponent;
    Extended v = 0;
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &top, 2);
    // Ten bytes carry the value; the rest of a long double is padding.
    std::memcpy(&v, bytes, 10);
    return v;
}

// Values that matter for rounding: halfway points, boundaries of the plain
// notation, the ends of the range.
std::vector<Extended> hardValues()
{
    std::vector<Extended> v = {
        0.5L, 1, 0.0001L, 0.00009999999999999995L, 0.000099999999999999949L,
        0.00001L, 999999999999999.5L, 999999999999999.4L, 999999999999999, 1e15L,
        1000000000000005, 1000000000000004, 99999999999999.75L, 123456789012345,
        std::ldexp(1.0L, -22), std::ldexp(1.0L, -23), 1.23456789012345e-15L,
        1.5e20L, 0.1L, 1.0L / 3, 2.0L / 3, 1e-5L, 9.99999999999999e14L, 0.00012345678901234567L,
        LDBL_MAX, LDBL_MIN, std::numeric_limits<Extended>::denorm_min(),
        std::nextafter(LDBL_MIN, 0.0L), std::nextafter(1e15L, 0.0L), std::nextafter(0.0001L, 0.0L),
    };
    // The count is taken first because the loop lengthens the vector it reads.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        v.push_back(-v[i]);
    return v;
}

} // namespace

// Qt Test runs the private slots as tests and calls the slot ending in _data first to fill the
// rows. The QFETCH names and types must match the columns declared there.
class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void convertsValidText_data();
    void convertsValidText();
    void rejectsInvalidText_data();
    void rejectsInvalidText();
    void conversionErrorNamesTheText();
    void readsBackItsOwnText();

    void generalText_data();
    void generalText();
    void generalTextMatchesExactExpansion();
    void generalTextLeavesRoundingMode();

    void fitText_data();
    void fitText();
    void fitMatchesExactExpansion();

    void checkedFailures_data();
    void checkedFailures();
    void checkedPasses();
};

void NumbersTest::convertsValidText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Extended>("value");
    QTest::newRow("integer") << "5" << Extended(5);
    QTest::newRow("leading blanks") << "   5" << Extended(5);
    QTest::newRow("trailing blanks") << "5  " << Extended(5);
    QTest::newRow("blanks and sign") << "  -5 " << Extended(-5);
    QTest::newRow("plus sign") << "+5" << Extended(5);
    QTest::newRow("trailing comma") << "5," << Extended(5);
    QTest::newRow("leading comma") << ",5" << Extended(0.5);
    QTest::newRow("decimals") << "1,5" << Extended(1.5);
    // The L matters: 0.1 without it is the double nearest to a tenth, a different value from the
    // nearest long double.
    QTest::newRow("tenth rounds to nearest") << "0,1" << 0.1L;
    QTest::newRow("leading zeros") << "00012" << Extended(12);
    QTest::newRow("exponent") << "-1,5E3" << Extended(-1500);
    QTest::newRow("small e") << "1e-3" << 1e-3L;
    QTest::newRow("exponent sign") << "1E+3" << Extended(1000);
    QTest::newRow("comma before exponent") << "1,E2" << Extended(100);
    QTest::newRow("comma first, exponent") << ",5e1" << Extended(5);
    QTest::newRow("many digits") << "123456789012345678901234567890" << 123456789012345678901234567890.0L;
    // Fifteen digits of the largest long double, cut off just below it, so the text is still in
    // range.
    QTest::newRow("near the top") << "1,18973149535723E4932" << 1.18973149535723e4932L;
    QTest::newRow("subnormal") << "1E-4950" << 1e-4950L;
    // Too small gives zero, while too large, such as 1E5000 in the rejected texts, is an error.
    QTest::newRow("below the range underflows to zero") << "1E-5000" << Extended(0);
    QTest::newRow("zero with a huge exponent") << "0E999999999999" << Extended(0);
    QTest::newRow("own scientific text") << "-1,23456789012345E-15" << -1.23456789012345e-15L;
}

void NumbersTest::convertsValidText()
{
    QFETCH(QString, text);
    QFETCH(Extended, value);
    // No row expects -123, so a conversion that reports success without storing a value is
    // noticed.
    Extended got = -123;
    QVERIFY(TryStrToFloat(text, got));
    QCOMPARE(got, value);
    QCOMPARE(StrToFloat(text), value);
}

void NumbersTest::rejectsInvalidText_data()
{
    QTest::addColumn<QString>("text");
    // Besides malformed texts, these hold the decimal point, tabs and line ends, which do not
    // count as blanks, and values beyond the range: 1E4933 is just over the maximum near
    // 1,19E4932.
    for (const char *t : {"", " ", "+", "-", ",", "+,", "1.5", "1,5,", "1,2,3", "1.000,5", "1 000",
                          "E5", "1E", "1E+", "1e-", "1E5,", "1,5E3,5", "1E2.5", "--5", "+-5", "5-",
                          "ERRO", "0x10", "inf", "nan", "\t5", "5\t", "5\n", "1E5000", "-1E5000",
                          "1E4933", "1,2E99999999999999999999"})
        QTest::newRow(t) << QString::fromLatin1(t);
    QTest::newRow("division text") << QStringLiteral("Divisão por zero,");
    // Unicode classes this character as a digit, so a check by character class instead of 0 to 9
    // would let it through.
    QTest::newRow("arabic-indic digit") << QStringLiteral("\u0661");
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF15");
    QTest::newRow("no-break space") << QStringLiteral("\u00A05");
}

void NumbersTest::rejectsInvalidText()
{
    QFETCH(QString, text);
    Extended got = 42;
    QVERIFY(!TryStrToFloat(text, got));
    QCOMPARE(got, Extended(42)); // untouched on failure
    QVERIFY_THROWS_EXCEPTION(ConvertError, StrToFloat(text));
}

void NumbersTest::conversionErrorNamesTheText()
{
    try {
        // The comma at the end belongs to the text and must come back inside the quotes unchanged.
        StrToFloat(QStringLiteral("Divisão por zero,"));
        QFAIL("no error");
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'Divisão por zero,' is not a valid floating point value"));
        QCOMPARE(e.text(), QStringLiteral("Divisão por zero,"));
        // what() carries UTF-8, so the accented letter survives the round trip.
        QCOMPARE(QString::fromUtf8(e.what()), e.message());
    }
}

void NumbersTest::readsBackItsOwnText()
{
    // Every general text converts back to the value rounded at 15 digits.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; ++i) {
        const Extended v = randomExtended(rng);
        const QString text = FloatToStr(v);
        Extended back = 0;
        QVERIFY2(TryStrToFloat(text, back), qPrintable(text));
        // Compares texts, not values: 15 digits are too few to restore a 64-bit significand, but
        // the nearest value to the text must print as that text again.
        QCOMPARE(FloatToStr(back), text);
    }
}

void NumbersTest::generalText_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << Extended(0) << "0";
    // The sign of zero is not shown.
    QTest::newRow("minus zero") << -0.0L << "0";
    QTest::newRow("one") << Extended(1) << "1";
    QTest::newRow("negative") << Extended(-1) << "-1";
    QTest::newRow("half") << 0.5L << "0,5";
    QTest::newRow("third") << 1.0L / 3 << "0,333333333333333";
    QTest::newRow("two thirds") << 2.0L / 3 << "0,666666666666667";
    QTest::newRow("0,0001 stays plain") << 0.0001L << "0,0001";
    QTest::newRow("1E-5") << 0.00001L << "1E-5";
    QTest::newRow("15-digit integer") << Extended(123456789012345) << "123456789012345";
    QTest::newRow("largest plain") << Extended(999999999999999) << "999999999999999";
    QTest::newRow("halfway below 1E15 rounds up") << 999999999999999.5L << "1E15";
    QTest::newRow("1E15") << 1e15L << "1E15";
    QTest::newRow("16-digit halfway") << Extended(1000000000000005) << "1,00000000000001E15";
    QTest::newRow("16-digit halfway, negative") << Extended(-1000000000000005) << "-1,00000000000001E15";
    QTest::newRow("16-digit below half") << Extended(1000000000000004) << "1E15";
    QTest::newRow("plain halfway") << 99999999999999.75L << "99999999999999,8";
    // 2^-22 is exactly 2,384185791015625E-7, a true half at the sixteenth digit. The text ends in
    // 563; rounding halves to even would give 562.
    QTest::newRow("fraction halfway 2^-22") << std::ldexp(1.0L, -22) << "2,38418579101563E-7";
    QTest::newRow("fraction halfway, negative") << -std::ldexp(1.0L, -22) << "-2,38418579101563E-7";
    // 2^-23 is exactly 1,1920928955078125E-7; its sixteenth digit is 2, so it rounds down.
    QTest::newRow("2^-23") << std::ldexp(1.0L, -23) << "1,19209289550781E-7";
    QTest::newRow("1,5E20") << 1.5e20L << "1,5E20";
    QTest::newRow("small scientific") << -1.23456789012345e-15L << "-1,23456789012345E-15";
    QTest::newRow("LDBL_MAX") << LDBL_MAX << "1,18973149535723E4932";
    QTest::newRow("LDBL_MIN") << LDBL_MIN << "3,36210314311209E-4932";
    QTest::newRow("denormal min") << std::numeric_limits<Extended>::denorm_min() << "3,64519953188247E-4951";
    QTest::newRow("-LDBL_MAX") << -LDBL_MAX << "-1,18973149535723E4932";
}

void NumbersTest::generalText()
{
    QFETCH(Extended, value);
    QFETCH(QString, text);
    QCOMPARE(FloatToStr(value), text);
    QCOMPARE(expectedText(value), text); // the reference agrees as well
}

void NumbersTest::generalTextMatchesExactExpansion()
{
    for (Extended v : hardValues())
        QCOMPARE(FloatToStr(v), expectedText(v));
    // The fixed seed makes the generator give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937_64 rng(20261222);
    for (int i = 0; i < 3000; ++i) {
        const Extended v = randomExtended(rng);
        QCOMPARE(FloatToStr(v), expectedText(v));
    }
    // Everyday magnitudes, and decimal halfway texts at the 16th digit.
    std::uniform_real_distribution<double> exponent(-8, 18);
    // Fifteen digits with a 5 appended make a sixteen-digit text that ends on a half.
    std::uniform_int_distribution<int64_t> digits(100000000000000, 999999999999999);
    for (int i = 0; i < 20000; ++i) {
        // The power of ten has the 53 bits of a double; the random factor between 1 and 2 fills
        // the longer significand.
        const Extended v = Extended(std::pow(10.0, exponent(rng))) * (1 + Extended(rng()) / 0x1p64L);
        QCOMPARE(FloatToStr(v), expectedText(v));
        const QString half = QString::number(digits(rng)) + QStringLiteral("5E")
            + QString::number(int(exponent(rng)) - 15);
        // Most such halves have no exact binary form, so h lies slightly to one side. The rounding
        // must follow the exact digits of h, not the typed 5.
        const Extended h = StrToFloat(half);
        QCOMPARE(FloatToStr(h), expectedText(h));
    }
}

void NumbersTest::generalTextLeavesRoundingMode()
{
    // 2/3 must end in 667 in all four modes; cutting the digits off would give 666.
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const QString text = FloatToStr(2.0L / 3);
        QCOMPARE(std::fegetround(), mode);
        // The mode stays set for the thread, so it goes back to nearest before the text is
        // compared and the next mode is tried.
        std::fesetround(FE_TONEAREST);
        QCOMPARE(text, QStringLiteral("0,666666666666667"));
    }
}

void NumbersTest::fitText_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("short text unchanged") << 1.5e20L << "1,5E20";
    QTest::newRow("20 characters unchanged") << Extended(1e-15L / 3) << "3,33333333333333E-16";
    // With 15 digits the text has 21 characters; dropping one digit makes 20 and leaves the
    // exponent whole.
    QTest::newRow("21 characters, exponent kept") << -1.234567890123451e-15L << "-1,2345678901235E-15";
    QTest::newRow("exponent kept") << -std::ldexp(1.0L, -50) << "-8,8817841970013E-16";
    QTest::newRow("plain, one digit fewer") << -0.000123456789012346L << "-0,00012345678901235";
    // At 14 digits the nines round up to 1E-99, so the text gets much shorter than the limit asks.
    QTest::newRow("rounding carries into the exponent") << -9.99999999999999e-100L << "-1E-99";
    QTest::newRow("zero") << -0.0L << "0";
}

void NumbersTest::fitText()
{
    QFETCH(Extended, value);
    QFETCH(QString, text);
    const QString fitted = FitFloatToStr(value, 20);
    QCOMPARE(fitted, text);
    QVERIFY(fitted.size() <= 20);
    QCOMPARE(expectedFit(value, 20), text);
}

void NumbersTest::fitMatchesExactExpansion()
{
    std::mt19937_64 rng(99);
    for (Extended v : hardValues())
        QCOMPARE(FitFloatToStr(v, 20), expectedFit(v, 20));
    for (int i = 0; i < 3000; ++i) {
        const Extended v = randomExtended(rng);
        const QString general = FloatToStr(v);
        const QString fitted = FitFloatToStr(v, 20);
        QCOMPARE(fitted, expectedFit(v, 20));
        if (general.size() <= 20)
            QCOMPARE(fitted, general);
        // A fitted text keeps the magnitude: its value is within rounding of v.
        const Extended back = StrToFloat(fitted);
        // The longest frame, a sign, the comma and E-4932, takes 8 of the 20 characters and leaves
        // 12 digits, an error of at most 5E-12 of v. Subnormals are left out because their spacing
        // is too coarse for a relative bound.
        if (std::fabs(v) >= LDBL_MIN)
            QVERIFY2(std::fabs(back - v) <= std::fabs(v) * 1e-10L, qPrintable(fitted));
    }
}

void NumbersTest::checkedFailures_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<Extended>("a");
    QTest::addColumn<Extended>("b");
    QTest::addColumn<FloatError::Kind>("kind");
    QTest::addColumn<QString>("message");
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const auto invalid = FloatError::Kind::Invalid;
    const auto zeroDivide = FloatError::Kind::ZeroDivide;
    const auto overflow = FloatError::Kind::Overflow;
    const QString inv = QStringLiteral("Invalid floating point operation");
    const QString zd = QStringLiteral("Floating point division by zero");
    const QString ov = QStringLiteral("Floating point overflow");
    // operation: 0 add, 1 sub, 2 mul, 3 div, 4 sqrt(a), 5 checked(a)
    QTest::newRow("0 / 0") << 3 << Extended(0) << Extended(0) << invalid << inv;
    QTest::newRow("-0 / 0") << 3 << -0.0L << Extended(0) << invalid << inv;
    QTest::newRow("1 / 0") << 3 << Extended(1) << Extended(0) << zeroDivide << zd;
    QTest::newRow("-8 / -0") << 3 << Extended(-8) << -0.0L << zeroDivide << zd;
    // Even the smallest subnormal counts as non-zero here, so the kind is ZeroDivide and not
    // Invalid.
    QTest::newRow("tiny / 0") << 3 << std::numeric_limits<Extended>::denorm_min() << Extended(0) << zeroDivide << zd;
    QTest::newRow("sqrt(-1)") << 4 << Extended(-1) << Extended(0) << invalid << inv;
    QTest::newRow("sqrt(-tiny)") << 4 << -LDBL_MIN << Extended(0) << invalid << inv;
    QTest::newRow("max + max") << 0 << LDBL_MAX << LDBL_MAX << overflow << ov;
    QTest::newRow("max - -max") << 1 << LDBL_MAX << -LDBL_MAX << overflow << ov;
    QTest::newRow("1E3000 x 1E3000") << 2 << 1e3000L << 1e3000L << overflow << ov;
    // A quotient can overflow without a zero divisor: this one is twice the maximum.
    QTest::newRow("max / 0,5") << 3 << LDBL_MAX << Extended(0.5) << overflow << ov;
    QTest::newRow("inf - inf") << 1 << inf << inf << invalid << inv;
    QTest::newRow("0 x inf") << 2 << Extended(0) << inf << invalid << inv;
    QTest::newRow("checked NaN") << 5 << std::numeric_limits<Extended>::quiet_NaN() << Extended(0) << invalid << inv;
    // An infinity handed in counts as overflow, whereas inf - inf above yields a NaN and is
    // Invalid.
    QTest::newRow("checked inf") << 5 << -inf << Extended(0) << overflow << ov;
}

// Turns the operation number of a data row into a call. Sqrt and Checked ignore b, and a number
// without a case of its own ends in Checked, so new operations need a case here.
static Extended apply(int operation, Extended a, Extended b)
{
    switch (operation) {
    case 0: return Add(a, b);
    case 1: return Sub(a, b);
    case 2: return Mul(a, b);
    case 3: return Div(a, b);
    case 4: return Sqrt(a);
    default: return Checked(a);
    }
}

void NumbersTest::checkedFailures()
{
    QFETCH(int, operation);
    QFETCH(Extended, a);
    QFETCH(Extended, b);
    QFETCH(FloatError::Kind, kind);
    QFETCH(QString, message);
    try {
        apply(operation, a, b);
        // Reached when the operation returns instead of throwing.
        QFAIL("no error");
    } catch (const FloatError &e) {
        QCOMPARE(e.kind(), kind);
        QCOMPARE(e.message(), message);
    }
}

void NumbersTest::checkedPasses()
{
    // Underflow and inexact results raise nothing.
    QCOMPARE(Mul(LDBL_MIN, LDBL_MIN), Extended(0));
    // About 3E-5032 is far below the smallest subnormal, near 3,6E-4951, so both sides are zero.
    QCOMPARE(Div(LDBL_MIN, 1e100L), LDBL_MIN / 1e100L);
    QCOMPARE(Div(Extended(1), Extended(3)), 1.0L / 3);
    QCOMPARE(Sub(Extended(7), Extended(10)), Extended(-3));
    QCOMPARE(Add(LDBL_MAX, -LDBL_MAX), Extended(0));
    QCOMPARE(Sqrt(Extended(2)), std::sqrt(2.0L));
    // The square root of -0 is -0 and no error, unlike sqrt(-tiny). Comparing with 0 would not
    // show the sign, as -0 == 0.
    QVERIFY(std::signbit(Sqrt(-0.0L)));
    QCOMPARE(Div(Extended(0), Extended(5)), Extended(0));
    // The largest finite value is still accepted; infinity is not.
    QCOMPARE(Checked(LDBL_MAX), LDBL_MAX);
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// declared in a source file.
QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
