/*
 * Lowers UTF-8 text without library tables: each character is decoded to a code point, mapped by
 * ranges and encoded again. The decoder moves the position on by at least one byte per call, so a
 * loop over the text ends on malformed input too.
 */
#include "toolkit/lowercase.h"

namespace {

constexpr char32_t replacement = 0xFFFD;

// The next character of UTF-8 text; a byte that starts no valid character
// reads as U+FFFD, as the platform's text classes read it.
char32_t nextCharacter(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    // The leading bits tell the length; 0 marks a byte that cannot start a character, such as a
    // continuation byte.
    int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + std::size_t(length) > text.size()) {
        ++pos;
        return replacement;
    }
    // Keeps the payload bits of the first byte: for length 2 the mask 0x7F >> 2 is 0x1F.
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // Only the first byte is skipped, so the byte that broke the sequence is read again on its
        // own: E2 41 42 gives U+FFFD, then "A" and "B".
        if ((byte(pos + std::size_t(i)) & 0xC0) != 0x80) {
            ++pos;
            return replacement;
        }
        c = (c << 6) | (byte(pos + std::size_t(i)) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    pos += std::size_t(length);
    // Refuses overlong forms, surrogates and values past the Unicode range. C0 80 decodes to 0,
    // below the 0x80 that two bytes must reach, and the whole sequence becomes one U+FFFD.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return replacement;
    return c;
}

// Writes one to four bytes by the size of the code point: 0xE9 becomes C3 A9.
void append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The lower-case form of a character of the Latin, Greek and Cyrillic
// alphabets; every other character stays as it is.
char32_t lowerCase(char32_t c)
{
    // 0xD7 is the multiplication sign and 0x3A2 is unassigned, so neither has a small form.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x178)
        return 0xFF;
    // Here capitals are even and the small letter follows: 0x100 becomes 0x101. 0x130 is left out
    // because 0x131 is not its small form.
    const bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177) ||
                           (c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) ||
                           (c >= 0x4D0 && c <= 0x52F);
    if (evenUpper && c % 2 == 0)
        return c + 1;
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E) ||
                          (c >= 0x4C1 && c <= 0x4CE);
    if (oddUpper && c % 2 == 1)
        return c + 1;
    return c;
}

} // namespace

std::string takeFirstCharacter(std::string_view& text)
{
    // The text must not be empty, since the decoder reads its first byte unchecked.
    std::size_t size = 0;
    std::string first;
    append(first, nextCharacter(text, size));
    text.remove_prefix(size);
    return first;
}

std::string portableLowerCase(std::string_view text)
{
    std::string lower;
    std::size_t pos = 0;
    while (pos < text.size())
        append(lower, lowerCase(nextCharacter(text, pos)));
    return lower;
}
