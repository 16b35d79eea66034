// Checks the two text rules against a second, deliberately plain reading of
// them written here from their description: splitting a text into tokens, and
// reading a token as a 32-bit integer. Both readings must agree on every
// input; where the integer reader refuses a token, readInt32 must fail with
// the conversion error that names the whole token.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "superposition/textrules.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/superposition/splittokens.h"

namespace {

bool separates(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// The splitting rules as a machine with one state per kind of place in the
// text, fed one character at a time.
std::vector<std::string> plainSplit(std::string_view text)
{
    enum class At { Between, Plain, Quoted, QuoteInQuoted };
    std::vector<std::string> tokens;
    std::string token;
    At at = At::Between;
    auto startToken = [&](char c) {
        token.clear();
        if (separates(c)) {
            at = At::Between;
        } else if (c == '"') {
            at = At::Quoted;
        } else {
            token += c;
            at = At::Plain;
        }
    };
    for (char c : text) {
        switch (at) {
        case At::Between:
            startToken(c);
            break;
        case At::Plain:
            if (separates(c)) {
                tokens.push_back(token);
                at = At::Between;
            } else {
                token += c;
            }
            break;
        case At::Quoted:
            if (c == '"')
                at = At::QuoteInQuoted;
            else
                token += c;
            break;
        case At::QuoteInQuoted:
            if (c == '"') {
                token += '"';
                at = At::Quoted;
            } else {
                tokens.push_back(token);
                startToken(c);
            }
            break;
        }
    }
    if (at != At::Between)
        tokens.push_back(token);
    return tokens;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string withoutLeadingZeros(std::string digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// The integer rules read word by word: the range is checked by comparing
// digit strings, never by arithmetic that could overflow.
std::optional<std::int32_t> plainReadInt(std::string token)
{
    const std::size_t firstNonBlank = token.find_first_not_of(' ');
    token.erase(0, firstNonBlank == std::string::npos ? token.size() : firstNonBlank);
    for (const std::string prefix : {"$", "x", "X", "0x", "0X"}) {
        if (token.rfind(prefix, 0) != 0)
            continue;
        const std::string digits = token.substr(prefix.size());
        if (digits.empty())
            return std::nullopt;
        for (char c : digits)
            if (!isHexDigit(c))
                return std::nullopt;
        const std::string significant = withoutLeadingZeros(digits);
        if (significant.size() > 8)
            return std::nullopt;
        std::uint64_t bits = 0;
        for (char c : significant)
            bits = bits * 16 + static_cast<std::uint64_t>(isDecimalDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.erase(0, 1);
    }
    if (token.empty())
        return std::nullopt;
    for (char c : token)
        if (!isDecimalDigit(c))
            return std::nullopt;
    std::string significant = withoutLeadingZeros(token);
    if (significant.size() > 10)
        return std::nullopt;
    significant.insert(0, 10 - significant.size(), '0');
    if (significant > std::string(negative ? "2147483648" : "2147483647"))
        return std::nullopt;
    const std::int64_t magnitude = std::stoll(significant);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void checkIntegerReading(const std::string& token)
{
    const std::optional<std::int32_t> expected = plainReadInt(token);
    std::int32_t value = 0;
    const bool valid = tryReadInt32(token, value);
    FUZZ_CHECK(valid == expected.has_value(), "token " + shown(token));
    if (valid) {
        FUZZ_CHECK(value == *expected, "token " + shown(token) + " read as " + std::to_string(value));
        FUZZ_CHECK(readInt32(token) == value, "token " + shown(token));
        FUZZ_CHECK(writeInt32(value) == std::to_string(value), "value " + std::to_string(value));
        return;
    }
    checkStopsAt([&] { readInt32(token); }, token, "readInt32");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string> expected = plainSplit(text);
    FUZZ_CHECK(splitTokens(text) == expected, "text " + shown(text));
    TokenSplitter splitter(text);
    for (const std::string& token : expected) {
        FUZZ_CHECK(splitter.next(), "text " + shown(text));
        FUZZ_CHECK(splitter.token() == token, "text " + shown(text));
    }
    FUZZ_CHECK(!splitter.next(), "text " + shown(text));

    // The whole text as one token, as an edit field is read, then each token.
    checkIntegerReading(text);
    for (const std::string& token : expected)
        checkIntegerReading(token);
    return 0;
}
