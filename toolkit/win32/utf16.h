#pragma once

#include <string>
#include <string_view>

// The model speaks UTF-8, Win32's wide functions UTF-16: every text crosses
// here, once in each direction. Bytes that are no UTF-8 become U+FFFD, as
// Windows' own conversion makes them.
std::wstring toUtf16(std::string_view text);
std::string toUtf8(std::wstring_view text);
