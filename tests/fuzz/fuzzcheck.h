#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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

// what() hands a message out as a C string, so a message whose token holds a
// byte 0 reads as cut off there.
inline std::string asWhatShowsIt(const std::string& message)
{
    return message.substr(0, message.find('\0'));
}
