/*
 * Keeps one separator for the whole program, created as "." on first use.
 */
#include "toolkit/decimalseparator.h"

namespace {

std::string& current()
{
    static std::string separator = ".";
    return separator;
}

} // namespace

std::string decimalSeparator()
{
    return current();
}

void setDecimalSeparator(std::string separator)
{
    current() = std::move(separator);
}
