// The label's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifndef TP_WINDOW_TESTS

#include "tests/toolkit/support/modelfixture.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/label.h"

namespace {

TEST_F(Model, ALabelIsDrawnInTheBoundsTheModelGrewToItsCaption)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\n"
                           "TLabel Label1\n"
                           "    width = 20\n"
                           "    height = 13\n"
                           "    caption = \"ab\"\n");
    auto& label = form.component<TLabel>("Label1");
    const Bounds& drawn = static_cast<FakeLabel&>(label.peer()).drawn;
    label.setCaption("a longer caption");
    EXPECT_EQ(drawn.width, 16 * 6);
    label.setCaption("ab");
    EXPECT_EQ(drawn.width, 20) << "a shorter caption gives back the described width";
    label.setTop(40);
    EXPECT_EQ(drawn.top, 40);
    EXPECT_EQ(drawn.height, 13);
}

} // namespace

#endif
