#include "toolkit/textbeginning.h"

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string_view textBeginning(std::string_view text)
{
    // Fewer bytes than the minimum are fewer characters too.
    if (text.size() <= shownTextMinimum)
        return text;
    // Characters, not bytes: the minimum is what a person sees.
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        if (!isContinuationByte(text[end]) && characters++ == shownTextMinimum)
            break;
    }
    for (; end < text.size(); ++end) {
        if (isBlank(text[end]))
            return text.substr(0, end);
    }
    return text;
}
