/*
 * Converts text in two passes: the first call measures, the second fills a string of that size.
 */
#include "toolkit/win32/utf16.h"

#include <windows.h>

std::wstring toUtf16(std::string_view text)
{
    // The system call rejects a length of 0.
    if (text.empty())
        return {};
    // With the length given, no terminator is counted: "é", two bytes, yields size 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}
