#include "toolkit/errorbox.h"

#include "toolkit/applicationtitle.h"
#include "toolkit/backend.h"

std::string withFullStop(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes: every byte of a multi-byte UTF-8 character
    // is above ".", just as the character itself is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

namespace {

bool continuesCharacter(char byte) noexcept
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte offset after the first count characters of text (its end when it
// has fewer).
std::size_t afterCharacters(std::string_view text, std::size_t count) noexcept
{
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (!continuesCharacter(text[at]) && seen++ == count)
            break;
    }
    return at;
}

std::size_t characterCount(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (const char byte : text)
        count += continuesCharacter(byte) ? 0 : 1;
    return count;
}

} // namespace

std::string errorBoxText(std::string_view message)
{
    std::string shortened;
    const std::size_t length = characterCount(message);
    if (length > errorBoxLength) {
        // The beginning names what went wrong; the end keeps the message's
        // last words (what kind of error it is).
        const std::size_t tail = errorBoxLength / 4;
        shortened = std::string(message.substr(0, afterCharacters(message, errorBoxLength - tail - 1)));
        shortened += "\xE2\x80\xA6"; // …
        shortened += message.substr(afterCharacters(message, length - tail));
        message = shortened;
    }
    std::string text;
    text.reserve(message.size() + message.size() / errorBoxLineLength);
    std::size_t run = 0;
    for (const char byte : message) {
        if (byte == ' ' || byte == '\n') {
            run = 0;
        } else if (!continuesCharacter(byte) && run++ == errorBoxLineLength) {
            text += '\n';
            run = 1;
        }
        text += byte;
    }
    return text;
}

void showErrorBox(std::string_view message)
{
    backend().showErrorBox(applicationTitle(), errorBoxText(withFullStop(message)));
}
