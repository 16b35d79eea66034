// The software extended format against the x87 unit: every operation on the
// same operands must give the same 80 bits and raise the same reports. Runs
// where long double is the x87 format; elsewhere it is skipped.

#include <gtest/gtest.h>

#include "core/numbers/extended.h"
#include "core/numbers/floatingpoint.h"
#include "core/numbers/numberformat.h"
#include "tests/numbers/x87bits.h"
#include "tests/numbers/x87format.h"

#include <cstdint>
#include <cstdio>
#include <string>

#ifdef TP_X87_LONG_DOUBLE

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Unoptimised and sanitized builds compare a tenth of the cases.
#ifdef TP_FEWER_CASES
constexpr int scale = 10;
#else
constexpr int scale = 1;
#endif

std::string bitsOf(Extended x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

enum class Operation { add, subtract, multiply, divide };
constexpr Operation operations[] = {Operation::add, Operation::subtract, Operation::multiply,
                                    Operation::divide};
constexpr const char* operationNames[] = {"+", "-", "*", "/"};

struct Outcome {
    Extended value;
    unsigned reports; // ExtendedException flags
    bool operator==(const Outcome& other) const
    {
        return value.signAndExponent() == other.value.signAndExponent() &&
               value.significand() == other.value.significand() && reports == other.reports;
    }
};

Outcome inSoftware(Operation op, Extended a, Extended b)
{
    clearExtendedExceptions();
    Extended result;
    switch (op) {
    case Operation::add: result = a + b; break;
    case Operation::subtract: result = a - b; break;
    case Operation::multiply: result = a * b; break;
    case Operation::divide: result = a / b; break;
    }
    return {result, raisedExtendedExceptions()};
}

Outcome inX87(Operation op, Extended x, Extended y)
{
    clearX87Flags();
    const long double a = floatingPointBarrier(onX87(x));
    const long double b = floatingPointBarrier(onX87(y));
    long double result = 0.0L;
    switch (op) {
    case Operation::add: result = a + b; break;
    case Operation::subtract: result = a - b; break;
    case Operation::multiply: result = a * b; break;
    case Operation::divide: result = a / b; break;
    }
    result = floatingPointBarrier(result);
    const unsigned raised = raisedX87Flags();
    unsigned reports = 0;
    if (raised & x87Invalid)
        reports |= extendedInvalid;
    if (raised & x87DivisionByZero)
        reports |= extendedDivisionByZero;
    if (raised & x87Overflow)
        reports |= extendedOverflow;
    return {fromX87(result), reports};
}

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

// A canonical pattern: the integer bit as the field demands.
Extended canonical(bool negative, unsigned field, std::uint64_t significand)
{
    significand = field == 0 ? significand & ~integerBit : significand | integerBit;
    return Extended::fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), significand);
}

// Values every operation should meet: zeros, the ends of the denormal and
// normal ranges, neighbours of one and two, infinities and NaNs.
std::vector<Extended> edgeValues()
{
    const std::uint64_t all = ~std::uint64_t{0};
    std::vector<Extended> values;
    for (const bool negative : {false, true}) {
        for (const auto& [field, significand] : std::vector<std::pair<unsigned, std::uint64_t>>{
                 {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, all >> 1}, {0, integerBit >> 1},
                 {1, integerBit}, {1, integerBit | 1}, {1, all}, {2, integerBit},
                 {16383, integerBit}, {16383, integerBit | 1}, {16383, all}, {16384, integerBit},
                 {16384, integerBit | 1}, {16385, 0xc000000000000000}, {16386, 0xa000000000000000},
                 {16383 + 62, all}, {16383 + 63, all}, {16383 + 64, integerBit},
                 {16382, integerBit}, {16382, integerBit | 1}, {16381, all}, {16381, 0xaaaaaaaaaaaaaaab},
                 {0x7ffd, all}, {0x7ffe, integerBit}, {0x7ffe, all},
                 {0x7fff, integerBit},                      // infinity
                 {0x7fff, 0xc000000000000000},              // quiet NaN
                 {0x7fff, 0xc000000000000001},              // quiet NaN, another payload
                 {0x7fff, 0x8000000000000001},              // signaling NaN
                 {0x7fff, 0xa000000000000000}})             // signaling NaN, another payload
            values.push_back(canonical(negative, field, significand));
    }
    return values;
}

