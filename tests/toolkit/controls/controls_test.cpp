/*
 * Drives Qt widgets with simulated mouse and keyboard input to check click events, focus, errors
 * thrown by handlers, list rows and long texts. Window tests build a TTestForm from a text
 * description, fetch controls by name through component<T>() and reach the Qt widget behind each
 * with widgetOf(). Handlers are lambdas registered under the names that OnClick gives, and they
 * write into a local object that the test compares afterwards. Tests that send input call
 * showAndActivate first, because focus depends on an active window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>

#include "core/errors.h"
#include "tests/namedrows.h"
#include "tests/toolkit/focuswindow.h"
#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/listbox.h"
#include "toolkit/qt/longtextedit.h"
#include "toolkit/qt/widgetof.h"

namespace {

// Counts the check box's click events and the state each one saw.
struct ClickLog {
    // One entry for each run of the handler, so the length counts the clicks and an unwanted
    // second click shows up as an extra element.
    std::vector<bool> seen;
};

// The box starts checked and has its handler attached, so every row below begins from true and a
// single change leads to false.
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

// Click and Space act on the Qt widget as a user would; SetSame and SetOther call the toolkit's
// setter from code.
enum class BoxAction { Click, Space, SetSame, SetOther };

struct BoxCase : NamedRow {
    BoxAction action;
    // Empty means that the handler must not run at all.
    std::vector<bool> clicks; // the states the handler saw
};

class CheckBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CheckBox, ClickRunsAfterEveryRealChangeOnly)
{
    const BoxCase& c = GetParam();
    TComponent owner(nullptr);
    ClickLog log;
    TCheckBox* box = nullptr;
    // The form needs the handler before the check box can be looked up, so the lambda holds box by
    // reference and the next line fills it in. A click during construction would still find a null
    // pointer here.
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

TEST(ListBox, DrawsRowsInTheOrderAddedAtTheirHeight)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\nTListBox L\n    itemHeight = 13\n");
    auto& list = form.component<TListBox>("L");
    list.addItem("3 -- 1");
    // Changed between the first row and the other two, so the check for 17 below covers both a row
    // that was already there and rows added later.
    list.setItemHeight(17);
    for (const char* row : {"18 -- 0", "10 -- 5"})
        list.addItem(row);
    // The cast is unchecked: it holds only as long as the list box is drawn by a QListWidget.
    auto* drawn = static_cast<QListWidget*>(widgetOf(list));
    std::vector<std::string> rows;
    for (int i = 0; i < drawn->count(); ++i) {
        rows.push_back(drawn->item(i)->text().toStdString());
        EXPECT_EQ(drawn->item(i)->sizeHint().height(), 17) << "row " << i;
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"3 -- 1", "18 -- 0", "10 -- 5"}));
    list.clear();
    EXPECT_EQ(drawn->count(), 0);
}

struct LongTextCase : NamedRow {
    std::string text;
    // True when the Qt field holds just the start of the text while fullText() still returns all
    // of it.
    bool beginningOnly;
};

class LongText : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongText, AnyLengthReadsBackWholeAndQtHoldsOnlyTheBeginning)
{
    const LongTextCase& c = GetParam();
    LongTextEdit edit;
    edit.setFullText(c.text);
    // Compared inside EXPECT_TRUE so that a failure prints the length and not up to a hundred
    // thousand characters.
    EXPECT_TRUE(edit.fullText() == c.text) << c.text.size();
    EXPECT_EQ(edit.showsBeginningOnly(), c.beginningOnly);
    const std::string shown = edit.text().toStdString();
    // Zero means that the shown text is a prefix of the full one, byte for byte. In the straddling
    // row "ü" takes the 1024th and 1025th byte; cutting between them would leave half a character,
    // which Qt decodes to a replacement character that the original does not contain.
    EXPECT_EQ(c.text.compare(0, shown.size(), shown), 0) << "a clean beginning";
    // A shortened text puts the cursor at the start, a whole one at its end. The end is counted in
    // Qt's UTF-16 units, not in bytes.
    EXPECT_EQ(edit.cursorPosition(), c.beginningOnly ? 0 : int(edit.text().size()));
}

// The longest text that Qt still gets whole; the row that adds one byte must switch to the
// beginning only.
const std::string atTheLimit(LongTextEdit::wholeTextLimit, '7');

INSTANTIATE_TEST_SUITE_P(Lengths, LongText, ::testing::Values(
    LongTextCase{"empty", "", false},
    LongTextCase{"short", "1 2 3", false},
    LongTextCase{"at the limit", atTheLimit, false},
    LongTextCase{"one past the limit", atTheLimit + "8", true},
    // A two-byte character straddling the cut after 1024 bytes.
    LongTextCase{"character straddling the cut", std::string(1023, '1') + "ü" + std::string(5000, '2'), true},
    LongTextCase{"hundred thousand bytes", std::string(100000, '9'), true}),
    RowName());

TEST(LongTextInAWindow, TheUserGetsTheWholeTextToEditOnceInTheField)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\n    width = 300\n    height = 100\n"
                           "TEdit Long\n    width = 200\n"
                           "TButton Other\n    top = 40\n");
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    auto& edit = form.component<TEdit>("Long");
    // Far longer than the 6025 bytes of the straddling row, so the field holds only the beginning
    // until the click brings the focus.
    const std::string text(50000, '5');
    edit.setText(text);
    QTest::mouseClick(widgetOf(edit), Qt::LeftButton);
    EXPECT_TRUE(widgetOf(edit)->hasFocus());
    EXPECT_FALSE(static_cast<LongTextEdit*>(widgetOf(edit))->showsBeginningOnly());
    // End must reach the end of the whole text. If the field still held the beginning only, " 6"
    // would land at the cut, and the message below would show its position, since the text has no
    // other blank.
    QTest::keyClick(widgetOf(edit), Qt::Key_End);
    QTest::keyClicks(widgetOf(edit), " 6");
    const std::string got = edit.text();
    EXPECT_TRUE(got == text + " 6") << got.size() << " bytes, \" 6\" at " << got.find(" 6");
}

} // namespace
