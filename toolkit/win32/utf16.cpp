#include "toolkit/win32/utf16.h"

#include <climits>
#include <new>

#include <windows.h>

std::wstring toUtf16(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.size() > std::size_t(INT_MAX))
        throw std::bad_alloc();
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    if (size <= 0)
        throw std::bad_alloc();
    std::wstring wide(std::size_t(size), L'\0');
    if (MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size) != size)
        throw std::bad_alloc();
    return wide;
}

std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    if (text.size() > std::size_t(INT_MAX))
        throw std::bad_alloc();
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        throw std::bad_alloc();
    std::string narrow(std::size_t(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr, nullptr) != size)
        throw std::bad_alloc();
    return narrow;
}
