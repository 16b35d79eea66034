#pragma once

#include <string>
#include <string_view>

// The model speaks UTF-8, Win32's wide functions UTF-16: every text crosses
// here, once in each direction. Bytes that are no UTF-8 become U+FFFD, as
// Windows' own conversion makes them. A text the system cannot convert (one
// longer than it counts, or no memory for the result) throws
// std::bad_alloc.
std::wstring toUtf16(std::string_view text);
std::string toUtf8(std::wstring_view text);