// Random operands of several kinds: any pattern, a pair of nearby exponents
// (sums that cancel or carry), significands with long runs of trailing zeros
// (exact results and exact ties), exponents whose sum or difference lands at
// the ends of the range (overflow, underflow into the denormals), and the
// quotients of integers that the mean is made of.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::pair<Extended, Extended> next()
    {
        const unsigned kind = pick(6);
        const Extended a = kind == 2 ? sparse(anyField()) : any();
        switch (kind) {
        case 0:
            return {a, any()};
        case 1:
            return {a, near(a, pick(2) == 0 ? any() : sparse(anyField()))};
        case 2:
            return {a, near(a, sparse(anyField()))};
        case 3: {
            // The product near the top or bottom, or the quotient likewise.
            const int fieldA = static_cast<int>(anyField() % 0x7ffe) + 1;
            const int target = pick(2) == 0 ? 0x7ffe : 0;
            const int offset = static_cast<int>(pick(140)) - 70;
            const int productField = target + 16383 - fieldA + offset;
            const int quotientField = fieldA - target + 16383 + offset;
            const int fieldB = pick(2) == 0 ? productField : quotientField;
            if (fieldB < 0 || fieldB > 0x7ffe)
                return {a, any()};
            const bool sparseBits = pick(2) == 0;
            return {canonical(pick(2) == 1, static_cast<unsigned>(fieldA), bits(sparseBits)),
                    canonical(pick(2) == 1, static_cast<unsigned>(fieldB), bits(sparseBits))};
        }
        case 4: {
            const auto sum = static_cast<std::int64_t>(random_() >> (1 + pick(63)));
            const auto count = static_cast<std::int32_t>(random_() >> (32 + pick(32)));
            return {Extended(pick(8) == 0 ? -sum : sum), Extended(count)};
        }
        default:
            return {edges_[pick(static_cast<unsigned>(edges_.size()))], any()};
        }
    }

    Extended any()
    {
        const unsigned field = anyField();
        std::uint64_t significand = random_();
        if (field == 0x7fff && pick(4) == 0)
            significand = 0; // infinity rather than NaN
        return canonical(pick(2) == 1, field, significand);
    }

    unsigned pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

private:
    // Uniform over the fields, with the ends of the range more often.
    unsigned anyField()
    {
        if (pick(8) == 0) {
            constexpr unsigned ends[] = {0, 1, 2, 0x7ffd, 0x7ffe, 0x7fff};
            return ends[pick(6)];
        }
        return pick(0x8000);
    }

    std::uint64_t bits(bool sparseBits)
    {
        return sparseBits ? random_() & (~std::uint64_t{0} << pick(64)) : random_();
    }

    Extended sparse(unsigned field) { return canonical(pick(2) == 1, field, bits(true)); }

    // b with its field moved close to a's.
    Extended near(Extended a, Extended b)
    {
        const int field = static_cast<int>(a.exponentField()) + static_cast<int>(pick(141)) - 70;
        if (field < 0 || field > 0x7ffe)
            return b;
        return canonical(b.isNegative(), static_cast<unsigned>(field), b.significand());
    }

    std::mt19937_64 random_;
    std::vector<Extended> edges_ = edgeValues();
};

