// The toolkit's model on the tests' own backend, without Qt
// (support/fakebackend.h): what a second backend can rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "tests/toolkit/focuswindow.h"
#include "tests/toolkit/support/fakebackend.h"
#include "tests/toolkit/support/modelfixture.h"
#include "tests/toolkit/testform.h"
#include "toolkit/backend.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/memo.h"

namespace {

TEST_F(Model, TheBackendGetsTheTabOrderAndTheFocusGoesWhereTheRulesSay)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    // The cast holds because the installed backend's createForm makes FakeForm objects and nothing
    // else.
    auto& formPeer = static_cast<FakeForm&>(form.peer());
    // The sequence also lists Off and Hidden, which cannot take input at this point. Whether a
    // control can be reached is a separate flag of each tab stop.
    EXPECT_EQ(formPeer.tabSequence, (std::vector<std::string>{"Off", "First", "Second", "Last", "Hidden"}))
        << "a panel's controls in its place, the panel left out";
    // The fake form only reports that it was shown, and its peers ignore setEnabled. Both focus
    // moves checked here are therefore the model's own work.
    form.show();
    EXPECT_EQ(focusedName(), "First") << "the first enabled, visible control";
    form.component<TButton>("First").setEnabled(false);
    EXPECT_EQ(fake->focused, &form.peer()) << "a disabled control hands the focus to its window";
}

TEST_F(Model, TheTabKeyWalksWhatTakesInputRoundAndAFieldReachedSelectsItsText)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    form.show();
    auto& formPeer = static_cast<FakeForm&>(form.peer());
    const auto press = [&](bool backwards) {
        formPeer.tabPressed(backwards);
        return focusedName();
    };
    EXPECT_EQ(press(false), "Second");
    EXPECT_EQ(press(false), "Last");
    EXPECT_EQ(press(false), "First") << "round from the last to the first";
    EXPECT_EQ(press(true), "Last") << "and back";
    EXPECT_EQ(static_cast<FakeEdit&>(form.component<TEdit>("Last").peer()).selections, 2);
    form.component<TEdit>("Off").setEnabled(true);
    EXPECT_EQ(press(false), "Off") << "a control enabled now is reached in its place";
    fake->focused = &form.peer();
    EXPECT_EQ(press(true), "Last") << "from the window itself backwards to the last";
}

// Box starts out checked so that loading itself changes its state, which must not count as a
// click.
const char* const clickWindow = "TTestForm Form9\n"
                                "TButton Button1\n"
                                "    caption = \"go\"\n"
                                "    OnClick = Button1Click\n"
                                "TCheckBox Box\n"
                                "    checked = true\n"
                                "    OnClick = BoxClick\n"
                                "TEdit Edit1\n"
                                "    text = \"x\"\n";

TEST_F(Model, UserEventsFromThePeersRunTheHandlersAndErrorsReachTheErrorBox)
{
    TComponent owner(nullptr);
    std::vector<bool> boxStates;
    // The handlers capture these pointers by reference, and they are filled only once the form is
    // loaded. A handler that ran during loading would meet a null pointer.
    TCheckBox* box = nullptr;
    TEdit* edit = nullptr;
    TTestForm form(&owner, clickWindow,
                   {{"Button1Click",
                     [&] { throw ConvertError("'" + edit->text() + "' ist kein gültiger Integerwert"); }},
                    {"BoxClick", [&] { boxStates.push_back(box->checked()); }}});
    box = &form.component<TCheckBox>("Box");
    edit = &form.component<TEdit>("Edit1");
    EXPECT_TRUE(boxStates.empty()) << "no click while the description sets the state";

    // Box starts checked, so the user's click records false. Setting false again changes nothing
    // and records nothing, and setting true records true. The fake reports no toggle from
    // setChecked, so that last click comes from the model.
    static_cast<FakeCheckBox&>(box->peer()).click();
    box->setChecked(false);
    box->setChecked(true);
    EXPECT_EQ(boxStates, (std::vector<bool>{false, true})) << "only real changes click";

    auto& button = static_cast<ButtonPeer&>(form.component<TButton>("Button1").peer());
    EXPECT_EQ(form.component<TButton>("Button1").caption(), "go");
    // The handler's exception must not leave clicked(), or the second click would never happen.
    button.clicked();
    button.clicked();
    ASSERT_EQ(fake->boxes.size(), 2u) << "the program goes on after a box it did not wait for";
    // The fake's path ends in PEMRICK.html: cut at the dot, with all but the first letter in lower
    // case, it gives Pemrick. The message gains a full stop because it ends in a letter.
    EXPECT_EQ(fake->boxes[0].caption, "Pemrick");
    EXPECT_EQ(fake->boxes[0].message, "'x' ist kein gültiger Integerwert.");
}

} // namespace

