#include "core/numbers/floatingpoint.h"

#include <cfenv>
#include <cmath>
#include <limits>

InvalidOperationError::InvalidOperationError() : FloatingPointError("Ungültige Gleitkommaoperation") {}

DivisionByZeroError::DivisionByZeroError() : FloatingPointError("Gleitkommadivision durch Null") {}

OverflowError::OverflowError() : FloatingPointError("Gleitkommaüberlauf") {}

namespace {
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
constexpr int invalidFlag = FE_INVALID, divisionByZeroFlag = FE_DIVBYZERO;
constexpr int reportedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
#else
// WebAssembly keeps no floating-point status flags: there only the extended
// format's own flags report.
constexpr int invalidFlag = 0, divisionByZeroFlag = 0;
constexpr int reportedFlags = 0;
#endif

void clearHardwareFlags()
{
    if constexpr (reportedFlags != 0)
        std::feclearexcept(reportedFlags);
}

int raisedHardwareFlags()
{
    if constexpr (reportedFlags != 0)
        return std::fetestexcept(reportedFlags);
    return 0;
}
} // namespace

FloatingPointCheck::FloatingPointCheck()
{
    clearHardwareFlags();
    clearExtendedExceptions();
}

void FloatingPointCheck::throwIfRaised() const
{
    const int raised = raisedHardwareFlags();
    const unsigned raisedInSoftware = raisedExtendedExceptions();
    if (raised == 0 && raisedInSoftware == 0)
        return;
    // An operation that raised several flags reports the one an x87 unit
    // would see first: an invalid operand before a zero divisor before an
    // overflowing result.
    if ((raised & invalidFlag) != 0 || (raisedInSoftware & extendedInvalid) != 0)
        throw InvalidOperationError();
    if ((raised & divisionByZeroFlag) != 0 || (raisedInSoftware & extendedDivisionByZero) != 0)
        throw DivisionByZeroError();
    throw OverflowError();
}

Extended checkedDivide(Extended dividend, Extended divisor)
{
    return checkedFloatingPoint([](Extended a, Extended b) { return a / b; }, dividend, divisor);
}

long double squareRoot(long double x)
{
    // Not every C library raises the flag itself: mingw-w64's sqrtl returns
    // a NaN for -1 and leaves the flags alone. The sign is looked at here;
    // -0 (whose root is -0) and a quiet NaN (whose root is that NaN) pass to
    // the library unreported, as the standard has it. isless compares
    // quietly: x < 0 would itself report a NaN as an invalid operand.
    if (std::isless(x, 0.0L)) {
        if constexpr (invalidFlag != 0)
            std::feraiseexcept(invalidFlag);
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return std::sqrt(x);
}