// Counts the mismatches of one kind and describes the first few.
class Mismatches {
public:
    void add(const std::string& what)
    {
        if (++count_ <= 10)
            ADD_FAILURE() << what;
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

std::string describe(Operation op, Extended a, Extended b, const Outcome& mine, const Outcome& x87)
{
    return bitsOf(a) + " " + operationNames[static_cast<int>(op)] + " " + bitsOf(b) + ": software " +
           bitsOf(mine.value) + " reports " + std::to_string(mine.reports) + ", x87 " +
           bitsOf(x87.value) + " reports " + std::to_string(x87.reports);
}

void compareOperations(Extended a, Extended b, Mismatches& mismatches)
{
    for (const Operation op : operations) {
        const Outcome mine = inSoftware(op, a, b);
        const Outcome x87 = inX87(op, a, b);
        if (!(mine == x87))
            mismatches.add(describe(op, a, b, mine, x87));
    }
}

// The integer nearest, and the order, as nearbyint and the comparisons of
// long double give them.
void compareRoundingAndOrder(Extended a, Extended b, Mismatches& mismatches)
{
    const Extended mine = a.roundedToInteger();
    const Extended x87 = fromX87(std::nearbyint(onX87(a)));
    if (bitsOf(mine) != bitsOf(x87))
        mismatches.add("nearbyint " + bitsOf(a) + ": software " + bitsOf(mine) + ", x87 " + bitsOf(x87));
    const long double x = onX87(a);
    const long double y = onX87(b);
    const std::partial_ordering order = a <=> b;
    if ((order < 0) != (x < y) || (order == 0) != (x == y) || (order > 0) != (x > y))
        mismatches.add("order of " + bitsOf(a) + " and " + bitsOf(b));
}

TEST(ExtendedAgainstX87, EveryPairOfEdgeValues)
{
    const std::vector<Extended> values = edgeValues();
    Mismatches mismatches;
    for (const Extended a : values) {
        for (const Extended b : values) {
            compareOperations(a, b, mismatches);
            compareRoundingAndOrder(a, b, mismatches);
        }
    }
    std::printf("edge values: %zu pairs, each added, subtracted, multiplied, divided and compared\n",
                values.size() * values.size());
    EXPECT_EQ(mismatches.count(), 0);
}

TEST(ExtendedAgainstX87, RandomOperands)
{
    const std::uint64_t seed = 20261215;
    const long pairs = 1'500'000 / scale;
    Operands operands(seed);
    Mismatches mismatches;
    for (long i = 0; i < pairs; ++i) {
        const auto [a, b] = operands.next();
        compareOperations(a, b, mismatches);
        compareRoundingAndOrder(a, b, mismatches);
    }
    std::printf("random operands (seed %llu): %ld pairs, %ld operations and %ld roundings to an "
                "integer compared bit for bit with their reports, %d mismatches\n",
                static_cast<unsigned long long>(seed), pairs, 4 * pairs, pairs, mismatches.count());
    EXPECT_EQ(mismatches.count(), 0);
}

TEST(ExtendedAgainstX87, ConversionFromIntegers)
{
    std::mt19937_64 random(7);
    Mismatches mismatches;
    const long count = 1'000'000 / scale;
    for (long i = 0; i < count; ++i) {
        const std::uint64_t u = random() >> (random() % 64);
        const auto s = static_cast<std::int64_t>(random()) >> (random() % 64);
        if (bitsOf(Extended(u)) != bitsOf(fromX87(static_cast<long double>(u))))
            mismatches.add("from " + std::to_string(u));
        if (bitsOf(Extended(s)) != bitsOf(fromX87(static_cast<long double>(s))))
            mismatches.add("from " + std::to_string(s));
    }
    std::printf("integer conversions: %ld compared\n", 2 * count);
    EXPECT_EQ(mismatches.count(), 0);
}

// Values whose digits 16 to 18 lie near 499, 500 and 501 after the scaling,
// or whose 18-digit product lies near a tie (a 19th digit 5), over the whole
// range of exponents, and a few units in the last place around them.
Extended nearDigitEdge(std::mt19937_64& random)
{
    const std::uint64_t first15 = 100'000'000'000'000 + random() % 900'000'000'000'000;
    const std::uint64_t last3 = 499 + random() % 3;
    const int power = static_cast<int>(random() % 9880) - 4950;
    const bool tie = random() % 2 == 0;
    const std::string text = std::to_string(first15 * 1000 + last3) + (tie ? "5e" : "e") +
                             std::to_string(power - (tie ? 18 : 17));
    Extended value = fromX87(std::strtold(text.c_str(), nullptr));
    const auto step = static_cast<std::int64_t>(random() % 7) - 3;
    if (value.exponentField() > 1 && value.exponentField() < 0x7ffe &&
        value.significand() + static_cast<std::uint64_t>(step) >= integerBit)
        value = Extended::fromBits(value.signAndExponent(), value.significand() + static_cast<std::uint64_t>(step));
    return value;
}

TEST(ExtendedAgainstX87, GeneralNumberFormat)
{
    std::mt19937_64 random(11);
    Operands operands(13);
    Mismatches mismatches;
    const long count = 200'000 / scale;
    for (long i = 0; i < count; ++i) {
        const Extended value = i % 2 == 0 ? operands.any() : nearDigitEdge(random);
        const std::string mine = formatGeneral(value, ",");
        const std::string x87 = formatGeneralOnX87(onX87(value), ",");
        if (mine != x87)
            mismatches.add(bitsOf(value) + ": software " + mine + ", x87 " + x87);
    }
    std::printf("general number format: %ld values compared\n", count);
    EXPECT_EQ(mismatches.count(), 0);
}

} // namespace

#else

TEST(ExtendedAgainstX87, NeedsTheX87Unit)
{
    GTEST_SKIP() << "long double is not the x87 extended format on this processor: the "
                    "comparison with the x87 unit runs on x86 only";
}

#endif
