#include "core/numbers/extended.h"

#include <bit>
#include <utility>

namespace {

constexpr int bias = 16383;
constexpr unsigned infiniteField = 0x7fff;
constexpr std::uint64_t half = std::uint64_t{1} << 63; // also the integer bit
constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

thread_local unsigned raisedFlags = 0;

void raise(unsigned flag)
{
    raisedFlags |= flag;
}

// x shifted right by n bits, with every bit shifted out ORed into bit 0.
ExtendedWide shiftRightSticky(ExtendedWide x, int n)
{
    if (n <= 0)
        return x;
    if (n >= 128)
        return x != 0 ? 1 : 0;
    return (x >> n) | ((x << (128 - n)) != 0 ? 1 : 0);
}

int leadingZeros(ExtendedWide x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// A finite value as (-1)^negative * significand * 2^exponent.
struct Parts {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

Parts partsOf(Extended x)
{
    const int field = static_cast<int>(x.exponentField());
    return {x.isNegative(), x.significand(), (field == 0 ? 1 : field) - bias - 63};
}

// The same with the significand's top bit set, for a non-zero denormal too.
Parts normalisedPartsOf(Extended x)
{
    Parts p = partsOf(x);
    const int shift = std::countl_zero(p.significand);
    p.significand <<= shift;
    p.exponent -= shift;
    return p;
}

Extended signedZero(bool negative)
{
    return negative ? -Extended() : Extended();
}

Extended signedInfinity(bool negative)
{
    return negative ? -Extended::infinity() : Extended::infinity();
}

Extended invalidOperation()
{
    raise(extendedInvalid);
    return Extended::defaultNaN();
}

Extended quieted(Extended nan)
{
    return Extended::fromBits(nan.signAndExponent(), nan.significand() | quietBit);
}

// The result of an operation with a NaN operand, as x87 chooses it: a
// signaling NaN is invalid; of two NaNs the one with the larger significand
// wins (so a quiet one beats a signaling one), of two with the same
// significand the positive one, and the winner comes out quiet.
Extended propagatedNaN(Extended a, Extended b)
{
    if (a.isSignalingNaN() || b.isSignalingNaN())
        raise(extendedInvalid);
    if (a.isNaN() && b.isNaN()) {
        if (a.significand() == b.significand())
            return quieted(a.isNegative() ? b : a);
        return quieted(b.significand() > a.significand() ? b : a);
    }
    return quieted(a.isNaN() ? a : b);
}

// a + b, or a - b when subtract is set.
Extended sum(Extended a, Extended b, bool subtract)
{
    if (a.isNaN() || b.isNaN())
        return propagatedNaN(a, b);
    if (subtract)
        b = -b;
    if (a.isInfinite() && b.isInfinite() && a.isNegative() != b.isNegative())
        return invalidOperation();
    if (a.isInfinite() || b.isZero())
        return a.isZero() ? signedZero(a.isNegative() && b.isNegative()) : a;
    if (b.isInfinite() || a.isZero())
        return b;

    // Both significands go 62 bits up, so that the sum cannot carry out of
    // 128 bits and the smaller one keeps 62 bits below the larger one's
    // lowest before any bit of it is cut off.
    Parts x = partsOf(a);
    Parts y = partsOf(b);
    if (x.exponent < y.exponent)
        std::swap(x, y);
    const ExtendedWide larger = static_cast<ExtendedWide>(x.significand) << 62;
    const ExtendedWide smaller =
        shiftRightSticky(static_cast<ExtendedWide>(y.significand) << 62, x.exponent - y.exponent);
    const int exponent = x.exponent - 62;
    if (x.negative == y.negative)
        return Extended::rounded(x.negative, larger + smaller, exponent);
    if (larger == smaller)
        return Extended(); // an exact zero is positive when rounding to nearest
    if (larger > smaller)
        return Extended::rounded(x.negative, larger - smaller, exponent);
    return Extended::rounded(y.negative, smaller - larger, exponent);
}

} // namespace

unsigned raisedExtendedExceptions()
{
    return raisedFlags;
}

void clearExtendedExceptions()
{
    raisedFlags = 0;
}

Extended Extended::rounded(bool negative, ExtendedWide significand, int exponent)
{
    if (significand == 0)
        return signedZero(negative);
    const int shift = leadingZeros(significand);
    significand <<= shift;
    exponent -= shift;

    // The top bit is worth 2^(exponent + 127). Below the normal range the
    // significand goes down to the denormals' fixed exponent first, so that
    // the rounding below happens once, at the denormals' lowest bit.
    int field = exponent + 127 + bias;
    if (field <= 0) {
        significand = shiftRightSticky(significand, 1 - field);
        field = 0;
    }
    auto kept = static_cast<std::uint64_t>(significand >> 64);
    const auto rest = static_cast<std::uint64_t>(significand);
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) { // carried out of the significand
            kept = half;
            ++field;
        } else if (field == 0 && kept >= half) { // a denormal rounded up to the smallest normal
            field = 1;
        }
    }
    if (field >= static_cast<int>(infiniteField)) {
        raise(extendedOverflow);
        return signedInfinity(negative);
    }
    return fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), kept);
}

