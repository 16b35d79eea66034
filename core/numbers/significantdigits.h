#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The steps of the general number format (numberformat.h) that hold for any
// kind of number that carries the extended format's 64-bit significand: the
// format computes them on Extended, in software; the tests compute them on
// the x87 unit as well, to hold the one against the other.

// The significant digits of a positive finite magnitude.
struct SignificantDigits {
    std::string digits; // d1 ... dk, no trailing zeros
    int exponent;       // E with magnitude = 0.d1...dk * 10^E
};

// The largest k for which 10^k is finite in the extended format.
inline constexpr int largestPowerOfTen = 4932;

// The two-step rounding: scale to an integer of exactly 18 digits (rounding to
// nearest, ties to even, as the extended format does), then let the 16th
// digit alone decide whether the first 15 are rounded up. Steps gives the
// kind of number (Steps::Number) and its four operations:
//   scaleByPowerOfTen(magnitude, k)  magnitude * 10^k, rounded
//   decimalExponentGuess(magnitude)  the number of whole digits, or one less
//   nearestInteger(x), wholeValue(x) rounding, and the integer as 64 bits
template <typename Steps>
SignificantDigits roundToSignificantDigits(typename Steps::Number magnitude)
{
    using Number = typename Steps::Number;
    constexpr std::uint64_t lowest18Digits = 100'000'000'000'000'000ULL; // 10^17
    constexpr std::uint64_t above18Digits = 1'000'000'000'000'000'000ULL; // 10^18
    constexpr std::uint64_t above15Digits = 1'000'000'000'000'000ULL;     // 10^15
    int exponent = Steps::decimalExponentGuess(magnitude);
    std::uint64_t scaled = 0;
    int lastMove = 0;
    for (;;) {
        const Number rounded = Steps::nearestInteger(Steps::scaleByPowerOfTen(magnitude, 18 - exponent));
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
        scaled = Steps::wholeValue(rounded);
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
std::string writtenDigits(bool negative, const SignificantDigits& d, std::string_view decimalSeparator);