namespace {

// A change to one control, and the controls that the Tab key then reaches.
struct InputCase {
    const char* name;
    const char* control;
    bool enable; // else: make visible
    // The new value of whichever flag enable selects.
    bool on;
    std::vector<std::string> reached;
};

// Deriving from Model brings its SetUp along, so the backend is reset before each row too.
class TakesInput : public Model, public ::testing::WithParamInterface<InputCase> {};

TEST_P(TakesInput, ThroughItsParentsAndTheBackendHearsOfEachChange)
{
    const InputCase& c = GetParam();
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    auto& control = form.component<TControl>(c.control);
    if (c.enable)
        control.setEnabled(c.on);
    else
        control.setVisible(c.on);
    // Each new tab sequence replaces the recorded lists, so this is what the backend heard last,
    // after the change.
    EXPECT_EQ(static_cast<FakeForm&>(form.peer()).takingInput, c.reached);
    EXPECT_EQ(control.enabled(), c.enable ? c.on : true) << "the control's own flag reads as set";
    // Both controls sit in Panel1. With the panel disabled or hidden, reached holds Last alone and
    // both must answer false, although nothing touched their own flags.
    for (const char* name : {"First", "Second"})
        EXPECT_EQ(form.component<TControl>(name).takesInput(),
                  std::find(c.reached.begin(), c.reached.end(), name) != c.reached.end());
}

// AsDescribed enables a control that is enabled already, which gives the list the other rows
// differ from. The names become parts of test names, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Model, TakesInput,
    ::testing::Values(InputCase{"AsDescribed", "Last", true, true, {"First", "Second", "Last"}},
                      InputCase{"PanelDisabled", "Panel1", true, false, {"Last"}},
                      InputCase{"PanelHidden", "Panel1", false, false, {"Last"}},
                      InputCase{"ControlInPanelDisabled", "Second", true, false, {"First", "Last"}},
                      InputCase{"DisabledOneEnabled", "Off", true, true, {"Off", "First", "Second", "Last"}},
                      InputCase{"HiddenOneShown", "Hidden", false, true, {"First", "Second", "Last", "Hidden"}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

const char* const textWindow = "TTestForm Form9\n"
                               "TEdit Edit1\n"
                               "    text = \"x\"\n"
                               "TMemo Memo1\n"
                               "TLabel Label1\n"
                               "    width = 20\n"
                               "    height = 13\n"
                               "    caption = \"ab\"\n";

TEST_F(Model, KeepsWhatItSetAndWhatTheUserTyped)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, textWindow);
    auto& edit = form.component<TEdit>("Edit1");
    auto& memo = form.component<TMemo>("Memo1");
    // The fake's setText throws its text away, so the texts read back can only come from what the
    // model kept of the user's edits.
    static_cast<FakeTextPeer<EditPeer>&>(edit.peer()).type("x4 5");
    static_cast<FakeMemo&>(memo.peer()).type("a\nb");
    EXPECT_EQ(edit.text(), "x4 5");
    EXPECT_EQ(memo.text(), "a\nb");
    // The fake ignores setBounds as well, so both sizes must be remembered by the model, and
    // setting the height must not disturb the width.
    form.setWidth(300);
    form.setHeight(200);
    EXPECT_EQ(form.width(), 300) << "a window's size reads as it was set, width and height apart";
    EXPECT_EQ(form.height(), 200);

    auto& label = form.component<TLabel>("Label1");
    // The fake font takes 6 px per character: ab needs 12, which fits in 20. The caption set next
    // has 16 characters and needs 96.
    EXPECT_EQ(label.width(), 20) << "a short caption keeps the described width";
    label.setCaption("a longer caption");
    EXPECT_EQ(label.width(), 16 * 6) << "a long one grows the label to the room it takes";
    EXPECT_EQ(label.height(), 13);
}

} // namespace
