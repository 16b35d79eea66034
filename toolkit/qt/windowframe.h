#pragma once

#include <QSize>

#include "toolkit/clientsize.h"

class QWidget;

// The outer size of a top-level window. A description gives a window's outer
// size, frame included, but Qt sizes the client area: once the desktop has
// framed the window, the frame's size is taken off, up to the classic frame
// that the description was laid out in (clientsize.h). All of the window
// frame logic stands here, in this one class.
class WindowFrame {
public:
    explicit WindowFrame(QWidget* window) : window_(window) {}

    // Takes a new outer place and size, as the description gives them. On
    // Wayland the compositor places the window: only the size is taken.
    void setOuterBounds(int left, int top, int width, int height);
    // Fits the client area to the outer size: first to the classic frame,
    // as the size is set, and again once the desktop's frame is known; the
    // window calls it when it is shown, activated or moved.
    void fitOuterSize();

private:
    QWidget* window_;
    Extent outer_;
    // The frame allowed for; invalid before the first, null while the desktop
    // has not framed the window.
    QSize appliedFrame_{-1, -1};
};
