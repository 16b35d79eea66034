#pragma once

#include "core/numbers/extended.h"

#include <cmath>
#include <cstdint>

// A long double value in the extended format, rounded once to nearest: the
// tests write their values as long double literals, which on x86 already are
// the extended format and on arm64 are IEEE binary128 with 113 significant
// bits, rounded here to 64. Never inlined: clang 19 (Debian 13's, for
// WebAssembly) crashes folding frexp and ldexp of binary128 constants.
[[gnu::noinline]] inline Extended extendedOf(long double value)
{
    if (std::isnan(value))
        return Extended::defaultNaN();
    if (std::isinf(value))
        return value < 0 ? -Extended::infinity() : Extended::infinity();
    if (value == 0.0L)
        return std::signbit(value) ? -Extended() : Extended();
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent); // from 1/2 to below 1
    // Every significant bit, in two exact steps of 64 bits.
    const long double high = std::ldexp(fraction, 64);
    const auto highBits = static_cast<std::uint64_t>(high);
    const auto lowBits = static_cast<std::uint64_t>(std::ldexp(high - static_cast<long double>(highBits), 64));
    const ExtendedWide significand = (static_cast<ExtendedWide>(highBits) << 64) | lowBits;
    return Extended::rounded(std::signbit(value), significand, exponent - 128);
}
