#include "toolkit/decimalseparator.h"

#include <cstddef>

namespace {

std::string& current()
{
    static std::string separator = ".";
    return separator;
}

// The length of the UTF-8 sequence that a lead byte starts; 0 for a byte
// that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF5 ? 4 : 0;
}

// Whether a UTF-8 text is one whole character.
bool isOneCharacter(const std::string& text)
{
    if (text.empty() || sequenceLength(static_cast<unsigned char>(text[0])) != text.size())
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return false;
    }
    return true;
}

} // namespace

std::string decimalSeparator()
{
    return current();
}

void setDecimalSeparator(const std::string& symbol)
{
    current() = isOneCharacter(symbol) ? symbol : ".";
}
