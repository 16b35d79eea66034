#include "core/numbers/numberformat.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

// The rounding rule below is defined on the x86 extended format; a long double
// with any other mantissa would round differently.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format with a 64-bit mantissa");

namespace {

constexpr int significantDigits = 15;
constexpr std::uint64_t lowest18Digits = 100'000'000'000'000'000ULL; // 10^17
constexpr std::uint64_t above18Digits = 1'000'000'000'000'000'000ULL; // 10^18
constexpr std::uint64_t above15Digits = 1'000'000'000'000'000ULL;     // 10^15

// The largest k for which 10^k is a finite long double.
constexpr int largestPowerOfTen = LDBL_MAX_10_EXP;

// 10^k in extended precision, correctly rounded. Powers up to 10^27 are
// exact (5^27 still fits in 64 bits) and come from a table; the rest, needed
// only for magnitudes beyond 10^27 or below 10^-9, are read from their decimal
// text, which the C library rounds correctly. That text holds no decimal
// point, so the C locale does not matter.
constexpr int largestExactPowerOfTen = 27;

constexpr std::array<long double, largestExactPowerOfTen + 1> exactPowersOfTen = [] {
    std::array<long double, largestExactPowerOfTen + 1> powers{};
    long double p = 1.0L;
    for (long double& power : powers) {
        power = p;
        p *= 10.0L;
    }
    return powers;
}();

long double powerOfTen(int k)
{
    if (k <= largestExactPowerOfTen)
        return exactPowersOfTen[k];
    const std::string text = "1e" + std::to_string(k);
    return std::strtold(text.c_str(), nullptr);
}

// magnitude * 10^k, rounded once to the extended format wherever the power is
// representable. A negative k divides by the exact or correctly rounded power,
// so the quotient is rounded once too. Only a denormal magnitude needs a power
// beyond the range and takes two steps.
long double scaleByPowerOfTen(long double magnitude, int k)
{
    if (k < 0)
        return magnitude / powerOfTen(-k);
    if (k > largestPowerOfTen) {
        magnitude *= powerOfTen(k - largestPowerOfTen);
        k = largestPowerOfTen;
    }
    return magnitude * powerOfTen(k);
}

struct Digits {
    std::string digits; // d1 ... dk, no trailing zeros
    int exponent;       // E with magnitude = 0.d1...dk * 10^E
};

// The two-step rounding: scale to an integer of exactly 18 digits (rounding to
// nearest, ties to even, as the extended format does), then let the 16th
// digit alone decide whether the first 15 are rounded up.
Digits roundToSignificantDigits(long double magnitude)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    std::uint64_t scaled = 0;
    int lastMove = 0;
    for (;;) {
        const long double product = scaleByPowerOfTen(magnitude, 18 - exponent);
        const long double rounded = std::nearbyint(product);
        if (rounded >= static_cast<long double>(above18Digits)) {
            ++exponent;
            lastMove = +1;
            continue;
        }
        if (rounded < static_cast<long double>(lowest18Digits)) {
            // After a step up, a product just below 10^17 is the rounded-up
            // 10^18 of the step before, seen from the other side.
            if (lastMove == +1) {
                scaled = lowest18Digits;
                break;
            }
            --exponent;
            lastMove = -1;
            continue;
        }
        scaled = static_cast<std::uint64_t>(rounded);
        break;
    }

    std::uint64_t first15 = scaled / 1000;
    if ((scaled / 100) % 10 >= 5)
        ++first15;
    if (first15 == above15Digits) {
        first15 = above15Digits / 10;
        ++exponent;
    }
    std::string digits = std::to_string(first15);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

} // namespace

std::string formatGeneral(long double value, std::string_view decimalSeparator)
{
    if (value == 0.0L)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const Digits d = roundToSignificantDigits(std::fabs(value));
    const int k = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    std::string text;
    if (std::signbit(value))
        text += '-';
    if (e > significantDigits || e < -3) {
        text += d.digits[0];
        if (k > 1) {
            text += decimalSeparator;
            text.append(d.digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += d.digits;
    } else if (k <= e) {
        text += d.digits;
        text.append(static_cast<std::size_t>(e - k), '0');
    } else {
        text.append(d.digits, 0, static_cast<std::size_t>(e));
        text += decimalSeparator;
        text.append(d.digits, static_cast<std::size_t>(e));
    }
    return text;
}
