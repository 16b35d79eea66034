#include <gtest/gtest.h>

#include "core/numbers/floatingpoint.h"

#include <cfenv>
#include <cmath>
#include <functional>

namespace {

struct DivideCase {
    long double dividend;
    long double divisor;
    const char* error; // nullptr when the division passes
};

TEST(CheckedDivide, ReportsInvalidZeroDivisorAndOverflowOnly)
{
    const long double huge = 1e4000L;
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
        if (c.error == nullptr) {
            EXPECT_EQ(checkedDivide(c.dividend, c.divisor), c.dividend / c.divisor);
            continue;
        }
        try {
            checkedDivide(c.dividend, c.divisor);
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(CheckedFloatingPoint, ReportsOnlyWhatTheOperationRaised)
{
    // A flag left over from earlier arithmetic is no error of this operation.
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_EQ(checkedDivide(6.0L, 3.0L), 2.0L);

    const auto root = [](long double x) { return std::sqrt(x); };
    EXPECT_THROW(checkedFloatingPoint(root, -1.0L), InvalidOperationError);
    const auto square = [](long double x) { return x * x; };
    EXPECT_THROW(checkedFloatingPoint(square, 1e3000L), OverflowError);
    EXPECT_EQ(checkedFloatingPoint(square, 1e-3000L), 0.0L);

    // Every one of them is an Error with its German message.
    EXPECT_THROW(checkedDivide(1.0L, 0.0L), Error);
}

} // namespace
