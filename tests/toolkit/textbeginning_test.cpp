// The beginning of a long text that a slow field shows: whole tokens, at
// least the minimum of characters, never a cut inside a number.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/namedrows.h"
#include "toolkit/textbeginning.h"

namespace {

constexpr std::size_t n = shownTextMinimum;

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct BeginningCase : NamedRow {
    std::string text;
    std::size_t shownBytes; // the beginning is this many bytes of the text
};

class TextBeginning : public ::testing::TestWithParam<BeginningCase> {};

TEST_P(TextBeginning, EndsAtTheFirstBlankAfterTheMinimum)
{
    const BeginningCase& c = GetParam();
    EXPECT_EQ(textBeginning(c.text), std::string_view(c.text).substr(0, c.shownBytes));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextBeginning, ::testing::Values(
    BeginningCase{"nothing", "", 0},
    BeginningCase{"a short text", "1 2 3", 5},
    BeginningCase{"exactly the minimum without a blank", std::string(n, '7'), n},
    BeginningCase{"a blank right after the minimum", std::string(n, '7') + " 8", n},
    // "-1234 " is 6 characters: the minimum falls inside the 683rd number,
    // which is shown whole.
    BeginningCase{"a number across the minimum", repeated("-1234 ", 1000), 683 * 6 - 1},
    BeginningCase{"no blank after the minimum", "1 " + std::string(2 * n, '9'), 2 * n + 2},
    BeginningCase{"a line break as the blank", std::string(n + 3, '5') + "\n6", n + 3},
    // Two bytes a character: the minimum counts characters.
    BeginningCase{"characters of two bytes", repeated("\xC3\xBC", n) + " x", 2 * n},
    BeginningCase{"a blank just before the minimum", repeated("1234567 ", 1000), 513 * 8 - 1}),
    RowName());

} // namespace
