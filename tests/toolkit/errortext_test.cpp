// The error box's text rule; no Qt, so that the browser build runs it too.
#include <gtest/gtest.h>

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
