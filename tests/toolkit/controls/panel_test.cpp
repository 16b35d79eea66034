// The panel's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifdef TP_WINDOW_TESTS

#include <QLabel>
#include <QTest>

#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/panel.h"
#include "toolkit/qt/widgetof.h"

namespace {

TEST(Panel, HoldsItsControlsFromItsCornerAndShowsItsCaption)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\n    width = 300\n    height = 200\n"
                           "TPanel Panel1\n    left = 20\n    top = 30\n    width = 200\n    height = 100\n"
                           "    caption = \"Mitte\"\n"
                           "TEdit Edit1 in Panel1\n    left = 5\n    top = 7\n    width = 80\n    height = 21\n");
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    auto& panel = form.component<TPanel>("Panel1");
    QWidget* field = widgetOf(form.component<TEdit>("Edit1"));
    EXPECT_EQ(field->parentWidget(), widgetOf(panel));
    EXPECT_EQ(field->pos(), QPoint(5, 7)) << "placed from the panel's outer corner";
    EXPECT_EQ(static_cast<QLabel*>(widgetOf(panel))->text().toStdString(), "Mitte");
    EXPECT_FALSE(widgetOf(panel)->focusPolicy() & Qt::TabFocus) << "the panel itself takes no focus";
}

} // namespace

#endif
