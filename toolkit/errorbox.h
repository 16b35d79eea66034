#pragma once

#include <string>
#include <string_view>

// The message as the error box shows it: a full stop is appended when the
// message is not empty and its last character has a code above that of "."
// (letters, digits, "?" and ":" get one; ".", " ", ",", "-" and ")" do not).
std::string withFullStop(std::string_view message);

// Shows the modal error box: the application title as caption, the message
// with its full stop, the stop icon and one OK button. Blocks until the user
// confirms; the window that was active before is active again afterwards.
void showErrorBox(std::string_view message);
