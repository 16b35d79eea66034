#include "core/numbers/floatingpoint.h"

#include <cfenv>

InvalidOperationError::InvalidOperationError() : FloatingPointError("Ungültige Gleitkommaoperation") {}

DivisionByZeroError::DivisionByZeroError() : FloatingPointError("Gleitkommadivision durch Null") {}

OverflowError::OverflowError() : FloatingPointError("Gleitkommaüberlauf") {}

namespace {
constexpr int reportedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

FloatingPointCheck::FloatingPointCheck()
{
    std::feclearexcept(reportedFlags);
}

void FloatingPointCheck::throwIfRaised() const
{
    const int raised = std::fetestexcept(reportedFlags);
    if (raised == 0)
        return;
    // An operation that raised several flags reports the one an x87 unit
    // would see first: an invalid operand before a zero divisor before an
    // overflowing result.
    if (raised & FE_INVALID)
        throw InvalidOperationError();
    if (raised & FE_DIVBYZERO)
        throw DivisionByZeroError();
    throw OverflowError();
}

long double checkedDivide(long double dividend, long double divisor)
{
    return checkedFloatingPoint([](long double a, long double b) { return a / b; }, dividend, divisor);
}
