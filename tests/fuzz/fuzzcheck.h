#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "tests/superposition/support.h"

// The fuzz targets report a broken rule by aborting: libFuzzer then keeps the
// input as a crash, and the corpus replay in the test suite fails.
[[noreturn]] inline void fuzzFailure(const char* file, int line, const char* rule,
                                     const std::string& detail)
{
    std::fprintf(stderr, "%s:%d: rule broken: %s\n%s\n", file, line, rule, detail.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                   \
    do {                                                                                \
        if (!(condition))                                                               \
            fuzzFailure(__FILE__, __LINE__, #condition, (detail));                      \
    } while (false)

// Shows a text with its unprintable bytes escaped, for the failure message.
inline std::string shown(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "[";
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code < 127 && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += hex[code >> 4];
            out += hex[code & 15];
        }
    }
    return out + "]";
}

// The conversion error's message for a token, as what() shows it: what()
// hands the message out as a C string, so a token holding a byte 0 reads as
// cut off there.
inline std::string notAnIntegerAsShown(const std::string& token)
{
    const std::string message = notAnInteger(token);
    return message.substr(0, message.find('\0'));
}

// Runs an operation that reads a text and checks how it ended: with the
// conversion error for the expected bad token, or without an error when
// there is none. Any other exception escapes and fails the run.
template <typename Operation>
void checkStopsAt(Operation operation, const std::optional<std::string>& badToken,
                  const std::string& what)
{
    try {
        operation();
        FUZZ_CHECK(!badToken, what + ": no error for token " + shown(badToken.value_or("")));
    } catch (const ConvertError& e) {
        FUZZ_CHECK(badToken && e.what() == notAnIntegerAsShown(*badToken),
                   what + ": error " + shown(e.what()));
    }
}
