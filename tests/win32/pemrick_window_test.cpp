// Pemrick's real program under Wine (or Windows), driven from outside
// through its window's messages (windowdriver.h): the same cases as the
// desktop's window test and the page's.
#include <gtest/gtest.h>

#include <memory>

#include "tests/namedrows.h"
#include "tests/pemrick/editorsteps.h"
#include "superposition/superposition.h"
#include "tests/superposition/support.h"
#include "tests/win32/layoutcheck.h"
#include "tests/win32/windowdriver.h"
#include "toolkit/errorbox.h"
#include "toolkit/textbeginning.h"

namespace {

// The fixture starts a fresh process for each test, so a test can rely on the initial six values
// and on an unchecked box whatever ran before it. Destroying the driver ends that process, also
// after a failed assertion.
class PemrickWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The constructor waits up to 60 seconds for the form to become visible. The fatal
        // assertion after it keeps the test body from running against a window that never came.
        program = std::make_unique<ProgramWindow>(TP_PEMRICK_EXE);
        ASSERT_TRUE(program->started()) << TP_PEMRICK_EXE;
    }

    std::string count() const { return program->text("Edit3"); }
    std::string contents() const { return program->text("Edit2"); }

    std::unique_ptr<ProgramWindow> program;
};

TEST_F(PemrickWindow, StartsWithSixValuesNotUniqueAndTheFocusInTheInput)
{
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
    EXPECT_FALSE(program->checked("CheckBox1"));
    EXPECT_EQ(program->focused(), "Edit1");
    EXPECT_EQ(program->caption(), "Form1");
    EXPECT_FALSE(program->enabled("Edit2"));
    EXPECT_FALSE(program->enabled("Edit3"));
    // The described place, and the client area of the described outer size
    // in the classic frame, inside the frame that this system draws: Wine
    // 8's is the classic one, so the outer size is the described 489 by 226
    // there; Wine 10's title bar is 7 pixels taller.
    const RECT outer = program->outerBounds();
    const SIZE frame = program->systemFrame();
    EXPECT_EQ(outer.left, 370);
    EXPECT_EQ(outer.top, 172);
    // The client area is the described outer size less the classic frame of 8 by 27 pixels: 481 by
    // 199. Adding the measured frame below gives the outer size to expect on this system.
    EXPECT_EQ(program->clientSize().cx, 489 - 8);
    EXPECT_EQ(program->clientSize().cy, 226 - 27);
    EXPECT_EQ(outer.right - outer.left, 489 - 8 + frame.cx);
    EXPECT_EQ(outer.bottom - outer.top, 226 - 27 + frame.cy);
}

// Run at 96 dpi with the others, and alone on screens of 144 and 192 dpi.
TEST_F(PemrickWindow, IsLaidOutAtTheScreensDpi)
{
    expectLaidOutAtScreenDpi(*program, TP_PEMRICK_WINDOW, {489 - 8, 226 - 27}, "Label1");
}

// A message naming a token of 1000 digits: the token wrapped into lines,
// the box and its OK button on the work area (at any DPI the stage runs).
TEST_F(PemrickWindow, TheErrorBoxForAThousandDigitTokenStaysOnTheScreen)
{
    const std::string token(1000, '9');
    program->type("Edit1", token);
    program->click("Button1");
    const std::optional<SeenErrorBox> box = program->errorBox();
    ASSERT_TRUE(box);
    const std::string message = "'" + token + "' ist kein gültiger Integerwert.";
    EXPECT_EQ(box->text, errorBoxText(message));
    const auto inside = [](const RECT& part, const RECT& area) {
        return part.left >= area.left && part.top >= area.top && part.right <= area.right &&
               part.bottom <= area.bottom && part.right > part.left && part.bottom > part.top;
    };
    EXPECT_TRUE(inside(box->bounds, box->workArea))
        << box->bounds.left << "," << box->bounds.top << " " << box->bounds.right << "," << box->bounds.bottom;
    EXPECT_TRUE(inside(box->okBounds, box->bounds));
    EXPECT_TRUE(program->closeErrorBox());
    EXPECT_EQ(count(), "6");
}

