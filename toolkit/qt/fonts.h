#pragma once

#include <QFont>

#include "toolkit/peers.h"

// The font a window's description asks for, as it is shown here: family,
// and the pixel height of its characters (-11 for 8 points at 96 pixels per
// inch, given negative as the platform writes it).
//
// Where the named family is installed it is used as it is. The classic dialog
// font the windows were laid out with (toolkit/fonts.h) is not found on
// Linux: Liberation Sans stands in for it, narrowed to 96 % so that its
// letters take the widths of the original (measured on the labels, which
// size themselves to their text: "Anzahl" 32 px, "Eingabefeld" 56 px,
// "Alle möglichen Kombinationen" 141 px; the stand-in comes within a pixel).
QFont displayFont(const WindowFont& font);

// The family that replaces the classic dialog font, and its horizontal
// stretch in percent.
inline constexpr const char* classicDialogFontStandIn = "Liberation Sans";
inline constexpr int classicDialogFontStretch = 96;
