// The push button's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifdef TP_WINDOW_TESTS

#include <QPushButton>
#include <QTest>

#include "tests/namedrows.h"
#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/button.h"
#include "toolkit/qt/widgetof.h"

namespace {

struct PressCase : NamedRow {
    Qt::Key key; // Qt::Key_unknown: a mouse click
};

class ButtonPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ButtonPress, RunsOnClickOnceAndShowsTheCaption)
{
    TComponent owner(nullptr);
    int clicks = 0;
    TTestForm form(&owner,
                   "TTestForm Form9\n    width = 300\n    height = 100\n"
                   "TButton Go\n    left = 10\n    top = 10\n    width = 75\n    height = 25\n"
                   "    caption = \"plus\"\n    OnClick = GoClick\n",
                   {{"GoClick", [&] { ++clicks; }}});
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    auto& button = form.component<TButton>("Go");
    EXPECT_EQ(static_cast<QPushButton*>(widgetOf(button))->text().toStdString(), "plus");
    widgetOf(button)->setFocus();
    if (GetParam().key == Qt::Key_unknown)
        QTest::mouseClick(widgetOf(button), Qt::LeftButton);
    else
        QTest::keyClick(widgetOf(button), GetParam().key);
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    QTest::mouseClick(widgetOf(button), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "a disabled button takes no click";
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonPress, ::testing::Values(
    PressCase{"mouse click", Qt::Key_unknown},
    PressCase{"space key", Qt::Key_Space},
    PressCase{"enter key", Qt::Key_Return}),
    RowName());

} // namespace

#endif
