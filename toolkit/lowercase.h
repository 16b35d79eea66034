#pragma once

#include <string>
#include <string_view>

// UTF-8 text in lower case without the platform's help: the Latin, Greek and
// Cyrillic alphabets; every other character stays as it is. A byte that
// starts no valid character reads as U+FFFD, as the platform's text classes
// read it.
std::string portableLowerCase(std::string_view text);

// Removes the first character from the text and answers it, re-encoded
// (U+FFFD for a byte that starts no valid character).
std::string takeFirstCharacter(std::string_view& text);
