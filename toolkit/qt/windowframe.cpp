#include "toolkit/qt/windowframe.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

// A Wayland client cannot place its window; the compositor does.
bool placesItsOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void WindowFrame::setOuterBounds(int left, int top, int width, int height)
{
    outer_ = {width, height};
    appliedFrame_ = QSize(-1, -1);
    if (placesItsOwnWindows())
        window_->move(left, top);
    // Fitted at once, before the window is shown: a window resized as it is
    // shown comes out placed by its client area, not by its frame.
    fitOuterSize();
}

void WindowFrame::fitOuterSize()
{
    // The frame's size is known only once the desktop has framed the window;
    // until then the classic frame is allowed for. Once a frame has been
    // allowed for, the size is the user's and the window manager's:
    // maximising, restoring, moving and minimising change frames, and none of
    // them may bring the described size back.
    const bool framed = appliedFrame_.isValid() && !appliedFrame_.isNull();
    if (outer_.width <= 0 || framed || window_->windowState() != Qt::WindowNoState)
        return;
    const QSize frame = window_->frameGeometry().size() - window_->size();
    if (frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    const Extent client = clientSizeFor(outer_, {frame.width(), frame.height()});
    window_->resize(client.width, client.height);
}
