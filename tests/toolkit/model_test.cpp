// The toolkit's model on a backend of the test's own, without Qt: what a
// second backend can rely on. The peers only keep what the model sets and
// report what the test does as the user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "tests/toolkit/focuswindow.h"
#include "tests/toolkit/testform.h"
#include "toolkit/backend.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/controls/edit.h"

namespace {

class FakeBackend;
FakeBackend* fake = nullptr;

// The control's name, as every peer keeps it.
struct Named {
    virtual ~Named() = default;
    std::string name;
};

std::string nameOf(const ControlPeer* peer)
{
    const auto* named = dynamic_cast<const Named*>(peer);
    return named ? named->name : "";
}

// The state every peer keeps.
template <typename Interface>
class FakePeer : public Interface, public Named {
public:
    void setName(const std::string& name) override { this->name = name; }
    void setParent(ControlPeer&) override {}
    Bounds bounds() const override { return bounds_; }
    void setBounds(const Bounds& bounds) override { bounds_ = bounds; }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }
    bool visible() const override { return visible_; }
    void setVisible(bool on) override { visible_ = on; }
    bool hasFocus() const override;
    void focus() override;
    std::string accessibleName() const override { return accessibleName_; }
    void setAccessibleName(const std::string& name) override { accessibleName_ = name; }
    std::string accessibleDescription() const override { return description_; }
    void setAccessibleDescription(const std::string& text) override { description_ = text; }

private:
    Bounds bounds_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string accessibleName_;
    std::string description_;
};

template <typename Interface>
class FakeCaptionPeer : public FakePeer<Interface> {
public:
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }

private:
    std::string caption_;
};

class FakeForm : public FakeCaptionPeer<FormPeer> {
public:
    void setColor(const std::string&) override {}
    void setFont(const std::string&, int) override {}
    void show() override { shown(); }
    bool hasFocusedControl() const override;
    void setTabSequence(const std::vector<ControlPeer*>& sequence) override
    {
        tabSequence.clear();
        for (const ControlPeer* peer : sequence)
            tabSequence.push_back(nameOf(peer));
    }

    std::vector<std::string> tabSequence;
};

class FakeCheckBox : public FakeCaptionPeer<CheckBoxPeer> {
public:
    bool checked() const override { return checked_; }
    void setChecked(bool on) override { checked_ = on; }
    // The user clicks the box.
    void click()
    {
        checked_ = !checked_;
        toggled();
    }

private:
    bool checked_ = false;
};

class FakeEdit : public FakePeer<EditPeer> {
public:
    std::string text() const override { return text_; }
    void setText(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};

class FakeListBox : public FakePeer<ListBoxPeer> {
public:
    void clear() override { rows_.clear(); }
    void addItem(const std::string& text) override { rows_.push_back(text); }
    int count() const override { return int(rows_.size()); }
    std::string item(int index) const override { return rows_.at(std::size_t(index)); }
    void setItemHeight(int) override {}

private:
    std::vector<std::string> rows_;
};

class FakeMemo : public FakePeer<MemoPeer> {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    void setScrollBars(bool, bool) override {}

private:
    std::string text_;
};

class FakeLabel : public FakeCaptionPeer<LabelPeer> {
public:
    void setFocusControl(ControlPeer&) override {}
};

struct ShownBox {
    std::string caption;
    std::string message;
};

class FakeBackend : public Backend {
public:
    std::unique_ptr<FormPeer> createForm() override { return std::make_unique<FakeForm>(); }
    std::unique_ptr<ButtonPeer> createButton() override
    {
        return std::make_unique<FakeCaptionPeer<ButtonPeer>>();
    }
    std::unique_ptr<CheckBoxPeer> createCheckBox() override { return std::make_unique<FakeCheckBox>(); }
    std::unique_ptr<EditPeer> createEdit() override { return std::make_unique<FakeEdit>(); }
    std::unique_ptr<LabelPeer> createLabel() override { return std::make_unique<FakeLabel>(); }
    std::unique_ptr<ListBoxPeer> createListBox() override { return std::make_unique<FakeListBox>(); }
    std::unique_ptr<MemoPeer> createMemo() override { return std::make_unique<FakeMemo>(); }
    std::unique_ptr<PanelPeer> createPanel() override
    {
        return std::make_unique<FakeCaptionPeer<PanelPeer>>();
    }

    // As a browser shows it: the call returns while the box is still open.
    void showErrorBox(const std::string& caption, const std::string& message) override
    {
        boxes.push_back({caption, message});
    }
    void run(FormPeer& mainWindow) override { mainWindow.show(); }
    std::string executablePath() const override { return "/srv/www/PEMRICK.html"; }

    ControlPeer* focused = nullptr;
    std::vector<ShownBox> boxes;
};

template <typename Interface>
bool FakePeer<Interface>::hasFocus() const
{
    return fake->focused == this;
}

template <typename Interface>
void FakePeer<Interface>::focus()
{
    fake->focused = this;
}

bool FakeForm::hasFocusedControl() const
{
    return fake->focused && fake->focused != this;
}

class Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake = &backend_;
        installBackend(&backend_);
    }
    void TearDown() override
    {
        installBackend(nullptr);
        fake = nullptr;
    }

    static std::string focusedName() { return nameOf(fake->focused); }

    FakeBackend backend_;
};

TEST_F(Model, TheBackendGetsTheTabOrderAndTheFocusGoesWhereTheRulesSay)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, focusWindow);
    auto& formPeer = static_cast<FakeForm&>(form.peer());
    EXPECT_EQ(formPeer.tabSequence, (std::vector<std::string>{"Off", "First", "Second", "Last", "Hidden"}))
        << "a panel's controls in its place, the panel left out";
    form.show();
    EXPECT_EQ(focusedName(), "First") << "the first enabled, visible control";
    form.component<TButton>("First").setEnabled(false);
    EXPECT_EQ(fake->focused, &form.peer()) << "a disabled control hands the focus to its window";
}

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
    TCheckBox* box = nullptr;
    TEdit* edit = nullptr;
    TTestForm form(&owner, clickWindow,
                   {{"Button1Click",
                     [&] { throw ConvertError("'" + edit->text() + "' ist kein gültiger Integerwert"); }},
                    {"BoxClick", [&] { boxStates.push_back(box->checked()); }}});
    box = &form.component<TCheckBox>("Box");
    edit = &form.component<TEdit>("Edit1");
    EXPECT_TRUE(boxStates.empty()) << "no click while the description sets the state";

    static_cast<FakeCheckBox&>(box->peer()).click();
    box->setChecked(false);
    box->setChecked(true);
    EXPECT_EQ(boxStates, (std::vector<bool>{false, true})) << "only real changes click";

    auto& button = static_cast<ButtonPeer&>(form.component<TButton>("Button1").peer());
    EXPECT_EQ(form.component<TButton>("Button1").caption(), "go");
    button.clicked();
    button.clicked();
    ASSERT_EQ(fake->boxes.size(), 2u) << "the program goes on after a box it did not wait for";
    EXPECT_EQ(fake->boxes[0].caption, "Pemrick");
    EXPECT_EQ(fake->boxes[0].message, "'x' ist kein gültiger Integerwert.");
}

} // namespace
