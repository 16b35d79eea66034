// The software extended format on its own, on every processor: results
// written out as the 80 bits the x87 unit gives for them.

#include <gtest/gtest.h>

#include "core/numbers/extended.h"
#include "core/numbers/floatingpoint.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace {

// In this format the leading one of the significand is stored, not implied, so a normal power of
// two has exactly this bit set. Infinity carries the same significand under the exponent field
// 0x7fff.
constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t allOnes = ~std::uint64_t{0};

// One row: the operands, the operator and the exact outcome. Plain integers in a row convert to
// Extended.
struct OperationCase {
    const char* name;
    Extended a;
    char op;
    Extended b;
    // The sign is bit 15, above an exponent field biased by 16383. For 1/3 the field is 0x3ffd,
    // which is 16381 and so 2^-2, and the significand stands for about 1.333; 1.333 / 4 gives the
    // third.
    std::uint16_t signAndExponent; // of the result
    std::uint64_t significand;
    // The extended... flags the operation must raise, or 0 when it must raise none; an unexpected
    // report fails the row too.
    unsigned reports;
};

void PrintTo(const OperationCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExtendedOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(ExtendedOperation, GivesTheBitsAndReportsOfTheX87Unit)
{
    const OperationCase& c = GetParam();
    // Reports are read back after the operation, so those left by earlier work have to go first.
    clearExtendedExceptions();
    Extended result;
    // op must be one of these four characters; with another one, result would stay the +0 it
    // starts as.
    switch (c.op) {
    case '+': result = c.a + c.b; break;
    case '-': result = c.a - c.b; break;
    case '*': result = c.a * c.b; break;
    case '/': result = c.a / c.b; break;
    }
    // Compared as bits because == cannot tell +0 from -0 and is false for a NaN even against
    // itself.
    EXPECT_EQ(result.signAndExponent(), c.signAndExponent);
    EXPECT_EQ(result.significand(), c.significand);
    EXPECT_EQ(raisedExtendedExceptions(), c.reports);
}

const Extended largestInteger = Extended(allOnes); // 2^64 - 1
const Extended half = Extended::fromBits(16382, integerBit);
const Extended smallestDenormal = Extended::smallestDenormal();
// Field 0 with all 63 bits below the integer bit set. One more unit carries into the integer bit,
// which gives the smallest normal number, with field 1.
const Extended largestDenormal = Extended::fromBits(0, allOnes >> 1);

// Near 2^64 - 1 the last significand bit is worth 1, so adding a half is a tie. The odd allOnes
// goes up to 2^64, which needs a 65th bit: the significand becomes integerBit and the field rises
// from 0x403e to 0x403f. The even allOnes - 1 stays. The denormal rows tie the same way, 0.5 units
// to 0 and 1.5 to 2, and report nothing. A signaling NaN keeps its sign and payload and gains bit
// 62, which makes it quiet.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedOperation,
    testing::Values(
        OperationCase{"OneThirdRoundsUp", 1, '/', 3, 0x3ffd, 0xaaaaaaaaaaaaaaab, 0},
        OperationCase{"MeanOfThrows", 10503, '/', 1000, 0x4002, 0xa80c49ba5e353f7d, 0},
        OperationCase{"TieToEvenCarriesOutOfTheSignificand", largestInteger, '+', half, 0x403f, integerBit, 0},
        OperationCase{"TieToEvenStays", Extended(allOnes - 1), '+', half, 0x403e, allOnes - 1, 0},
        OperationCase{"ExactProductOfLargeIntegers", Extended(std::uint64_t{1} << 32), '*',
                      Extended(std::uint64_t{1} << 31), 0x403e, integerBit, 0},
        OperationCase{"ProductRoundsToEven", largestInteger, '*', largestInteger, 0x407e, allOnes - 1, 0},
        OperationCase{"CancellationIsExact", Extended(1000001), '-', Extended(1000000), 0x3fff, integerBit, 0},
        OperationCase{"EqualValuesCancelToPlusZero", -Extended(5), '-', -Extended(5), 0x0000, 0, 0},
        OperationCase{"MinusZeroPlusMinusZero", -Extended(), '+', -Extended(), 0x8000, 0, 0},
        OperationCase{"HalfTheSmallestNormalIsDenormal", Extended::smallestNormal(), '/', 2, 0x0000,
                      integerBit >> 1, 0},
        OperationCase{"DenormalsAddUpToTheSmallestNormal", largestDenormal, '+', smallestDenormal, 0x0001,
                      integerBit, 0},
        OperationCase{"HalfTheSmallestDenormalTiesToZero", smallestDenormal, '/', 2, 0x0000, 0, 0},
        OperationCase{"ThreeHalvesOfTheSmallestDenormalTieToTwo", Extended::fromBits(0, 3), '/', 2, 0x0000,
                      2, 0},
        OperationCase{"Overflow", Extended::largest(), '*', 2, 0x7fff, integerBit, extendedOverflow},
        OperationCase{"NegativeOverflow", -Extended::largest(), '-', Extended::largest(), 0xffff, integerBit,
                      extendedOverflow},
        OperationCase{"ZeroByZero", 0, '/', 0, 0xffff, 0xc000000000000000, extendedInvalid},
        OperationCase{"OneByZero", 1, '/', 0, 0x7fff, integerBit, extendedDivisionByZero},
        OperationCase{"MinusOneByZero", -1, '/', 0, 0xffff, integerBit, extendedDivisionByZero},
        OperationCase{"OneByMinusZero", 1, '/', -Extended(), 0xffff, integerBit, extendedDivisionByZero},
        OperationCase{"InfinityByZeroIsNoDivisionByZero", Extended::infinity(), '/', 0, 0x7fff, integerBit, 0},
        OperationCase{"InfinityMinusInfinity", Extended::infinity(), '-', Extended::infinity(), 0xffff,
                      0xc000000000000000, extendedInvalid},
        OperationCase{"ZeroTimesInfinity", 0, '*', Extended::infinity(), 0xffff, 0xc000000000000000,
                      extendedInvalid},
        OperationCase{"InfinityByInfinity", Extended::infinity(), '/', -Extended::infinity(), 0xffff,
                      0xc000000000000000, extendedInvalid},
        OperationCase{"QuietNaNPassesSilently", Extended::fromBits(0x7fff, 0xc000000000000001), '+', 1, 0x7fff,
                      0xc000000000000001, 0},
        OperationCase{"SignalingNaNIsInvalidAndComesOutQuiet", 1, '*',
                      Extended::fromBits(0xffff, 0x8000000000000001), 0xffff, 0xc000000000000001,
                      extendedInvalid}),
    [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

TEST(Extended, RoundsToTheNearestIntegerWithTiesToEven)
{
    const struct {
        Extended value;
        Extended expected;
    } cases[] = {
        {Extended(5) / 2, 2},          {Extended(7) / 2, 4},        {-Extended(5) / 2, -2},
        {Extended(1) / 3, 0},          {Extended(2) / 3, 1},        {half, 0},
        {Extended(3) / 2, 2},          {largestInteger, largestInteger},
        {Extended::largest(), Extended::largest()},
    };
    // The last two values are at least 2^63, where no fraction bits remain, so they must come back
    // unchanged.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(cases[i].value.roundedToInteger(), cases[i].expected);
    }
    // The sign stays on a result of zero.
    EXPECT_TRUE((-Extended(1) / 3).roundedToInteger().isNegative());
    // This integer needs 57 bits, so a detour through a 53-bit double would change its last
    // digits.
    EXPECT_EQ(Extended(123456789012345678).roundedToInteger().toUint64(), 123456789012345678u);
}

TEST(Extended, OrdersAsNumbers)
{
    // A NaN is unordered: each comparison with it below must be false, so none may be derived by
    // negating another.
    const Extended nan = Extended::defaultNaN();
    EXPECT_TRUE(Extended() == -Extended());
    EXPECT_TRUE(-Extended(2) < -Extended(1));
    EXPECT_TRUE(smallestDenormal > -Extended());
    EXPECT_TRUE(largestDenormal < Extended::smallestNormal());
    EXPECT_TRUE(Extended::largest() < Extended::infinity());
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan == 1);
}

