#include "core/numbers/numberformat.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#ifdef TP_X87_LONG_DOUBLE
#include <cmath>
#include <cstdlib>
#endif

namespace {

constexpr int significantDigits = 15;
constexpr std::uint64_t lowest18Digits = 100'000'000'000'000'000ULL; // 10^17
constexpr std::uint64_t above18Digits = 1'000'000'000'000'000'000ULL; // 10^18
constexpr std::uint64_t above15Digits = 1'000'000'000'000'000ULL;     // 10^15

// The largest k for which 10^k is finite in the extended format.
constexpr int largestPowerOfTen = 4932;

// 10^k = 5^k * 2^k rounded to the extended format, from 5^k held exactly in
// 64-bit limbs, lowest first. Powers up to 10^27 come out exact (5^27 still
// fits in 64 bits); the rest are correctly rounded.
Extended roundedPowerOfTen(const std::vector<std::uint64_t>& fivePower, int k)
{
    const std::size_t n = fivePower.size();
    if (n <= 2) {
        const std::uint64_t high = n == 2 ? fivePower[1] : 0;
        return Extended::rounded(false, (static_cast<ExtendedWide>(high) << 64) | fivePower[0], k);
    }
    // The leading 128 bits, with every bit below them ORed into the lowest.
    const int shift = std::countl_zero(fivePower[n - 1]);
    ExtendedWide top = (static_cast<ExtendedWide>(fivePower[n - 1]) << 64) | fivePower[n - 2];
    std::uint64_t below = fivePower[n - 3];
    if (shift > 0) {
        top = (top << shift) | (below >> (64 - shift));
        below <<= shift;
    }
    bool sticky = below != 0;
    for (std::size_t i = 0; i + 3 < n; ++i)
        sticky = sticky || fivePower[i] != 0;
    return Extended::rounded(false, top | (sticky ? 1 : 0), k + 64 * static_cast<int>(n - 2) - shift);
}

const std::vector<Extended>& powersOfTen()
{
    static const std::vector<Extended> powers = [] {
        std::vector<Extended> table;
        table.reserve(largestPowerOfTen + 1);
        std::vector<std::uint64_t> fivePower{1};
        for (int k = 0; k <= largestPowerOfTen; ++k) {
            table.push_back(roundedPowerOfTen(fivePower, k));
            ExtendedWide carry = 0;
            for (std::uint64_t& limb : fivePower) {
                carry += static_cast<ExtendedWide>(limb) * 5;
                limb = static_cast<std::uint64_t>(carry);
                carry >>= 64;
            }
            if (carry != 0)
                fivePower.push_back(static_cast<std::uint64_t>(carry));
        }
        return table;
    }();
    return powers;
}

// magnitude * 10^k, rounded once to the extended format wherever the power is
// representable. A negative k divides by the exact or correctly rounded power,
// so the quotient is rounded once too. Only a denormal magnitude needs a power
// beyond the range and takes two steps.
Extended scaleByPowerOfTen(Extended magnitude, int k)
{
    const std::vector<Extended>& powers = powersOfTen();
    if (k < 0)
        return magnitude / powers[static_cast<std::size_t>(-k)];
    if (k > largestPowerOfTen) {
        magnitude *= powers[static_cast<std::size_t>(k - largestPowerOfTen)];
        k = largestPowerOfTen;
    }
    return magnitude * powers[static_cast<std::size_t>(k)];
}

// A first guess at E, the number of whole decimal digits of a positive
// finite magnitude: floor(p * log10 2) + 1 for a magnitude from 2^p to below
// 2^(p+1), which is E itself or one less. The digit search corrects it.
int decimalExponentGuess(Extended magnitude)
{
    int p = static_cast<int>(magnitude.exponentField()) - 16383;
    if (magnitude.exponentField() == 0)
        p = -16382 - std::countl_zero(magnitude.significand());
    constexpr std::int64_t log10Of2Scaled = 1'292'913'986; // log10(2) * 2^32, rounded down
    return static_cast<int>((static_cast<std::int64_t>(p) * log10Of2Scaled) >> 32) + 1;
}

Extended nearestInteger(Extended x)
{
    return x.roundedToInteger();
}

std::uint64_t wholeValue(Extended x)
{
    return x.toUint64();
}

#ifdef TP_X87_LONG_DOUBLE
// The same steps on the x87 unit itself, kept as the reference that the
// software form is tested against. Powers beyond 10^27 are read from their
// decimal text, which the C library rounds correctly; that text holds no
// decimal point, so the C locale does not matter.
long double scaleByPowerOfTen(long double magnitude, int k)
{
    const auto power = [](int n) {
        long double p = 1.0L;
        if (n <= 27) {
            for (int i = 0; i < n; ++i)
                p *= 10.0L;
            return p;
        }
        return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
    };
    if (k < 0)
        return magnitude / power(-k);
    if (k > largestPowerOfTen) {
        magnitude *= power(k - largestPowerOfTen);
        k = largestPowerOfTen;
    }
    return magnitude * power(k);
}

int decimalExponentGuess(long double magnitude)
{
    return static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

long double nearestInteger(long double x)
{
    return std::nearbyint(x);
}

std::uint64_t wholeValue(long double x)
{
    return static_cast<std::uint64_t>(x);
}
#endif

struct Digits {
    std::string digits; // d1 ... dk, no trailing zeros
    int exponent;       // E with magnitude = 0.d1...dk * 10^E
};

// The two-step rounding: scale to an integer of exactly 18 digits (rounding to
// nearest, ties to even, as the extended format does), then let the 16th
// digit alone decide whether the first 15 are rounded up.
template <typename Number>
Digits roundToSignificantDigits(Number magnitude)
{
    int exponent = decimalExponentGuess(magnitude);
    std::uint64_t scaled = 0;
    int lastMove = 0;
    for (;;) {
        const Number rounded = nearestInteger(scaleByPowerOfTen(magnitude, 18 - exponent));
        if (rounded >= static_cast<Number>(above18Digits)) {
            ++exponent;
            lastMove = +1;
            continue;
        }
        if (rounded < static_cast<Number>(lowest18Digits)) {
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
        scaled = wholeValue(rounded);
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

// Lays out the digits of a non-zero finite value.
std::string written(bool negative, const Digits& d, std::string_view decimalSeparator)
{
    const int k = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    std::string text;
    if (negative)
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

} // namespace

std::string formatGeneral(Extended value, std::string_view decimalSeparator)
{
    if (value.isZero())
        return "0";
    if (value.isNaN())
        return "NAN";
    if (value.isInfinite())
        return value.isNegative() ? "-INF" : "INF";
    return written(value.isNegative(), roundToSignificantDigits(value.magnitude()), decimalSeparator);
}

#ifdef TP_X87_LONG_DOUBLE
std::string formatGeneralOnX87(long double value, std::string_view decimalSeparator)
{
    if (value == 0.0L)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return written(std::signbit(value), roundToSignificantDigits(std::fabs(value)), decimalSeparator);
}
#endif
