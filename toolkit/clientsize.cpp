#include "toolkit/clientsize.h"

#include <algorithm>

namespace {

// A reported frame up to the classic one comes off the outer size; more than
// that is the desktop's business, and the window grows by it.
int clientLength(int outer, int frame, int classic)
{
    return std::max(1, outer - std::clamp(frame, 0, classic));
}

} // namespace

Extent clientSizeFor(Extent describedOuter, Extent reportedFrame)
{
    if (reportedFrame == Extent{0, 0})
        reportedFrame = classicFrame;
    return {clientLength(describedOuter.width, reportedFrame.width, classicFrame.width),
            clientLength(describedOuter.height, reportedFrame.height, classicFrame.height)};
}
