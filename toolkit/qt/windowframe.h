#pragma once

#include <QSize>

class QWidget;

// The outer size of a top-level window. A description gives a window's outer
// size, frame included, but Qt sizes the client area: once the window manager
// has framed the window, the frame's size is taken off. All of the window
// frame logic stands here, in this one class.
class WindowFrame {
public:
    explicit WindowFrame(QWidget* window) : window_(window) {}

    // Takes a new outer place and size, as the description gives them.
    void setOuterBounds(int left, int top, int width, int height);
    // Fits the client area to the outer size once the frame is known; the
    // window calls it when it is shown, activated or moved.
    void fitOuterSize();

private:
    QWidget* window_;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
    // The frame allowed for; invalid before the first, null while the window
    // manager has not framed the window.
    QSize appliedFrame_{-1, -1};
};
