#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "core/errors.h"
#include "tests/namedrows.h"
#include "tests/toolkit/focuswindow.h"
#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/controls/edit.h"
#include "toolkit/qt/widgetof.h"

namespace {

std::string focusedName()
{
    // Qt returns null when no widget of this application has the focus; that becomes an empty
    // name, which matches no control.
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "";
}

TEST(Focus, StartsAtTheFirstEnabledVisibleControlAndTabSkipsDisabledOnes)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    // The first entry is the focus before any key press, so three Tabs give four names and the
    // last one shows the walk wrapping round from Last to First.
    std::vector<std::string> walk{focusedName()};
    for (int i = 0; i < 3; ++i) {
        // The focus widget is asked for anew in each round, since the Tab before has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.push_back(focusedName());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"First", "Second", "Last", "First"}));
    EXPECT_FALSE(widgetOf(form.component<TEdit>("Off"))->hasFocus());
}

TEST(Focus, ADisabledEditTakesNoInput)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    auto& off = form.component<TEdit>("Off");
    QTest::mouseClick(widgetOf(off), Qt::LeftButton);
    // The keys go to whatever holds the focus, as real typing does, and not straight to the
    // disabled edit. Had the click moved the focus there, the digits would show up in its text.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(off.text(), "");
    EXPECT_EQ(focusedName(), "First") << "the click moved no focus";
}

TEST(Focus, AFocusedControlThatIsDisabledHandsTheFocusToItsWindow)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    auto& first = form.component<TButton>("First");
    ASSERT_TRUE(widgetOf(first)->hasFocus());
    first.setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(form));
    first.setEnabled(true);
    // Enabling the button again does not give the focus back; it stays on the window until the
    // user moves it, and the next Tab then begins at First.
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(form));
    QTest::keyClick(widgetOf(form), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "First");
}

const char* const buttonWindow = "TTestForm Form9\n"
                                 "    width = 300\n"
                                 "    height = 200\n"
                                 "TButton Button1\n"
                                 "    caption = \"go\"\n"
                                 "    OnClick = Button1Click\n"
                                 "TCheckBox Box\n"
                                 "    top = 40\n"
                                 "    OnClick = BoxClick\n";

// What the handlers of one row share: the check box, and how far the
// button's handler got.
struct Handlers {
    // Null until the form is built; the handlers read it only when they run.
    TCheckBox* box = nullptr;
    // Set to 1 only after the call that sets off the inner handler has returned, so 0 means that
    // the button's handler was left early or never got that far.
    int reached = 0;
};

struct HandlerCase : NamedRow {
    std::function<void(Handlers&)> boxClick;
    std::function<void(Handlers&)> buttonClick; // gets to run the box's handler by code
    // What the error box must read, full stop included; an empty text means that no box may
    // appear.
    std::string shown;
    int afterSet; // how far Button1Click got
};

class HandlerCall : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(HandlerCall, EveryErrorEndsInOneErrorBoxAndTheProgramGoesOn)
{
    const HandlerCase& c = GetParam();
    // Declared before the form because the form's handlers refer to it, and locals are destroyed
    // in reverse order.
    Handlers handlers;
    TComponent owner(nullptr);
    TTestForm form(&owner, buttonWindow,
                   {{"Button1Click", [&] { c.buttonClick(handlers); }},
                    {"BoxClick", [&] { c.boxClick(handlers); }}});
    handlers.box = &form.component<TCheckBox>("Box");
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    // The error box is modal and would hold up the click until someone closes it, so the click
    // runs inside this helper, which closes the boxes and returns what they showed.
    auto seen = runAndCloseBoxes(
        [&] { QTest::mouseClick(widgetOf(form.component<TButton>("Button1")), Qt::LeftButton); });
    if (c.shown.empty()) {
        EXPECT_TRUE(seen.empty());
    } else {
        // An assertion that stops the test, since the next line reads the first element.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, c.shown);
    }
    EXPECT_EQ(handlers.reached, c.afterSet);
    // The window system reports activation through events, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == widgetOf(form); }))
        << "active again after OK";
}

// Inverting the current state makes a real change whatever the box held before, so its click
// handler runs inside setChecked. If that handler throws, the exception leaves this function
// before reached is set, which is why the "innen" row expects 0 and the row without an error
// expects 1.
void toggleBox(Handlers& h)
{
    h.box->setChecked(!h.box->checked());
    h.reached = 1;
}

INSTANTIATE_TEST_SUITE_P(Errors, HandlerCall, ::testing::Values(
    HandlerCase{"conversion error", [](Handlers&) {},
                [](Handlers&) { throw ConvertError("'x' ist kein gültiger Integerwert"); },
                "'x' ist kein gültiger Integerwert.", 0},
    HandlerCase{"out of memory", [](Handlers&) {}, [](Handlers&) { throw std::bad_alloc(); },
                "Zu wenig Arbeitsspeicher.", 0},
    HandlerCase{"not an exception class", [](Handlers&) {}, [](Handlers&) { throw 42; },
                "Unbekannter Fehler.", 0},
    // An error in a handler that code set off travels on into the handler
    // that ran the code: one box, and the outer handler stops too.
    HandlerCase{"error in a handler that code set off", [](Handlers&) { throw Error("innen"); },
                toggleBox, "innen.", 0},
    HandlerCase{"no error", [](Handlers&) {}, toggleBox, "", 1}),
    RowName());

} // namespace
