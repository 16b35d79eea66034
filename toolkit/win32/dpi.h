#pragma once

#include <windows.h>

#include "toolkit/peers.h"

// The descriptions place and size everything in pixels of a 96-dpi screen.
// The programs declare themselves aware of each screen's DPI (their
// manifest): each window is laid out in the pixels of the screen it is on,
// at start and whenever it moves to a screen of another DPI
// (WM_DPICHANGED), so that it has the same size to the eye everywhere.

inline constexpr UINT describedDpi = 96;

// The DPI of the screen the window is on; where the system cannot tell one
// window's (before Windows 10), the screen's.
UINT windowDpi(HWND hwnd);

// Described pixels at a DPI, rounded to the nearest pixel (halves away from
// zero).
int scaled(int pixels, UINT dpi);

// Described bounds at a DPI: the edges are scaled, so that controls side by
// side stay side by side without a gap.
Bounds scaled(const Bounds& bounds, UINT dpi);

// The frame a top-level window of these styles has at a DPI: width, both
// sides together; height, title bar and both edges together.
SIZE windowFrame(DWORD style, DWORD exStyle, UINT dpi);
