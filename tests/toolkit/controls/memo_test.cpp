// The memo's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifndef TP_WINDOW_TESTS

#include "tests/toolkit/support/modelfixture.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/memo.h"

namespace {

TEST_F(Model, TheMemosScrollBarsReachThePeerAndReadBackByTheirWord)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\nTMemo Memo1\n    scrollBars = vertical\n");
    auto& memo = form.component<TMemo>("Memo1");
    auto& drawn = static_cast<FakeMemo&>(memo.peer());
    EXPECT_EQ(drawn.bars, ScrollBars::vertical);
    memo.setScrollBars(ScrollBars::both);
    EXPECT_EQ(drawn.bars, ScrollBars::both);
    EXPECT_EQ(memo.scrollBarsName(), "both");
}

} // namespace

#endif