TEST_F(PemrickWindow, EveryButtonAndTheCheckBoxShowTheSetAfterwards)
{
    // One program runs through the whole table, so a row's expected values build on the rows
    // before it; moving or removing a row changes what the later ones must show.
    const std::vector<EditorStep> steps = readEditorSteps(TP_EDITOR_STEPS);
    ASSERT_FALSE(steps.empty()) << TP_EDITOR_STEPS;
    int row = 0;
    for (const EditorStep& s : steps) {
        SCOPED_TRACE("step " + std::to_string(row) + ", " + s.action + ", typed [" + s.input.value_or("") + "]");
        // A row without input leaves the field alone, while a row with an empty input goes through
        // type(), which clears the field.
        if (s.input)
            program->type("Edit1", *s.input);
        const std::string space = "Space ";
        // The prefix chooses the keyboard instead of the mouse: "Space Button1" sends the space
        // bar to Button1. That overload of key() addresses the control by name and does not move
        // the focus first.
        if (s.action.rfind(space, 0) == 0) {
            program->key(VK_SPACE, s.action.substr(space.size()));
        } else {
            program->click(s.action);
        }
        EXPECT_EQ(count(), s.count);
        EXPECT_EQ(contents(), s.contents);
        EXPECT_EQ(program->checked("CheckBox1"), s.unique);
        EXPECT_EQ(program->text("Edit1"), "");
        ++row;
    }
}

class PemrickWindowBadToken : public PemrickWindow, public ::testing::WithParamInterface<BadToken> {};

TEST_P(PemrickWindowBadToken, ShowsTheErrorBoxAndLeavesTheFieldsAsTheyWere)
{
    const BadToken& c = GetParam();
    program->type("Edit1", c.input);
    program->click(c.button);
    const std::optional<SeenErrorBox> box = program->errorBox();
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, c.message);
    EXPECT_EQ(box->caption, "pemrick");
    EXPECT_TRUE(box->stopIcon);
    EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(box->windowDisabled);
    EXPECT_TRUE(box->ownedByWindow);
    EXPECT_TRUE(program->closeErrorBox());
    // With a wait of zero the driver still looks once, so this checks for a second box without
    // delaying the test.
    EXPECT_FALSE(program->errorBox(std::chrono::milliseconds(0)));
    EXPECT_TRUE(program->enabled("Button1"));
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
    // A rejected input stays in the field, whereas the steps of the table above find it emptied
    // afterwards.
    EXPECT_EQ(program->text("Edit1"), c.input);
    // The button that was clicked has the focus again, as before the box.
    EXPECT_EQ(program->focused(), c.button);
    // The contents field was left as it was, so it cannot tell what the failed input did to the
    // set behind it. This click shows the set anew, and the case's row says what must appear.
    program->click("Button3");
    EXPECT_EQ(contents(), c.sortedAfterwards);
}

// The rows are read while the tests are registered, before a program starts. GoogleTest needs a
// distinct name for each row, which the last argument makes from the row's own name.
INSTANTIATE_TEST_SUITE_P(Input, PemrickWindowBadToken, ::testing::ValuesIn(readBadTokens(TP_BAD_TOKENS)),
                         [](const ::testing::TestParamInfo<BadToken>& info) { return rowName(info.param.name); });

