// The check box's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifdef TP_WINDOW_TESTS

#include <vector>

#include <QTest>

#include "tests/namedrows.h"
#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/qt/widgetof.h"

namespace {

// Counts the check box's click events and the state each one saw.
struct ClickLog {
    std::vector<bool> seen;
};

const char* const boxWindow = "TTestForm Form9\n"
                              "    width = 300\n"
                              "    height = 200\n"
                              "TCheckBox Box\n"
                              "    left = 10\n"
                              "    top = 10\n"
                              "    width = 97\n"
                              "    height = 17\n"
                              "    caption = \"Eindeutig\"\n"
                              "    checked = true\n"
                              "    OnClick = BoxClick\n";

enum class BoxAction { Click, Space, SetSame, SetOther };

struct BoxCase : NamedRow {
    BoxAction action;
    std::vector<bool> clicks; // the states the handler saw
};

class CheckBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CheckBox, ClickRunsAfterEveryRealChangeOnly)
{
    const BoxCase& c = GetParam();
    TComponent owner(nullptr);
    ClickLog log;
    TCheckBox* box = nullptr;
    TTestForm form(&owner, boxWindow, {{"BoxClick", [&] { log.seen.push_back(box->checked()); }}});
    box = &form.component<TCheckBox>("Box");
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    EXPECT_TRUE(log.seen.empty()) << "no click while the description sets the state";
    switch (c.action) {
    case BoxAction::Click: QTest::mouseClick(widgetOf(*box), Qt::LeftButton); break;
    case BoxAction::Space: QTest::keyClick(widgetOf(*box), Qt::Key_Space); break;
    case BoxAction::SetSame: box->setChecked(true); break;
    case BoxAction::SetOther: box->setChecked(false); break;
    }
    EXPECT_EQ(log.seen, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Changes, CheckBox, ::testing::Values(
    BoxCase{"mouse click", BoxAction::Click, {false}},
    BoxCase{"space key", BoxAction::Space, {false}},
    BoxCase{"code sets the same state", BoxAction::SetSame, {}},
    BoxCase{"code sets the other state", BoxAction::SetOther, {false}}),
    RowName());

} // namespace

#endif