Extended operator+(Extended a, Extended b)
{
    return sum(a, b, false);
}

Extended operator-(Extended a, Extended b)
{
    return sum(a, b, true);
}

Extended operator*(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        return propagatedNaN(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isInfinite() || b.isInfinite())
        return a.isZero() || b.isZero() ? invalidOperation() : signedInfinity(negative);
    if (a.isZero() || b.isZero())
        return signedZero(negative);
    const Parts x = partsOf(a);
    const Parts y = partsOf(b);
    return Extended::rounded(negative, static_cast<ExtendedWide>(x.significand) * y.significand,
                             x.exponent + y.exponent);
}

Extended operator/(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        return propagatedNaN(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isInfinite())
        return b.isInfinite() ? invalidOperation() : signedInfinity(negative);
    if (b.isInfinite())
        return signedZero(negative);
    if (b.isZero()) {
        if (a.isZero())
            return invalidOperation();
        raise(extendedDivisionByZero);
        return signedInfinity(negative);
    }
    if (a.isZero())
        return signedZero(negative);

    // With both significands normalised, the dividend goes up by 64 bits, or
    // by 63 when it is the larger, so that the quotient has exactly 64 bits.
    // The remainder tells where the rest lies against half a unit.
    const Parts x = normalisedPartsOf(a);
    const Parts y = normalisedPartsOf(b);
    const int shift = x.significand < y.significand ? 64 : 63;
    const ExtendedWide dividend = static_cast<ExtendedWide>(x.significand) << shift;
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const auto remainder = static_cast<std::uint64_t>(dividend % y.significand);
    const ExtendedWide twice = static_cast<ExtendedWide>(remainder) * 2;
    std::uint64_t rest = 0;
    if (twice > y.significand)
        rest = half | 1;
    else if (twice == y.significand)
        rest = half;
    else if (remainder != 0)
        rest = 1;
    return Extended::rounded(negative, (static_cast<ExtendedWide>(quotient) << 64) | rest,
                             x.exponent - y.exponent - shift - 64);
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero())
        return std::partial_ordering::equivalent;
    if (a.isNegative() != b.isNegative())
        return a.isNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Canonical encodings of one sign order as their fields and significands do.
    const auto key = [](Extended x) {
        return (static_cast<ExtendedWide>(x.exponentField()) << 64) | x.significand();
    };
    const std::strong_ordering order = key(a) <=> key(b);
    return a.isNegative() ? 0 <=> order : order;
}

Extended Extended::roundedToInteger() const
{
    if (isNaN()) {
        if (isSignalingNaN())
            raise(extendedInvalid);
        return quieted(*this);
    }
    const auto field = static_cast<int>(exponentField());
    if (!isFinite() || isZero() || field >= bias + 63)
        return *this; // already whole
    if (field < bias - 1)
        return signedZero(isNegative()); // below one half
    const int fractionBits = bias + 63 - field; // 1 to 64
    const ExtendedWide split = (static_cast<ExtendedWide>(significand_) << 64) >> fractionBits;
    auto whole = static_cast<std::uint64_t>(split >> 64);
    const auto fraction = static_cast<std::uint64_t>(split);
    if (fraction > half || (fraction == half && (whole & 1) != 0))
        ++whole;
    return ofMagnitude(isNegative(), whole);
}

std::uint64_t Extended::toUint64() const
{
    if (isZero())
        return 0;
    return significand_ >> (bias + 63 - static_cast<int>(exponentField()));
}
