#include <gtest/gtest.h>

#include "superposition/textrules.h"
#include "core/errors.h"

#include <climits>

namespace {

// In the texts below Q stands for a double quote, so the tables read like the
// rules they check.
std::string q(std::string text)
{
    for (char& c : text)
        if (c == 'Q')
            c = '"';
    return text;
}

struct SplitCase {
    std::string text;
    std::vector<std::string> tokens;
};

TEST(SplitTokens, FollowsTheSeparatorAndQuoteRules)
{
    const std::vector<SplitCase> cases = {
        {"1 2 3", {"1", "2", "3"}},
        {"  1   2 ", {"1", "2"}},
        {"1\t2\r\n3", {"1", "2", "3"}},
        {std::string("a\x01" "b\x1f" "c"), {"a", "b", "c"}},
        {"", {}},
        {"   ", {}},
        {"a\xc2\xa0" "b", {"a\xc2\xa0" "b"}}, // no-break space stays inside
        {"\xc3\xa4\xc3\xb6 x", {"\xc3\xa4\xc3\xb6", "x"}},
        {q("1Q2"), {q("1Q2")}},
        {q("Q1 2Q 3"), {"1 2", "3"}},
        {q("Q1Q2"), {"1", "2"}},
        {q("QQ"), {""}},
        {q("Q12"), {"12"}},
        {q("Q"), {""}},
        {q("1 Q"), {"1", ""}},
        {q("QaQQbQ"), {q("aQb")}},
        {q("Qa QQ"), {q("a Q")}},
        {"5 5 5", {"5", "5", "5"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(splitTokens(c.text), c.tokens) << "text: [" << c.text << "]";
}

struct IntCase {
    std::string token;
    bool valid;
    std::int32_t value;
};

TEST(ReadInt32, AcceptsExactlyTheIntegerSyntax)
{
    const std::vector<IntCase> cases = {
        {"0", true, 0},
        {"-7", true, -7},
        {"+8", true, 8},
        {"007", true, 7},
        {"   42", true, 42},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"0000000000002147483647", true, INT_MAX},
        {"$1F", true, 31},
        {"x1f", true, 31},
        {"X1F", true, 31},
        {"0x1F", true, 31},
        {"0X1f", true, 31},
        {"$FFFFFFFF", true, -1},
        {"$80000000", true, INT_MIN},
        {"$00000000FF", true, 255},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$100000000", false, 0},
        {"-$10", false, 0},
        {"+0x10", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"$", false, 0},
        {"x", false, 0},
        {"0x", false, 0},
        {"- 5", false, 0},
        {"5 ", false, 0},
        {"\t5", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"12a", false, 0},
        {"00x1", false, 0},
        {"$1G", false, 0},
    };
    for (const IntCase& c : cases) {
        std::int32_t value = 12345;
        EXPECT_EQ(tryReadInt32(c.token, value), c.valid) << "token: [" << c.token << "]";
        if (c.valid) {
            EXPECT_EQ(value, c.value) << "token: [" << c.token << "]";
        }
    }
}

TEST(ReadInt32, NamesTheWholeTokenInItsMessage)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "'abc' ist kein g\xc3\xbcltiger Integerwert"},
        {"", "'' ist kein g\xc3\xbcltiger Integerwert"},
        {"1 2", "'1 2' ist kein g\xc3\xbcltiger Integerwert"},
        {"12 ", "'12 ' ist kein g\xc3\xbcltiger Integerwert"},
    };
    for (const auto& [token, message] : cases) {
        try {
            readInt32(token);
            ADD_FAILURE() << "no error for [" << token << "]";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(WriteInt32, IsPlainDecimal)
{
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {1000, "1000"},
        {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(writeInt32(value), text);
        std::int32_t back = 0;
        EXPECT_TRUE(tryReadInt32(text, back));
        EXPECT_EQ(back, value);
    }
}

} // namespace
