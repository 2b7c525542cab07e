#pragma once
// Decimal texts as integers on one common exponent, so sums, products and
// comparisons of typed numbers are exact: 12,5 and 0,25 become 1250 and 25
// at 10⁻².
#include "core/BigInteger.h"

#include <QStringList>
#include <QVector>
#include <optional>

namespace numivo {

struct AlignedDigits {
    QVector<BigInteger> values; // value = integer × 10^exponent
    long long exponent = 0;
};

// As many places as typed data are lined up over: far more than any column
// of a learner's data spans, not 1E-3000 beside 1.
inline constexpr int MaxAlignedDigits = 80;

// Empty when a text is not of the decimal-comma form (at most 38 significant
// digits) or when lining the texts up would take more than maxDigits places.
std::optional<AlignedDigits> AlignDigits(const QStringList &texts, int maxDigits = MaxAlignedDigits);

} // namespace numivo
