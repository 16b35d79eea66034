#pragma once

// A width and a height in pixels: a window's or a control's size, a frame's
// thickness, the room a caption takes.
struct Extent {
    int width = 0;
    int height = 0;

    friend bool operator==(const Extent& a, const Extent& b)
    {
        return a.width == b.width && a.height == b.height;
    }
};
