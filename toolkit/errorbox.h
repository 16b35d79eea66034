#pragma once

#include <string>
#include <string_view>

// The message as the error box shows it: a full stop is appended when the
// message is not empty and its last character has a code above that of "."
// (letters, digits, "?" and ":" get one; ".", " ", ",", "-" and ")" do not).
std::string withFullStop(std::string_view message);

// Shows the error box through the backend: the application title as caption,
// the message with its full stop, the stop icon and one OK button, modal.
// On the desktop it blocks until the user confirms, and the window that was
// active before is active again afterwards; a browser shows it and returns.
void showErrorBox(std::string_view message);
