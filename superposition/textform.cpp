#include "superposition/textform.h"

#include "superposition/textrules.h"

namespace {

std::size_t decimalLength(std::int32_t value)
{
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    std::size_t length = 1;
    if (value < 0) {
        magnitude = 0u - magnitude;
        ++length;
    }
    while (magnitude >= 10) {
        magnitude /= 10;
        ++length;
    }
    return length;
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
        length += decimalLength(values[i]);
    std::string text(length, ' ');
    char* out = text.data();
    out = writeInt32(out, values[0]);
    for (std::size_t i = 1; i < n; ++i) {
        *out++ = ' ';
        out = writeInt32(out, values[i]);
    }
    return text;
}
