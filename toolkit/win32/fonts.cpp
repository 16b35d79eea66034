/*
 * Creates a GDI font of normal weight from a family and height; the caller owns it and must delete
 * it.
 */
#include "toolkit/win32/fonts.h"

#include <string>

#include "toolkit/win32/utf16.h"

HFONT createWindowFont(const WindowFont& font)
{
    const std::wstring family = toUtf16(font.family);
    return CreateFontW(font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
}
