/*
 * Feeds checkedDivide, checkedFloatingPoint and squareRoot with ordinary and extreme values and
 * compares either the result or the exception. Table values are long double; extendedOf turns them
 * into Extended for the software format, while squareRoot takes them as they are. Invalid
 * operations, division by zero and overflow have to throw, whereas inexact and underflowing
 * results have to come back as plain values. The checks of the hardware's status flags are
 * compiled where <cfenv> defines all three flags.
 */
#include <gtest/gtest.h>

#include "core/numbers/floatingpoint.h"
#include "tests/numbers/extendedof.h"

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>

namespace {

struct DivideCase {
    long double dividend;
    long double divisor;
    const char* error; // nullptr when the division passes
};

TEST(CheckedDivide, ReportsInvalidZeroDivisorAndOverflowOnly)
{
    // Both operands of the overflow row are finite: 1e4000 / 1e-4000 is 1e8000, beyond the
    // format's largest value of about 1.19e4932.
    const long double huge = 1e4000L;
    // 1e-4940 / 1e10 is 1e-4950, about 2.7 times the smallest denormal 3.6e-4951, so it stays
    // nonzero; 1e-4950 / 1e10 is 1e-4960 and becomes zero.
    const std::vector<DivideCase> cases = {
        {0.0L, 0.0L, "Ungültige Gleitkommaoperation"},
        {0.0L, -0.0L, "Ungültige Gleitkommaoperation"},
        {1.0L, 0.0L, "Gleitkommadivision durch Null"},
        {-5.0L, 0.0L, "Gleitkommadivision durch Null"},
        {huge, 1e-4000L, "Gleitkommaüberlauf"},
        {0.0L, -5.0L, nullptr},          // an ordinary zero
        {1.0L, 3.0L, nullptr},           // inexact
        {1e-4940L, 1e10L, nullptr},      // denormal and underflowing
        {1e-4950L, 1e10L, nullptr},      // underflows to zero
        {10503.0L, 1000.0L, nullptr},
    };
    for (const DivideCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.dividend)) + " / " +
                     std::to_string(static_cast<double>(c.divisor)));
        const Extended dividend = extendedOf(c.dividend);
        const Extended divisor = extendedOf(c.divisor);
        if (c.error == nullptr) {
            EXPECT_EQ(checkedDivide(dividend, divisor), extendedOf(c.dividend / c.divisor));
            continue;
        }
        try {
            checkedDivide(dividend, divisor);
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(CheckedFloatingPoint, ReportsOnlyWhatTheOperationRaised)
{
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
    // A flag left over from earlier arithmetic is no error of this operation.
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // The raised flags are still set here, so a check that merely read them afterwards would throw
    // for the exact 6 / 3.
    EXPECT_EQ(checkedDivide(6, 3), 2);

    EXPECT_THROW(checkedFloatingPoint(squareRoot, -1.0L), InvalidOperationError);
    // 1e3000 squared is 1e6000 and overflows; 1e-3000 squared is 1e-6000 and quietly becomes zero.
    const auto square = [](long double x) { return x * x; };
    EXPECT_THROW(checkedFloatingPoint(square, 1e3000L), OverflowError);
    EXPECT_EQ(checkedFloatingPoint(square, 1e-3000L), 0.0L);
#else
    // WebAssembly keeps no floating-point status flags: the hardware's
    // arithmetic reports nothing there, the extended format's below does.
    EXPECT_EQ(checkedDivide(6, 3), 2);
#endif

    // The same for the software extended format.
    const auto product = [](Extended x, Extended y) { return x * y; };
    EXPECT_THROW(checkedFloatingPoint(product, Extended::infinity(), Extended()), InvalidOperationError);
    EXPECT_THROW(checkedFloatingPoint(product, Extended::largest(), Extended(2)), OverflowError);
    // 2^-16382 squared is 2^-32764, far below the smallest denormal 2^-16445, so the product is
    // zero without an error.
    EXPECT_EQ(checkedFloatingPoint(product, Extended::smallestNormal(), Extended::smallestNormal()), 0);

    // Every one of them is an Error with its German message.
    EXPECT_THROW(checkedDivide(1, 0), Error);
}

TEST(SquareRoot, ReportsANegativeArgumentOnEveryLibrary)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double infinity = std::numeric_limits<long double>::infinity();
    struct Case {
        long double argument;
        long double root; // NaN: the root of a negative number
        // Kept apart from root, because a NaN argument also gives a NaN root but is no invalid
        // operation.
        bool invalid;
    };
    const Case cases[] = {
        {-1.0L, nan, true},
        {-1e-4940L, nan, true},      // a negative denormal
        {-infinity, nan, true},
        {-0.0L, -0.0L, false},
        {nan, nan, false},
        {6.25L, 2.5L, false},
        {infinity, infinity, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.argument)));
        const long double root = squareRoot(c.argument);
        // NaN equals nothing, itself included, so it needs its own test; -0.0 == 0.0 holds, so the
        // signs are compared too.
        if (std::isnan(c.root))
            EXPECT_TRUE(std::isnan(root));
        else
            EXPECT_TRUE(root == c.root && std::signbit(root) == std::signbit(c.root)) << static_cast<double>(root);
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
        if (c.invalid)
            EXPECT_THROW(checkedFloatingPoint(squareRoot, c.argument), InvalidOperationError);
        else
            EXPECT_NO_THROW(checkedFloatingPoint(squareRoot, c.argument));
#endif
    }
}

} // namespace
