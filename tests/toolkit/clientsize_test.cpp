// The client size that a window's described outer size leaves inside the
// frames that desktops report, as measured on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/clientsize.h"

namespace {

struct Case {
    std::string desktop;
    WindowExtent outer;
    WindowExtent reportedFrame;
    WindowExtent client;
};

TEST(ClientSize, TheClassicFrameComesOffAtMostAndTheWindowGrowsBeyondIt)
{
    const WindowExtent pemrick{489, 226};
    const WindowExtent tarvolo{656, 365};
    const std::vector<Case> cases = {
        // Nothing framed (yet): the whole outer size is the client's.
        {"no frame", pemrick, {0, 0}, {489, 226}},
        // Frames no thicker than the classic one: exactly the outer size.
        {"thin borders and a title bar", pemrick, {2, 21}, {487, 205}},
        {"the classic frame itself", pemrick, {8, 27}, {481, 199}},
        {"the classic frame itself", tarvolo, {8, 27}, {648, 338}},
        // Thicker in one dimension: that one grows, the other fits exactly.
        {"a taller title bar", pemrick, {6, 33}, {483, 199}},
        {"wider borders", tarvolo, {12, 24}, {648, 341}},
        // Shadows counted as frame, both dimensions.
        {"a title bar with a 10 px shadow", pemrick, {22, 60}, {481, 199}},
        {"a window manager's frame with its shadow", pemrick, {76, 97}, {481, 199}},
        {"a window manager's frame with its shadow", tarvolo, {76, 97}, {648, 338}},
        // Nonsense from a platform takes nothing away; a client is never empty.
        {"a negative frame", pemrick, {-4, -30}, {489, 226}},
        {"an outer size smaller than the frame", {5, 20}, {8, 27}, {1, 1}},
    };
    for (const Case& c : cases) {
        const WindowExtent client = clientSizeFor(c.outer, c.reportedFrame);
        EXPECT_TRUE(client == c.client)
            << c.desktop << ": " << c.outer.width << "x" << c.outer.height << " in a frame of "
            << c.reportedFrame.width << "x" << c.reportedFrame.height << " gives "
            << client.width << "x" << client.height << ", expected " << c.client.width << "x"
            << c.client.height;
    }
}

} // namespace
