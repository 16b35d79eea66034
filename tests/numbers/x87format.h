#pragma once

// The general number format computed on the x87 unit in long double: the
// reference that the tests hold the software form (formatGeneral) against.
// The same steps as the software form (core/numbers/significantdigits.h);
// powers beyond 10^27 are read from their decimal text, which the C library
// rounds correctly; that text holds no decimal point, so the C locale does
// not matter.

#include "core/numbers/extended.h"

#ifdef TP_X87_LONG_DOUBLE

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numbers/significantdigits.h"

struct X87Steps {
    using Number = long double;

    static long double scaleByPowerOfTen(long double magnitude, int k)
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
    static int decimalExponentGuess(long double magnitude)
    {
        return static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    }
    static long double nearestInteger(long double x) { return std::nearbyint(x); }
    static std::uint64_t wholeValue(long double x) { return static_cast<std::uint64_t>(x); }
};

inline std::string formatGeneralOnX87(long double value, std::string_view decimalSeparator)
{
    if (value == 0.0L)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return writtenDigits(std::signbit(value), roundToSignificantDigits<X87Steps>(std::fabs(value)),
                         decimalSeparator);
}

#endif
