#include "toolkit/win32/fonts.h"

#include <string>

#include "toolkit/win32/utf16.h"

HFONT createWindowFont(const WindowFont& font, bool scaled)
{
    // The classic dialog font scaled: the system's dialog font, which is its
    // outline twin on Windows (Microsoft Sans Serif) and Tahoma under Wine.
    const std::wstring family = scaled && font.classic ? L"MS Shell Dlg" : toUtf16(font.family);
    return CreateFontW(font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       scaled ? OUT_TT_ONLY_PRECIS : OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
}
