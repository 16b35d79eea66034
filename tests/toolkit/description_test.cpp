// The description's controls as Qt draws them; the reader's and the
// loader's rules stand in loader_test.cpp.
#include <gtest/gtest.h>

#include <memory>

#include <QWidget>

#include "core/errors.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/panel.h"
#include "toolkit/qt/widgetof.h"

namespace {

// The form is never shown: names, parents and geometry must be in place as soon as the constructor
// returns.
TEST(Description, ControlsTakeNamesPlacesAndParents)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\n"
                           "    left = 30\n"
                           "    top = 40\n"
                           "    width = 300\n"
                           "    height = 200\n"
                           "    caption = \"Form9\"\n"
                           "TPanel Panel1\n"
                           "    left = -8\n"
                           "    top = 10\n"
                           "    width = 100\n"
                           "    height = 50\n"
                           "TButton Button1 in Panel1\n"
                           "    left = 16\n"
                           "    top = 16\n"
                           "    width = 75\n"
                           "    height = 25\n"
                           "    caption = \"Ein Wurf\"\n");
    auto& button = form.component<TButton>("Button1");
    auto& panel = form.component<TPanel>("Panel1");
    // Other tests tell the focused control by this object name, so it has to match the description
    // exactly.
    EXPECT_EQ(widgetOf(button)->objectName(), "Button1");
    EXPECT_EQ(widgetOf(button)->parentWidget(), widgetOf(panel));
    // Both places count from the parent's corner. The button's 16, 16 is therefore inside the
    // panel, which puts it at 8, 26 in the window, as the panel starts at -8, 10.
    EXPECT_EQ(widgetOf(button)->geometry(), QRect(16, 16, 75, 25));
    EXPECT_EQ(widgetOf(panel)->geometry(), QRect(-8, 10, 100, 50));
    // The toolkit's own parent link must agree with the Qt parent checked above.
    EXPECT_EQ(button.parentControl(), &panel);
    EXPECT_EQ(form.caption(), "Form9");
    EXPECT_EQ(widgetOf(form)->pos(), QPoint(30, 40));
    // The name exists but belongs to a TButton; the next line asks for a name that does not exist.
    // Both end in the same error type.
    EXPECT_THROW(form.component<TEdit>("Button1"), DescriptionError);
    EXPECT_THROW(form.component<TEdit>("Edit9"), DescriptionError);
}

} // namespace
