#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The message as the error box shows it: a full stop is appended when the
// message is not empty and its last character has a code above that of "."
// (letters, digits, "?" and ":" get one; ".", " ", ",", "-" and ")" do not).
std::string withFullStop(std::string_view message);

// How much of a message the error box shows, in characters (code points): no
// line longer than errorBoxLineLength, which a box shows on any screen, and
// no more than errorBoxLength in all, which stays within the screen's height.
inline constexpr std::size_t errorBoxLineLength = 60;
inline constexpr std::size_t errorBoxLength = 1200;

// The text the box shows of a message, on every platform alike: a run of
// more than errorBoxLineLength characters without a blank or line break (a
// long token the message names) is broken into lines of that length; a text
// longer than errorBoxLength keeps its beginning and its end with "…" between
// them. Shorter messages, and those whose words the box wraps itself, stand
// as they are.
std::string errorBoxText(std::string_view message);

// Shows the error box through the backend: the application title as caption,
// the message with its full stop (as errorBoxText shows it), the stop icon
// and one OK button, modal.
// On the desktop it blocks until the user confirms, and the window that was
// active before is active again afterwards; a browser shows it and returns.
void showErrorBox(std::string_view message);
