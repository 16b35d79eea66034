#include "core/numbers/numberformat.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/numbers/significantdigits.h"

namespace {

constexpr int significantDigits = 15;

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

// The steps of the format on the extended format in software.
struct ExtendedSteps {
    using Number = Extended;
    static Extended scaleByPowerOfTen(Extended magnitude, int k) { return ::scaleByPowerOfTen(magnitude, k); }
    static int decimalExponentGuess(Extended magnitude) { return ::decimalExponentGuess(magnitude); }
    static Extended nearestInteger(Extended x) { return x.roundedToInteger(); }
    static std::uint64_t wholeValue(Extended x) { return x.toUint64(); }
};

} // namespace

std::string writtenDigits(bool negative, const SignificantDigits& d, std::string_view decimalSeparator)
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

std::string formatGeneral(Extended value, std::string_view decimalSeparator)
{
    if (value.isZero())
        return "0";
    if (value.isNaN())
        return "NAN";
    if (value.isInfinite())
        return value.isNegative() ? "-INF" : "INF";
    return writtenDigits(value.isNegative(), roundToSignificantDigits<ExtendedSteps>(value.magnitude()),
                         decimalSeparator);
}
