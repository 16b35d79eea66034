/*
 * Splits text into tokens and converts between tokens and 32-bit integers. The splitter leaves
 * each token as a view, into the text itself or, for a quoted one, into its own buffer. readInt32
 * relies on tryReadInt32, which picks the hexadecimal or decimal reader by prefix, and throws
 * where that returns false. Both readers assign their result only on success.
 */
#include "superposition/textrules.h"

#include "core/errors.h"

namespace {

bool isSeparator(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool readHex(std::string_view digits, std::int32_t& value)
{
    if (digits.empty())
        return false;
    std::uint32_t result = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return false;
        // Leading zeros are free: 0000000001 reads as 1, while 100000000 fails before the shift
        // could lose its top digit.
        if (significant > 0 || d != 0)
            ++significant;
        if (significant > 8)
            return false;
        result = (result << 4) | static_cast<std::uint32_t>(d);
    }
    // The 32 bits are taken as they stand, so FFFFFFFF gives -1.
    value = static_cast<std::int32_t>(result);
    return true;
}

bool readDecimal(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps magnitude far below 64 bits, however long the token is.
        if (magnitude > limit)
            return false;
    }
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
    value = static_cast<std::int32_t>(bits);
    return true;
}

} // namespace

bool TokenSplitter::next()
{
    const std::size_t n = text_.size();
    while (pos_ < n && isSeparator(text_[pos_]))
        ++pos_;
    if (pos_ >= n)
        return false;

    if (text_[pos_] != '"') {
        const std::size_t start = pos_;
        while (pos_ < n && !isSeparator(text_[pos_]))
            ++pos_;
        token_ = text_.substr(start, pos_ - start);
        return true;
    }

    // A quoted token ends at the first quote that is not doubled, or with the
    // text; separators inside belong to it.
    quoted_.clear();
    ++pos_;
    while (pos_ < n) {
        const char c = text_[pos_];
        if (c == '"') {
            if (pos_ + 1 < n && text_[pos_ + 1] == '"') {
                quoted_ += '"';
                pos_ += 2;
                continue;
            }
            // No separator is needed after the closing quote: "a"b gives the tokens a and b.
            ++pos_;
            break;
        }
        quoted_ += c;
        ++pos_;
    }
    token_ = quoted_;
    return true;
}

bool tryReadInt32(std::string_view token, std::int32_t& value)
{
    // A quoted token can start with blanks; a trailing blank still makes the reading fail.
    while (!token.empty() && token[0] == ' ')
        token.remove_prefix(1);
    if (token.empty())
        return false;
    if (token[0] == '$' || token[0] == 'x' || token[0] == 'X')
        return readHex(token.substr(1), value);
    if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X'))
        return readHex(token.substr(2), value);
    // A sign is understood only here, so -$10 is refused.
    return readDecimal(token, value);
}

std::string notAnIntegerMessage(std::string_view token)
{
    return "'" + std::string(token) + "' ist kein gültiger Integerwert";
}

std::int32_t readInt32(std::string_view token)
{
    std::int32_t value = 0;
    if (!tryReadInt32(token, value))
        throw ConvertError(notAnIntegerMessage(token));
    return value;
}

char* writeInt32(char* out, std::int32_t value)
{
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        // Negated as unsigned, because 2147483648 does not fit the signed type.
        magnitude = 0u - magnitude;
    }
    char digits[10];
    int n = 0;
    // The body runs at least once, so that 0 yields a digit.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

std::string writeInt32(std::int32_t value)
{
    // A sign and ten digits; the returned end bounds the string, so no terminator is needed.
    char buffer[11];
    return std::string(buffer, writeInt32(buffer, value));
}
