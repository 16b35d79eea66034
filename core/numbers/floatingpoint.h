#pragma once

#include "core/errors.h"
#include "core/numbers/extended.h"

#include <utility>

// Floating-point error reports. An operation runs with its status flags
// cleared; afterwards the flags tell whether it failed, and a failure becomes
// an exception: an invalid operation (0/0, the root of a negative number), a
// division of a non-zero value by zero and an overflow. Denormal, underflowing
// and inexact results pass silently. Nothing traps: no signal handler is
// involved, so the check costs two reads of the status flags. The flags are
// those of the processor's floating-point unit and those of the software
// extended format (core/numbers/extended.h) alike.

// The base of the three floating-point errors.
class FloatingPointError : public Error {
public:
    using Error::Error;
};

// "Ungültige Gleitkommaoperation"
class InvalidOperationError : public FloatingPointError {
public:
    InvalidOperationError();
};

// "Gleitkommadivision durch Null"
class DivisionByZeroError : public FloatingPointError {
public:
    DivisionByZeroError();
};

// "Gleitkommaüberlauf"
class OverflowError : public FloatingPointError {
public:
    OverflowError();
};

// Clears the reported flags, the processor's and the software format's, when
// made; throwIfRaised() then throws the error for the first of invalid
// operation, division by zero and overflow that was raised since.
class FloatingPointCheck {
public:
    FloatingPointCheck();
    void throwIfRaised() const;
};

// Keeps the compiler from moving the computation of value across the flag
// reads around it: the value has to exist, in memory, right here.
template <typename T>
inline T floatingPointBarrier(T value)
{
    asm volatile("" : "+m"(value) : : "memory");
    return value;
}

// Runs operation(operands...) and throws the floating-point error it raised.
// The operands pass the barrier after the flags are cleared and the result
// before they are read, so the arithmetic happens in between.
template <typename Operation, typename... Operands>
auto checkedFloatingPoint(Operation operation, Operands... operands)
{
    FloatingPointCheck check;
    auto result = floatingPointBarrier(operation(floatingPointBarrier(operands)...));
    check.throwIfRaised();
    return result;
}

// dividend / divisor in the software extended format, with the errors above.
Extended checkedDivide(Extended dividend, Extended divisor);

// The square root, raising the invalid-operation flag for a negative
// argument (below -0) on every C library, for checkedFloatingPoint to report.
long double squareRoot(long double x);
