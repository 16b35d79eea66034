// The decimal separator that the number format writes, from the symbol a
// platform reports: one character as it is, anything else as ".".
#include <gtest/gtest.h>

#include <string>

#include "tests/namedrows.h"
#include "toolkit/decimalseparator.h"

namespace {

struct SymbolCase : NamedRow {
    std::string reported;
    std::string separator;
};

class DecimalSeparator : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(DecimalSeparator, IsTheReportedSymbolWhenThatIsOneCharacter)
{
    setDecimalSeparator(",");
    setDecimalSeparator(GetParam().reported);
    EXPECT_EQ(decimalSeparator(), GetParam().separator);
    setDecimalSeparator(".");
}

INSTANTIATE_TEST_SUITE_P(Symbols, DecimalSeparator, ::testing::Values(
    SymbolCase{"a point", ".", "."},
    SymbolCase{"a comma", ",", ","},
    SymbolCase{"the Arabic separator of two bytes", "\xd9\xab", "\xd9\xab"},
    SymbolCase{"a character of four bytes", "\xf0\x9d\x9f\x99", "\xf0\x9d\x9f\x99"},
    SymbolCase{"none", "", "."},
    SymbolCase{"two characters", ",,", "."},
    SymbolCase{"a character and a point", "\xd9\xab.", "."},
    SymbolCase{"a lone continuation byte", "\x80", "."},
    SymbolCase{"a sequence cut short", "\xe2\x80", "."}),
    RowName());

} // namespace