TEST_F(PemrickWindow, WorksFromTheKeyboardAlone)
{
    program->type("Edit1", "7");
    program->key(VK_TAB);
    EXPECT_EQ(program->focused(), "Button1");
    program->key(VK_RETURN);
    EXPECT_EQ(contents(), "1 2 3 4 5 6 7");
    // Five steps from Button1 make the full round back to Edit1. Edit2 and Edit3 are disabled and
    // so are passed over.
    std::vector<std::string> walk;
    for (int i = 0; i < 5; ++i) {
        program->key(VK_TAB);
        walk.push_back(program->focused());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Button3", "Button2", "Button4", "CheckBox1", "Edit1"}));
    program->backTab();
    EXPECT_EQ(program->focused(), "CheckBox1");
    program->key(VK_SPACE);
    EXPECT_TRUE(program->checked("CheckBox1"));
    program->backTab();
    EXPECT_EQ(program->focused(), "Button4");
    program->key(VK_SPACE); // "plus" with the emptied input changes nothing
    EXPECT_EQ(contents(), "1 2 3 4 5 6 7");
    // Back from Button4 to Button2, which Return then presses: it empties the set, hence the count
    // of 0.
    program->backTab();
    program->key(VK_RETURN);
    EXPECT_EQ(count(), "0");
}

// The names the desktop edition gives over AT-SPI: a field's is its label's
// caption, a button's and the check box's their own.
TEST_F(PemrickWindow, EveryControlHasTheNameAScreenReaderReadsOnTheDesktop)
{
    for (const auto& [control, name] : std::vector<std::pair<std::string, std::string>>{
             {"Edit3", "Anzahl"},
             {"Edit2", "Inhalt"},
             {"Edit1", "Eingabefeld"},
             {"Button1", "add"},
             {"Button3", "Sort"},
             {"Button2", "clear"},
             {"Button4", "plus"},
             {"CheckBox1", "Eindeutig"}})
        EXPECT_EQ(program->accessibleName(control), name) << control;
}

// The taskbar's entry (and Alt+Tab) shows the application title, the window
// its caption; minimised, the window goes, and restored from the taskbar it
// comes back active, with the focus where it was.
TEST_F(PemrickWindow, TheTaskbarShowsTheTitleAndRestoresTheMinimisedWindow)
{
    EXPECT_EQ(program->taskbarEntries(), std::vector<std::string>{"pemrick"});
    EXPECT_EQ(program->caption(), "Form1");
    program->type("Edit1", "7");
    program->minimise();
    EXPECT_FALSE(program->visible());
    EXPECT_EQ(program->taskbarEntries(), std::vector<std::string>{"pemrick"});
    program->restoreFromTaskbar();
    EXPECT_TRUE(program->visible());
    EXPECT_TRUE(program->active());
    EXPECT_EQ(program->focused(), "Edit1");
    EXPECT_EQ(program->text("Edit1"), "7");
    program->click("Button1");
    EXPECT_EQ(contents(), "1 2 3 4 5 6 7");
}

TEST_F(PemrickWindow, UncheckingNeverBringsRemovedValuesBack)
{
    // The set now holds nine values, with three of the 1 and two of the 2. Checking the box drops
    // the repeats, and the second click must leave the six that remain.
    program->type("Edit1", "1 1 2");
    program->click("Button1");
    program->click("CheckBox1");
    program->click("CheckBox1");
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
    EXPECT_FALSE(program->checked("CheckBox1"));
}

// At a million entries the contents field shows the beginning of the text
// form: whole tokens, up to the first blank after 4,096 characters (Wine's
// EDIT took minutes to lay out the whole of it); the set keeps every entry.
TEST_F(PemrickWindow, TheContentsFieldShowsTheBeginningOfAMillionEntries)
{
    TSuperPosition expected(nullptr);
    expected.setEindeutig(false);
    program->click("Button2");
    program->type("Edit1", "0 1 2 3 4 5 6 7 8 9");
    program->click("Button1");
    expected.addValues("0 1 2 3 4 5 6 7 8 9");
    for (int step = 10; step <= 100000; step *= 10) {
        std::string typed = "0";
        for (int digit = 1; digit < 10; ++digit)
            typed += " " + std::to_string(digit * step);
        program->type("Edit1", typed);
        program->click("Button4");
        expected.plusValues(typed);
    }
    EXPECT_EQ(count(), "1000000");
    const std::string whole = expected.valuesAsString();
    const std::string shown = contents();
    EXPECT_EQ(shown, textBeginning(whole));
    ASSERT_GE(shown.size(), shownTextMinimum);
    ASSERT_LT(shown.size(), whole.size());
    EXPECT_EQ(whole[shown.size()], ' ');
    // Sorting shows the beginning of the sorted set.
    program->click("Button3");
    expected.sort();
    EXPECT_EQ(contents(), textBeginning(expected.valuesAsString()));
}

TEST_F(PemrickWindow, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    // close() gives -1 when the program has not ended in time, so 0 stands for both an ended
    // process and its exit code.
    EXPECT_EQ(program->close(), 0);
}

} // namespace
