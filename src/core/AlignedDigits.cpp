/*
 * Reads all the texts before scaling any, because the common exponent is the lowest one among
 * them.
 */
#include "core/AlignedDigits.h"

#include "core/DecimalDifference.h"

#include <algorithm>

namespace numivo {

std::optional<AlignedDigits> AlignDigits(const QStringList &texts, int maxDigits)
{
    QVector<DecimalParts> parts(texts.size());
    long long lowest = 0, highest = 0;
    bool any = false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!ReadDecimalParts(texts[i], parts[i]))
            return {};
        if (parts[i].digits == 0)
            continue; // a zero lines up with any exponent
        // One past the highest place: 12,5 is 125 at -1, so top is 2; with 0,25 (25 at -2) the
        // span is 2 - (-2) = 4 places.
        const long long top = parts[i].exponent + parts[i].digits;
        lowest = any ? std::min(lowest, parts[i].exponent) : parts[i].exponent;
        highest = any ? std::max(highest, top) : top;
        any = true;
    }
    // With zeros only, or no texts, both bounds are still 0 and the exponent comes out as 0.
    if (highest - lowest > maxDigits)
        return {};
    AlignedDigits aligned;
    aligned.exponent = lowest;
    aligned.values.reserve(texts.size());
    for (const DecimalParts &p : parts)
        aligned.values << (p.digits == 0 ? BigInteger()
                                         : BigInteger::FromMagnitude(p.significand, p.negative)
                                               * BigInteger::PowerOfTen(int(p.exponent - lowest)));
    return aligned;
}

} // namespace numivo
