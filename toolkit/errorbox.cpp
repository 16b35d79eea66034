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

void showErrorBox(std::string_view message)
{
    backend().showErrorBox(applicationTitle(), withFullStop(message));
}
