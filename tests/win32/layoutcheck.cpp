#include "tests/win32/layoutcheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <variant>

#include "toolkit/description.h"

namespace {

int settingOf(const Declaration& declaration, const std::string& property)
{
    for (const Setting& setting : declaration.settings)
        if (setting.property == property)
            return int(std::get<std::int64_t>(setting.value));
    return 0;
}

bool hasBounds(const Declaration& declaration)
{
    for (const Setting& setting : declaration.settings)
        if (setting.property == "width")
            return true;
    return false;
}

// The first and last row and column with ink, inside a margin of the given
// width; an empty span when there is none.
struct InkSpan {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;

    bool empty() const noexcept { return right < left; }
};

InkSpan inkSpan(const std::vector<std::vector<bool>>& ink, int margin)
{
    InkSpan span{1 << 30, -1, 1 << 30, -1};
    const int height = int(ink.size());
    for (int y = margin; y < height - margin; ++y) {
        const int width = int(ink[std::size_t(y)].size());
        for (int x = margin; x < width - margin; ++x)
            if (ink[std::size_t(y)][std::size_t(x)]) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
                span.top = std::min(span.top, y);
                span.bottom = std::max(span.bottom, y);
            }
    }
    return span;
}

} // namespace

void expectLaidOutAtScreenDpi(const ProgramWindow& window, const std::string& descriptionPath, SIZE describedClient,
                              const std::string& sizeLabel)
{
    const int dpi = screenDpi();
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    // The stage's runs on other screens name the DPI they set.
    if (const char* asked = std::getenv("TP_WINE_DPI"); asked && *asked) {
        EXPECT_EQ(dpi, std::atoi(asked));
    }
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    EXPECT_EQ(window.clientSize().cx, scaled(describedClient.cx));
    EXPECT_EQ(window.clientSize().cy, scaled(describedClient.cy));

    std::ifstream file(descriptionPath);
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<Declaration> declarations = parseDescription(text.str());
    ASSERT_GT(declarations.size(), 1u) << descriptionPath;
    int checked = 0;
    for (std::size_t i = 1; i < declarations.size(); ++i) {
        const Declaration& d = declarations[i];
        if (!hasBounds(d))
            continue;
        SCOPED_TRACE(d.name);
        ++checked;
        const int left = settingOf(d, "left");
        const int top = settingOf(d, "top");
        const RECT expected{scaled(left), scaled(top), scaled(left + settingOf(d, "width")),
                            scaled(top + settingOf(d, "height"))};
        const RECT actual = window.bounds(d.name);
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        if (d.kind == "TLabel") {
            EXPECT_GE(actual.right, expected.right);
            EXPECT_GE(actual.bottom, expected.bottom);
        } else {
            EXPECT_EQ(actual.right, expected.right);
            EXPECT_EQ(actual.bottom, expected.bottom);
        }
        const SIZE parent = d.parent.empty() ? window.clientSize() : window.clientSizeOf(d.parent);
        EXPECT_LE(actual.right, parent.cx);
        EXPECT_LE(actual.bottom, parent.cy);

        // A caption is drawn whole: ink inside the control, and none in the
        // margin along a button's or check box's edges, where a clipped
        // caption would reach (a check box's box and a button's frame lie
        // outside the part looked at).
        if (d.kind != "TButton" && d.kind != "TCheckBox" && d.kind != "TLabel")
            continue;
        const auto ink = window.ink(d.name);
        const int frame = d.kind == "TLabel" ? 0 : scaled(4);
        const InkSpan span = inkSpan(ink, frame);
        ASSERT_FALSE(span.empty());
        const int width = actual.right - actual.left;
        if (d.kind == "TButton") {
            EXPECT_GT(span.left, frame);
        }
        // A label is as wide as its caption: its ink may reach its last
        // column.
        if (d.kind != "TLabel") {
            EXPECT_LT(span.right, width - 1 - frame);
        }
        // The text grows with the DPI: at 96 dpi the bitmap dialog font,
        // elsewhere an outline font of the scaled height, whose letters stand
        // a little lower in their cell (three quarters of the bitmap's, at
        // the least).
        if (d.name == sizeLabel) {
            const int inkHeight = span.bottom - span.top + 1;
            EXPECT_GE(inkHeight, dpi == 96 ? 8 : scaled(10) * 3 / 4) << "the text is not scaled";
            EXPECT_LE(inkHeight, scaled(10) + 2);
        }
    }
    EXPECT_GT(checked, 5);
}
