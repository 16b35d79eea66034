#pragma once

// The font the windows were laid out with, and the one a window uses unless
// its description names another: the classic dialog font. A backend draws it
// where the platform has it, and a stand-in of the same widths elsewhere.
inline constexpr const char* classicDialogFont = "MS Sans Serif";
// Its height in pixels, negative as the platform writes a character height.
inline constexpr int classicDialogFontHeight = -11;
