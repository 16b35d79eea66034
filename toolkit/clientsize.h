#pragma once

#include "toolkit/extent.h"

// How large a window's client area is made, given the outer size that its
// description names and the frame that the desktop reports around it.
//
// The descriptions were laid out inside a classic frame: thin sizing borders
// and a title bar. Today's desktops draw other frames, and some report more
// than they draw (a shadow counted as frame, a title bar taller than the
// classic one). The client area therefore never gets less than the classic
// frame leaves of the outer size: where the reported frame is no thicker than
// the classic one the window has exactly the described outer size, and where
// it is thicker the window grows by the difference.

// The frame that the descriptions assume: sizing borders on each side and a
// title bar, in pixels. A backend that draws the frame itself (the browser's
// page) draws these.
inline constexpr int classicBorder = 4;
inline constexpr int classicTitleBar = 19;
// The whole classic frame: left and right borders together, top and bottom
// borders and the title bar together.
inline constexpr Extent classicFrame{2 * classicBorder, 2 * classicBorder + classicTitleBar};

// The client size for a window of the described outer size in a frame that
// the desktop reports as reportedFrame (width: left and right together;
// height: top and bottom together). Each dimension stands alone: a frame may
// be thin at the sides and tall at the top. Where nothing is reported (not
// framed yet, no window manager, or a frame that the desktop draws without
// telling), the classic frame is allowed for.
Extent clientSizeFor(Extent describedOuter, Extent reportedFrame);
