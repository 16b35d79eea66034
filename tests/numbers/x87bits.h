#pragma once

// Moving an 80-bit pattern between the software extended format and an x87
// long double, for the tests that hold the one against the other.

#include "core/numbers/extended.h"

#ifdef TP_X87_LONG_DOUBLE

#include <cstdint>
#include <cstring>

inline long double onX87(Extended value)
{
    long double x87 = 0.0L;
    const std::uint64_t significand = value.significand();
    const std::uint16_t signAndExponent = value.signAndExponent();
    std::memcpy(&x87, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x87) + 8, &signAndExponent, 2);
    return x87;
}

inline Extended fromX87(long double x87)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x87, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x87) + 8, 2);
    return Extended::fromBits(signAndExponent, significand);
}

// The x87 unit's exception flags, cleared and read straight in its status
// word. <cfenv> does the same for the SSE unit too, and mingw-w64's <cfenv>
// asks the processor for its features (cpuid) on every call, which takes
// microseconds in a virtual machine: far too slow for the millions of
// operations compared one by one.
constexpr unsigned x87Invalid = 0x01, x87DivisionByZero = 0x04, x87Overflow = 0x08;

inline void clearX87Flags()
{
    asm volatile("fnclex" : : : "memory");
}

inline unsigned raisedX87Flags()
{
    std::uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status) : : "memory");
    return status;
}

#endif
