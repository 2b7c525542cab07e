// The decimal-comma conversion with the general number text. Every text the
// conversion accepts, and every finite extended value, formats without error
// into a text of the general form; that text converts back to the value to 15
// significant digits and formats to itself again. The text fitted to the
// calculator's 20 characters fits and converts back as well.
#include "FuzzCheck.h"

#include "core/Errors.h"
#include "core/Numbers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <cstring>

using namespace numivo;

namespace {

QString Show(Extended v) { return QString::asprintf("%.21Lg", v); }

// The general number text as written out in words: 15 significant digits at
// most, plain from 0,0001 up to 15 integer digits, scientific otherwise.
void CheckForm(const QString &text, Extended value)
{
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?$"));
    static const QRegularExpression scientific(QStringLiteral("^-?[1-9](,[0-9]*[1-9])?E(-?[1-9][0-9]*)$"));
    if (value == 0) {
        FUZZ_CHECK(text == u"0", text);
        return;
    }
    FUZZ_CHECK(text.startsWith(u'-') == std::signbit(value), text + u' ' + Show(value));
    QString digits = text;
    digits.remove(u'-').remove(u',');
    const QRegularExpressionMatch sci = scientific.match(text);
    if (sci.hasMatch()) {
        digits = digits.left(digits.indexOf(u'E'));
        const int exponent = sci.captured(2).toInt();
        FUZZ_CHECK(exponent < -4 || exponent >= 15, text);
    } else {
        FUZZ_CHECK(plain.match(text).hasMatch(), text);
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        const Extended magnitude = std::fabs(StrToFloat(text));
        FUZZ_CHECK(magnitude >= 0.0001L && magnitude < 1e15L, text);
    }
    FUZZ_CHECK(digits.size() <= 15, text);
}

void CheckValue(Extended value)
{
    if (!std::isfinite(value))
        return;
    const QString text = FloatToStr(value);
    CheckForm(text, value);

    Extended back = 0;
    FUZZ_CHECK(TryStrToFloat(text, back), text + u' ' + Show(value));
    // Half a unit of the 15th digit, and half a step where the subnormal
    // range holds fewer digits than that.
    const Extended bound = 5.0000001e-15L * std::fabs(value) + LDBL_TRUE_MIN;
    FUZZ_CHECK(std::fabs(back - value) <= bound, text + u' ' + Show(value) + u' ' + Show(back));
    FUZZ_CHECK(FloatToStr(back) == text, text + u' ' + FloatToStr(back));

    // 20 characters keep at least 11 significant digits.
    const QString fitted = FitFloatToStr(value, 20);
    FUZZ_CHECK(fitted.size() <= 20, fitted);
    Extended fittedBack = 0;
    FUZZ_CHECK(TryStrToFloat(fitted, fittedBack), fitted);
    FUZZ_CHECK(std::fabs(fittedBack - value) <= 5.0000001e-11L * std::fabs(value) + LDBL_TRUE_MIN,
               fitted + u' ' + Show(value));
    if (text.size() <= 20)
        FUZZ_CHECK(fitted == text, fitted + u' ' + text);
}

// Only the encodings arithmetic can produce: the explicit integer bit is set
// exactly for the normal numbers.
Extended FromBits(FuzzedDataProvider &input)
{
    const bool negative = input.ConsumeBool();
    const uint16_t exponent = input.ConsumeIntegralInRange<uint16_t>(0, 0x7ffe);
    uint64_t mantissa = input.ConsumeIntegral<uint64_t>();
    mantissa = exponent == 0 ? mantissa & ~(uint64_t(1) << 63) : mantissa | (uint64_t(1) << 63);
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &mantissa, 8);
    const uint16_t top = uint16_t(exponent | (negative ? 0x8000 : 0));
    std::memcpy(raw + 8, &top, 2);
    Extended value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: {
        CheckValue(FromBits(input));
        return 0;
    }
    case 1: { // one byte per character: blanks, tabs, NUL and all of Latin-1
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        const QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
        Extended value = 0;
        if (TryStrToFloat(text, value)) {
            FUZZ_CHECK(std::isfinite(value), text);
            CheckValue(value);
        } else {
            try {
                StrToFloat(text);
                FUZZ_CHECK(false, QStringLiteral("StrToFloat accepted ") + text);
            } catch (const ConvertError &error) {
                FUZZ_CHECK(error.message() == QStringLiteral("'%1' is not a valid floating point value").arg(text),
                           error.message());
            }
        }
        return 0;
    }
    default: { // UTF-16: other scripts' digits, signs and blanks are refused
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        const QString text(reinterpret_cast<const QChar *>(bytes.data()), qsizetype(bytes.size() / 2));
        Extended value = 0;
        if (TryStrToFloat(text, value)) {
            for (QChar ch : text)
                FUZZ_CHECK(ch.unicode() < 128, text);
            CheckValue(value);
        }
        return 0;
    }
    }
}
