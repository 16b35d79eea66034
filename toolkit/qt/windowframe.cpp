#include "toolkit/qt/windowframe.h"

#include <algorithm>

#include <QWidget>

void WindowFrame::setOuterBounds(int left, int top, int width, int height)
{
    outerWidth_ = width;
    outerHeight_ = height;
    appliedFrame_ = QSize(-1, -1);
    window_->move(left, top);
    fitOuterSize();
}

void WindowFrame::fitOuterSize()
{
    // The frame's size is known only once the window manager has framed the
    // window; until then the whole outer size goes to the client area. Once a
    // frame has been allowed for, the size is the user's and the window
    // manager's: maximising, restoring, moving and minimising change frames,
    // and none of them may bring the described size back.
    const bool framed = appliedFrame_.isValid() && !appliedFrame_.isNull();
    if (outerWidth_ <= 0 || framed || window_->windowState() != Qt::WindowNoState)
        return;
    const QSize frame = window_->frameGeometry().size() - window_->size();
    if (frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    window_->resize(std::max(1, outerWidth_ - frame.width()),
                    std::max(1, outerHeight_ - frame.height()));
}