TEST(Extended, ConvertsEveryInteger)
{
    // Written as a difference because 9223372036854775808 does not fit a signed 64-bit literal.
    // The magnitude 2^63 does not fit either, so the conversion cannot simply negate the value.
    EXPECT_EQ(Extended(std::int64_t{-9223372036854775807 - 1}).signAndExponent(), 0xc03e);
    EXPECT_EQ(Extended(allOnes).toUint64(), allOnes);
    EXPECT_EQ(Extended(-1).signAndExponent(), 0xbfff);
    EXPECT_EQ(Extended(0).signAndExponent(), 0);
}

TEST(Extended, RoundsLongerSignificandsOnce)
{
    // 2^64 + 1 is the tie between 2^64 and 2^64 + 2; 2^64 + 1.5 lies above it.
    const ExtendedWide twoTo65 = ExtendedWide{1} << 65;
    // The arguments are the sign, a wide significand and a power of two: (2^65 + 2) / 2 is 2^64 +
    // 1. Neighbours are 2 apart there, and the tie goes to the even significand.
    EXPECT_EQ(Extended::rounded(false, twoTo65 + 2, -1).significand(), integerBit);
    EXPECT_EQ(Extended::rounded(false, twoTo65 + 3, -1).significand(), integerBit | 1);
    // Below the normal range the rounding happens at the denormals' last bit.
    EXPECT_EQ(Extended::rounded(false, 3, -16447), Extended::fromBits(0, 1)); // 0.75 units: up to 1
    EXPECT_EQ(Extended::rounded(true, 1, -16447), -Extended());              // 0.25 units: down to -0
}

} // namespace
