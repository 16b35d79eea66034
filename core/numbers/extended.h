#pragma once

#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

// The 80-bit extended format, computed in integers so that every processor
// gets the same bits: a sign, a 15-bit biased exponent and a 64-bit
// significand whose top bit, the integer bit, is stored. Every operation
// rounds its exact result once, to nearest with ties to even, to a 64-bit
// significand, and reaches the denormal range below the smallest normal
// value as the x87 unit does with precision control at 64 bits and all
// exceptions masked. Values are kept in the canonical encodings only: a
// normal value has the integer bit set, a denormal or zero has exponent field
// 0 and the integer bit clear, infinity and NaN have field 0x7fff and the
// integer bit set.
//
// The arithmetic never traps; like the x87 status word it raises sticky
// exception flags in a per-thread word (see raisedExtendedExceptions) for an
// invalid operation, a division of a non-zero finite value by zero and an
// overflow. Underflow, denormal operands and inexact results raise nothing.

// Set where long double is the x87 format itself (x86 with g++ or clang):
// there the tests take the x87 unit as the reference for the software form.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define TP_X87_LONG_DOUBLE 1
#endif

// The exception flags the arithmetic raises.
enum ExtendedException : unsigned {
    extendedInvalid = 1,
    extendedDivisionByZero = 2,
    extendedOverflow = 4,
};

// The flags raised on this thread since they were last cleared.
unsigned raisedExtendedExceptions();
void clearExtendedExceptions();

// Twice a significand, for exact products, quotients and aligned sums.
__extension__ typedef unsigned __int128 ExtendedWide;

class Extended {
public:
    constexpr Extended() = default; // +0

    // Every integer of up to 64 bits is exact in a 64-bit significand.
    template <std::integral Integer>
    constexpr Extended(Integer value) // NOLINT: implicit, as exact as the integer itself
    {
        if constexpr (std::is_signed_v<Integer>) {
            const auto wide = static_cast<std::int64_t>(value);
            *this = ofMagnitude(wide < 0, wide < 0 ? 0 - static_cast<std::uint64_t>(wide)
                                                   : static_cast<std::uint64_t>(wide));
        } else {
            *this = ofMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }

    // The value of an 80-bit pattern: bits 64 to 78 of the x87 layout are the
    // exponent field, bit 79 the sign. Expects a canonical encoding.
    static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        Extended e;
        e.significand_ = significand;
        e.signAndExponent_ = signAndExponent;
        return e;
    }

    // (-1)^negative * significand * 2^exponent, rounded to nearest, ties to
    // even, like the result of an operation: to a denormal or zero below the
    // normal range, to infinity with an overflow above it. A longer exact
    // value can be passed with the bits cut off below the lowest one ORed
    // into bit 0: that keeps every rounding decision the same.
    static Extended rounded(bool negative, ExtendedWide significand, int exponent);

    static constexpr Extended largest() { return fromBits(0x7ffe, ~std::uint64_t{0}); }
    static constexpr Extended smallestNormal() { return fromBits(1, std::uint64_t{1} << 63); }
    static constexpr Extended smallestDenormal() { return fromBits(0, 1); }
    static constexpr Extended infinity() { return fromBits(0x7fff, std::uint64_t{1} << 63); }
    // The NaN an invalid operation gives on x87, "real indefinite".
    static constexpr Extended defaultNaN() { return fromBits(0xffff, std::uint64_t{3} << 62); }

    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr unsigned exponentField() const { return signAndExponent_ & 0x7fffu; }

    constexpr bool isNegative() const { return (signAndExponent_ & 0x8000u) != 0; } // signbit
    constexpr bool isZero() const { return exponentField() == 0 && significand_ == 0; }
    constexpr bool isFinite() const { return exponentField() != 0x7fff; }
    constexpr bool isInfinite() const { return !isFinite() && (significand_ << 1) == 0; }
    constexpr bool isNaN() const { return !isFinite() && (significand_ << 1) != 0; }
    constexpr bool isSignalingNaN() const { return isNaN() && (significand_ & (std::uint64_t{1} << 62)) == 0; }

    constexpr Extended operator-() const { return fromBits(signAndExponent_ ^ 0x8000u, significand_); }
    constexpr Extended magnitude() const { return fromBits(signAndExponent_ & 0x7fffu, significand_); }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }

    // The numeric order: -0 equals +0, a NaN is unordered against anything.
    // Comparing raises no flag.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    // The integer nearest the value, ties to even, with the value's sign (as
    // nearbyint). A signaling NaN is invalid.
    Extended roundedToInteger() const;

    // The value of a finite integer from 0 to 2^64 - 1.
    std::uint64_t toUint64() const;

private:
    static constexpr Extended ofMagnitude(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0)
            return fromBits(negative ? 0x8000 : 0, 0);
        int shift = 0;
        while ((magnitude >> 63) == 0) {
            magnitude <<= 1;
            ++shift;
        }
        const auto field = static_cast<std::uint16_t>(16383 + 63 - shift);
        return fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), magnitude);
    }

    // The x87 layout on a little-endian machine: the significand, then the
    // sign and exponent, so the first ten bytes are the 80-bit pattern.
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};
