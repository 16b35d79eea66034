// The client size that a window's described outer size leaves inside the
// frames that desktops report, as measured on them.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/namedrows.h"
#include "toolkit/clientsize.h"

void PrintTo(const Extent& extent, std::ostream* out)
{
    *out << extent.width << "x" << extent.height;
}

namespace {

constexpr Extent pemrick{489, 226};
constexpr Extent tarvolo{656, 365};

struct FrameCase : NamedRow {
    Extent outer;
    Extent reportedFrame; // left and right together, top and bottom together
    Extent client;
};

class ClientSize : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ClientSize, TheClassicFrameComesOffAtMostAndTheWindowGrowsBeyondIt)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(clientSizeFor(c.outer, c.reportedFrame), c.client);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ClientSize, ::testing::Values(
    // Nothing reported: not framed yet, no window manager, or a frame drawn
    // by a compositor that does not tell. The classic frame is allowed for.
    FrameCase{"nothing reported", pemrick, {0, 0}, {481, 199}},
    // Frames no thicker than the classic one: exactly the outer size.
    FrameCase{"Qt's offscreen platform", pemrick, {4, 4}, {485, 222}},
    FrameCase{"openbox", pemrick, {2, 25}, {487, 201}},
    FrameCase{"a title bar without side borders", pemrick, {0, 20}, {489, 206}},
    FrameCase{"the classic frame itself", pemrick, {8, 27}, {481, 199}},
    FrameCase{"the classic frame around the dice", tarvolo, {8, 27}, {648, 338}},
    // Thicker in one dimension: that one grows, the other fits exactly.
    FrameCase{"Qt's default title bar on Wayland", pemrick, {6, 33}, {483, 199}},
    FrameCase{"wide borders under a low title bar", tarvolo, {12, 24}, {648, 341}},
    // Shadows counted as frame.
    FrameCase{"Qt's GNOME-style title bar with its shadow", pemrick, {22, 60}, {481, 199}},
    FrameCase{"weston's window manager with its shadow", pemrick, {76, 97}, {481, 199}},
    FrameCase{"weston's window manager around the dice", tarvolo, {76, 97}, {648, 338}},
    // Nonsense from a platform takes nothing away; a client is never empty.
    FrameCase{"a negative frame", pemrick, {-4, -30}, {489, 226}},
    FrameCase{"an outer size smaller than the frame", {5, 20}, {8, 27}, {1, 1}}),
    RowName());

} // namespace
