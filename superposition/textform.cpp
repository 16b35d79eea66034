#include "superposition/textform.h"

#include <bit>
#include <cstring>

#include "superposition/largepages.h"

namespace {

std::uint32_t magnitude(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0u - bits : bits;
}

constexpr std::uint32_t powersOfTen[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};

unsigned digitCount(std::uint32_t m)
{
    // 1233 / 4096 is just above log10(2): the bit width gives the digit count
    // or one more, and one comparison settles which.
    // (0 counts as 1, which has the same number of digits.)
    m |= 1u;
    const unsigned guess = (static_cast<unsigned>(std::bit_width(m)) * 1233u) >> 12;
    return guess + 1 - (m < powersOfTen[guess]);
}

std::size_t writtenLength(std::int32_t value)
{
    return digitCount(magnitude(value)) + (value < 0);
}

// "00" to "99", so that each division yields two digits.
constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void putPair(char* at, std::uint32_t twoDigits)
{
    std::memcpy(at, digitPairs + 2 * twoDigits, 2);
}

// Writes the value so that it ends just before `end`, and returns its start.
// Four digits per step, split in two pairs, keep the chain of divisions short.
[[gnu::always_inline]] inline char* writeBackwards(char* end, std::int32_t value)
{
    std::uint32_t m = magnitude(value);
    while (m >= 10000) {
        const std::uint32_t four = m % 10000;
        m /= 10000;
        end -= 4;
        putPair(end, four / 100);
        putPair(end + 2, four % 100);
    }
    if (m >= 100) {
        end -= 2;
        putPair(end, m % 100);
        m /= 100;
    }
    if (m >= 10) {
        end -= 2;
        putPair(end, m);
    } else {
        *--end = static_cast<char>('0' + m);
    }
    if (value < 0)
        *--end = '-';
    return end;
}

} // namespace

std::string writeValues(const std::int32_t* values, std::size_t n)
{
    if (n == 0)
        return {};
    // Measures the text first, so it is written into one string of the right
    // size instead of growing piece by piece.
    std::size_t length = n - 1;
    for (std::size_t i = 0; i < n; ++i)
        length += writtenLength(values[i]);
    std::string text;
    text.reserve(length);
    adviseLargePages(text.data(), length);
    text.resize(length, ' ');
    // Written from the last entry to the first, each number from its last
    // digit, so that no digits need turning round.
    char* end = text.data() + length;
    for (std::size_t i = n - 1; i > 0; --i)
        end = writeBackwards(end, values[i]) - 1; // steps over the blank
    writeBackwards(end, values[0]);
    return text;
}
