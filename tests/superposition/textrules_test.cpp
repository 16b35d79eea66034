/*
 * Checks the text rules in three stages: cutting a text into tokens, reading a token as a 32-bit
 * integer, and writing an integer back as text. Tables of rows drive the splitting and reading
 * tests, with both accepted and rejected spellings. The last test closes the circle by reading
 * back what writeInt32 is expected to produce.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "superposition/textrules.h"
#include "tests/namedrows.h"
#include "tests/superposition/splittokens.h"
#include "tests/superposition/support.h"

#include <climits>

namespace {

struct SplitRow : NamedRow {
    std::string text;
    std::vector<std::string> tokens;
};

class SplitTokens : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitTokens, FollowsTheSeparatorAndQuoteRules)
{
    EXPECT_EQ(splitTokens(GetParam().text), GetParam().tokens) << "text: [" << GetParam().text << "]";
}

// Blanks and control characters separate tokens, while the bytes of a no-break space do not. An
// empty text gives no token, but a pair of quotes gives one empty token. In the row with the
// doubled quote at the end, the first quote opens the token, the doubled one stands for a single
// quote, and the end of the text closes it. The control character literals are split because b and
// c are hex digits and would otherwise be taken into the escape before them.
INSTANTIATE_TEST_SUITE_P(Rules, SplitTokens, ::testing::Values(
    SplitRow{"blanks", "1 2 3", {"1", "2", "3"}},
    SplitRow{"runs of blanks", "  1   2 ", {"1", "2"}},
    SplitRow{"tab and line end", "1\t2\r\n3", {"1", "2", "3"}},
    SplitRow{"control characters", std::string("a\x01" "b\x1f" "c"), {"a", "b", "c"}},
    SplitRow{"empty", "", {}},
    SplitRow{"only blanks", "   ", {}},
    SplitRow{"no break space stays inside", "a\xc2\xa0" "b", {"a\xc2\xa0" "b"}},
    SplitRow{"umlauts", "\xc3\xa4\xc3\xb6 x", {"\xc3\xa4\xc3\xb6", "x"}},
    SplitRow{"quote inside a token", q("1Q2"), {q("1Q2")}},
    SplitRow{"quoted blank", q("Q1 2Q 3"), {"1 2", "3"}},
    SplitRow{"quote ends a token", q("Q1Q2"), {"1", "2"}},
    SplitRow{"empty quotes", q("QQ"), {""}},
    SplitRow{"open quote", q("Q12"), {"12"}},
    SplitRow{"lone quote", q("Q"), {""}},
    SplitRow{"lone quote last", q("1 Q"), {"1", ""}},
    SplitRow{"doubled quote", q("QaQQbQ"), {q("aQb")}},
    SplitRow{"doubled quote at the end", q("Qa QQ"), {q("a Q")}},
    SplitRow{"repeats", "5 5 5", {"5", "5", "5"}}),
    RowName());

// For a row that is not valid, value is only a filler and is not compared.
struct IntRow : NamedRow {
    std::string token;
    bool valid;
    std::int32_t value;
};

class ReadInt32 : public ::testing::TestWithParam<IntRow> {};

TEST_P(ReadInt32, AcceptsExactlyTheIntegerSyntax)
{
    const IntRow& row = GetParam();
    // No row expects 12345, so a reader that reports success without storing its result is
    // noticed.
    std::int32_t value = 12345;
    EXPECT_EQ(tryReadInt32(row.token, value), row.valid) << "token: [" << row.token << "]";
    if (row.valid) {
        EXPECT_EQ(value, row.value) << "token: [" << row.token << "]";
    }
}

// Decimal tokens must fit the signed range, whereas hex tokens give the 32-bit pattern: $FFFFFFFF
// is -1, yet 2147483648 is refused. Leading zeros do not count towards the length, so $00000000FF
// is 255 while $100000000 fails. Blanks may lead but not trail, and a sign goes with decimal
// digits only.
INSTANTIATE_TEST_SUITE_P(Syntax, ReadInt32, ::testing::Values(
    IntRow{"zero", "0", true, 0},
    IntRow{"minus", "-7", true, -7},
    IntRow{"plus", "+8", true, 8},
    IntRow{"leading zeros", "007", true, 7},
    IntRow{"leading blanks", "   42", true, 42},
    IntRow{"largest", "2147483647", true, INT_MAX},
    IntRow{"smallest", "-2147483648", true, INT_MIN},
    IntRow{"largest after many zeros", "0000000000002147483647", true, INT_MAX},
    IntRow{"hex with dollar", "$1F", true, 31},
    IntRow{"hex with x", "x1f", true, 31},
    IntRow{"hex with capital X", "X1F", true, 31},
    IntRow{"hex with 0x", "0x1F", true, 31},
    IntRow{"hex with 0X", "0X1f", true, 31},
    IntRow{"hex all ones", "$FFFFFFFF", true, -1},
    IntRow{"hex sign bit", "$80000000", true, INT_MIN},
    IntRow{"hex leading zeros", "$00000000FF", true, 255},
    IntRow{"past largest", "2147483648", false, 0},
    IntRow{"below smallest", "-2147483649", false, 0},
    IntRow{"twenty digits", "99999999999999999999", false, 0},
    IntRow{"hex nine digits", "$100000000", false, 0},
    IntRow{"minus before hex", "-$10", false, 0},
    IntRow{"plus before hex", "+0x10", false, 0},
    IntRow{"empty", "", false, 0},
    IntRow{"blank", " ", false, 0},
    IntRow{"lone minus", "-", false, 0},
    IntRow{"lone plus", "+", false, 0},
    IntRow{"lone dollar", "$", false, 0},
    IntRow{"lone x", "x", false, 0},
    IntRow{"lone 0x", "0x", false, 0},
    IntRow{"blank after sign", "- 5", false, 0},
    IntRow{"trailing blank", "5 ", false, 0},
    IntRow{"leading tab", "\t5", false, 0},
    IntRow{"decimal point", "1.0", false, 0},
    IntRow{"exponent", "1e3", false, 0},
    IntRow{"thousands comma", "1,000", false, 0},
    IntRow{"letter after digits", "12a", false, 0},
    IntRow{"zero before 0x", "00x1", false, 0},
    IntRow{"not a hex digit", "$1G", false, 0}),
    RowName());

struct MessageRow : NamedRow {
    std::string token;
};

class ReadInt32Error : public ::testing::TestWithParam<MessageRow> {};

// A token can contain blanks when it was quoted in the text, so the message must carry all of it,
// as with "1 2".
TEST_P(ReadInt32Error, NamesTheWholeTokenInItsMessage)
{
    const std::string& token = GetParam().token;
    EXPECT_EQ(errorOf([&] { readInt32(token); }), notAnInteger(token));
    // errorOf accepts any Error, so a second call checks for the particular type.
    EXPECT_THROW(readInt32(token), ConvertError);
}

INSTANTIATE_TEST_SUITE_P(Messages, ReadInt32Error, ::testing::Values(
    MessageRow{"word", "abc"},
    MessageRow{"empty", ""},
    MessageRow{"inner blank", "1 2"},
    MessageRow{"trailing blank", "12 "}),
    RowName());

TEST(WriteInt32, IsPlainDecimalAndReadsBack)
{
    // INT_MIN matters here because its magnitude, 2147483648, does not fit a signed 32-bit number,
    // so negating it before writing the digits would overflow.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {1000, "1000"},
        {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(writeInt32(value), text);
        std::int32_t back = 0;
        EXPECT_TRUE(tryReadInt32(text, back));
        EXPECT_EQ(back, value);
    }
}

} // namespace
