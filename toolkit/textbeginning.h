#pragma once

#include <cstddef>
#include <string_view>

// How much of a long text a field shows where its platform lays out the
// whole text on every change (the page's input element, Win32's EDIT): far
// more than a window can show at once, and far less than a set of millions
// of values writes.
inline constexpr std::size_t shownTextMinimum = 4096;

// The beginning of a text that such a field shows: the whole text when it
// has at most shownTextMinimum characters, else the text up to the first
// blank after that many characters, so that it ends with a whole token and
// never inside a number. A text with no blank after them is shown whole.
std::string_view textBeginning(std::string_view text);
