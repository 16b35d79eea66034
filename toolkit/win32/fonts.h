#pragma once

#include <windows.h>

#include "toolkit/peers.h"

// The font of a window as its description names it: the family at the
// pixel height the model resolved (negative: the characters' height, as
// Windows writes it). The classic dialog font is the system's own, a bitmap
// font that Windows and Wine both carry, so the windows keep the widths they
// were laid out in. A bitmap font comes in a few sizes only: a window scaled
// to another DPI than 96 (scaled true) asks for an outline
// font, which takes any height: the system's dialog font.
HFONT createWindowFont(const WindowFont& font, bool scaled = false);
