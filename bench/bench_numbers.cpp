// Time per general number text and per decimal-comma conversion, over values
// of everyday size and over the whole extended range.
#include "core/Numbers.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace numivo;

namespace {

// Mean wall time of one call over a single pass, loop overhead included; count must be above zero
// because the total is divided by it.
template <typename F>
double nanosecondsEach(size_t count, F &&body)
{
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < count; ++i)
        body(i);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / double(count);
}

void run(const char *name, const std::vector<Extended> &values)
{
    std::vector<QString> texts(values.size());
    size_t length = 0;
    // This pass must come first: it fills the texts that the StrToFloat pass parses.
    const double toText = nanosecondsEach(values.size(), [&](size_t i) {
        texts[i] = FloatToStr(values[i]);
        length += size_t(texts[i].size());
    });
    // Printed at the end, so the compiler can't drop the parsing as unused work.
    Extended sum = 0;
    const double toNumber = nanosecondsEach(values.size(), [&](size_t i) { sum += StrToFloat(texts[i]); });
    std::printf("%-22s FloatToStr %8.0f ns   StrToFloat %6.0f ns   (%zu values, %zu chars, check %Lg)\n", name,
                toText, toNumber, values.size(), length, sum);
}

} // namespace

int main()
{
    std::mt19937_64 rng(1);
    // Drawn as a power of ten, so each decade from 1e-6 to 1e12 is equally likely.
    std::uniform_real_distribution<double> everyday(-6, 12);
    // Exponents stop short of the 80-bit format's limit near 4932, so a value such as 1.23e4900 is
    // still finite.
    std::uniform_int_distribution<int> wide(-4900, 4900);
    std::vector<Extended> small, large;
    for (int i = 0; i < 200000; ++i) {
        const Extended sign = (rng() & 1) ? 1 : -1;
        small.push_back(sign * Extended(std::pow(10.0, everyday(rng))));
        if (i < 20000)
            large.push_back(sign * std::pow(10.0L, Extended(wide(rng))) * 1.2345678901234567L);
    }
    run("everyday magnitudes", small);
    run("whole extended range", large);
    return 0;
}
