// The error box's text rule; no Qt, so that the browser build runs it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/namedrows.h"
#include "toolkit/errorbox.h"

namespace {

struct StopRow : NamedRow {
    std::string message;
    std::string shown;
};

class ErrorBoxText : public ::testing::TestWithParam<StopRow> {};

// The last byte decides, compared with the full stop's code 46. A slash is 47 and gets one; a
// hyphen is 45, a comma 44 and a blank 32, so they do not. A full stop is not above itself, so
// "Ende." is not doubled. The last byte of "ü" is 188 and must be compared as unsigned, since a
// signed char would make it negative.
TEST_P(ErrorBoxText, FullStopOnlyAfterCharactersAboveTheFullStop)
{
    // The brackets make a trailing blank visible in the failure message.
    EXPECT_EQ(withFullStop(GetParam().message), GetParam().shown) << "[" << GetParam().message << "]";
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText, ::testing::Values(
    StopRow{"conversion error", "'x' ist kein gültiger Integerwert", "'x' ist kein gültiger Integerwert."},
    StopRow{"floating point error", "Ungültige Gleitkommaoperation", "Ungültige Gleitkommaoperation."},
    StopRow{"digit", "Wert 7", "Wert 7."},
    StopRow{"question mark", "Frage?", "Frage?."},
    StopRow{"colon", "Achtung:", "Achtung:."},
    StopRow{"full stop", "Ende.", "Ende."},
    StopRow{"blank", "Leer ", "Leer "},
    StopRow{"comma", "Liste,", "Liste,"},
    StopRow{"hyphen", "Strich-", "Strich-"},
    StopRow{"parenthesis", "(Klammer)", "(Klammer)"},
    StopRow{"umlaut above the full stop as a UTF-8 byte", "Schlüssel ü", "Schlüssel ü."},
    StopRow{"slash the first code above the full stop", "/", "/."},
    StopRow{"empty", "", ""}),
    RowName());

} // namespace

namespace {

// The most characters in a row without a blank or line break.
std::size_t longestRun(const std::string& text)
{
    std::size_t longest = 0;
    std::size_t line = 0;
    for (const char byte : text) {
        if (byte == '\n' || byte == ' ')
            line = 0;
        else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            longest = std::max(longest, ++line);
    }
    return longest;
}

std::string withoutLineBreaks(std::string text)
{
    std::erase(text, '\n');
    return text;
}

struct BoxTextRow : NamedRow {
    std::string message;
    std::string shown;
};

class ErrorBoxLayout : public ::testing::TestWithParam<BoxTextRow> {};

TEST_P(ErrorBoxLayout, BreaksLongTokensIntoLinesTheBoxShows)
{
    EXPECT_EQ(errorBoxText(GetParam().message), GetParam().shown);
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

const std::string sixty(60, '7');

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxLayout, ::testing::Values(
    BoxTextRow{"short message", "'x' ist kein gültiger Integerwert.", "'x' ist kein gültiger Integerwert."},
    BoxTextRow{"token of a whole line", "'" + sixty.substr(2) + "'", "'" + sixty.substr(2) + "'"},
    BoxTextRow{"token one longer", "'" + sixty + "' ist", "'" + sixty.substr(1) + "\n7' ist"},
    BoxTextRow{"many short words", std::string(200, 'a').replace(50, 1, " ").replace(100, 1, " ").replace(150, 1, " "),
               std::string(200, 'a').replace(50, 1, " ").replace(100, 1, " ").replace(150, 1, " ")},
    BoxTextRow{"umlauts count as one character", std::string(30, 'x') + repeated("ü", 30) + "y",
               std::string(30, 'x') + repeated("ü", 30) + "\ny"},
    BoxTextRow{"line break ends a run", sixty + "\n" + sixty, sixty + "\n" + sixty}),
    RowName());

TEST(ErrorBoxLayout, AThousandDigitTokenIsWrappedWhole)
{
    const std::string message = "'" + std::string(1000, '9') + "' ist kein gültiger Integerwert.";
    const std::string shown = errorBoxText(message);
    EXPECT_EQ(withoutLineBreaks(shown), message);
    EXPECT_EQ(longestRun(shown), errorBoxLineLength);
}

TEST(ErrorBoxLayout, ALongerTextKeepsItsBeginningAndEnd)
{
    const std::string message = "'" + std::string(100000, '9') + "' ist kein gültiger Integerwert.";
    const std::string shown = withoutLineBreaks(errorBoxText(message));
    EXPECT_EQ(shown.substr(0, 10), "'999999999");
    EXPECT_TRUE(shown.ends_with("9' ist kein gültiger Integerwert.")) << shown;
    EXPECT_NE(shown.find("9\xE2\x80\xA6" "9"), std::string::npos);
    EXPECT_LE(longestRun(errorBoxText(message)), errorBoxLineLength);
    std::size_t characters = 0;
    for (const char byte : shown)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_EQ(characters, errorBoxLength);
}

} // namespace
