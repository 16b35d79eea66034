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
    clearExtendedExceptions();
}

void FloatingPointCheck::throwIfRaised() const
{
    const int raised = std::fetestexcept(reportedFlags);
    const unsigned raisedInSoftware = raisedExtendedExceptions();
    if (raised == 0 && raisedInSoftware == 0)
        return;
    // An operation that raised several flags reports the one an x87 unit
    // would see first: an invalid operand before a zero divisor before an
    // overflowing result.
    if ((raised & FE_INVALID) != 0 || (raisedInSoftware & extendedInvalid) != 0)
        throw InvalidOperationError();
    if ((raised & FE_DIVBYZERO) != 0 || (raisedInSoftware & extendedDivisionByZero) != 0)
        throw DivisionByZeroError();
    throw OverflowError();
}

Extended checkedDivide(Extended dividend, Extended divisor)
{
    return checkedFloatingPoint([](Extended a, Extended b) { return a / b; }, dividend, divisor);
}
