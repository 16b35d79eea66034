#pragma once

// A backend of the tests' own, without Qt and without a screen: what a
// second backend can rely on, and what the Qt-free test programs build their
// windows on. The peers draw nothing and keep nothing but the focus and what
// the model cannot know; they report what the test does as the user.
// Linking fakebackend.cpp installs it for the whole program.

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/controlkindheaders.h"

class FakeBackend;
// The program's one fake backend, installed before its first test.
FakeBackend& fakeBackend();

// The control's name, as every peer keeps it.
struct Named {
    virtual ~Named() = default;
    std::string name;
};

inline std::string nameOf(const ControlPeer* peer)
{
    const auto* named = dynamic_cast<const Named*>(peer);
    return named ? named->name : "";
}

// What every peer does: it keeps its name and takes the focus.
template <typename Interface>
class FakePeer : public Interface, public Named {
public:
    void setName(const std::string& name) override { this->name = name; }
    void setParent(ControlPeer&) override {}
    void setBounds(const Bounds&) override {}
    void setEnabled(bool) override {}
    void setVisible(bool) override {}
    bool hasFocus() const override;
    void focus() override;
    void setAccessibleName(const std::string&) override {}
    void setAccessibleDescription(const std::string&) override {}
};

template <typename Interface>
class FakeCaptionPeer : public FakePeer<Interface> {
public:
    void setCaption(const std::string&) override {}
};

class FakeForm : public FakeCaptionPeer<FormPeer> {
public:
    void setColor(WindowColor) override {}
    void setFont(const WindowFont&) override {}
    void show() override { shown(); }
    bool hasFocusedControl() const override;
    void setTabSequence(const std::vector<TabStop>& sequence) override
    {
        tabSequence.clear();
        takingInput.clear();
        for (const TabStop& stop : sequence) {
            tabSequence.push_back(nameOf(stop.peer));
            if (stop.takesInput)
                takingInput.push_back(nameOf(stop.peer));
        }
    }

    std::vector<std::string> tabSequence;
    std::vector<std::string> takingInput;
};

class FakeCheckBox : public FakeCaptionPeer<CheckBoxPeer> {
public:
    void setChecked(bool on) override { checked_ = on; }
    // The user clicks the box.
    void click()
    {
        checked_ = !checked_;
        toggled(checked_);
    }

private:
    bool checked_ = false;
};

template <typename Interface>
class FakeTextPeer : public FakePeer<Interface> {
public:
    void setText(const std::string& text) override { shown = text; }
    // The user types a new text.
    void type(const std::string& text) { this->edited(text); }

    // What the model gave the peer to draw last.
    std::string shown;
};

class FakeEdit : public FakeTextPeer<EditPeer> {
public:
    void selectAll() override { ++selections; }
    // How often the model selected the whole text.
    int selections = 0;
};

// A field that lays out its whole text on every change, as the page's and
// Win32's do: the model gives it only the beginning of a long text while it
// is disabled.
class FakeSlowEdit : public FakeEdit {
public:
    bool showsWholeText() const override { return false; }
    // A field told to refuse takes no text, as a page's field past the
    // browser's longest string.
    void setText(const std::string& text) override
    {
        if (refuses)
            throw std::bad_alloc();
        FakeEdit::setText(text);
    }
    bool refuses = false;
};

class FakeListBox : public FakePeer<ListBoxPeer> {
public:
    void clear() override {}
    void addItem(const std::string&, int) override {}
    void setItemHeight(int) override {}
};

class FakeMemo : public FakeTextPeer<MemoPeer> {
public:
    void setScrollBars(ScrollBars shown) override { bars = shown; }
    ScrollBars bars = ScrollBars::none;
};

// A label as wide as its caption in a font of 6 px per character.
class FakeLabel : public FakeCaptionPeer<LabelPeer> {
public:
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void setBounds(const Bounds& bounds) override { drawn = bounds; }
    void setFocusControl(ControlPeer&) override {}
    Extent fittedSize() const override { return {int(caption_.size()) * 6, 13}; }

    // The bounds the model gave the label to draw in last.
    Bounds drawn;

private:
    std::string caption_;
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
    std::unique_ptr<EditPeer> createEdit() override
    {
        if (slowEdits)
            return std::make_unique<FakeSlowEdit>();
        return std::make_unique<FakeEdit>();
    }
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
    // Whether the fields made from now on are FakeSlowEdit.
    bool slowEdits = false;
};

template <typename Interface>
bool FakePeer<Interface>::hasFocus() const
{
    return fakeBackend().focused == this;
}

template <typename Interface>
void FakePeer<Interface>::focus()
{
    fakeBackend().focused = this;
}

inline bool FakeForm::hasFocusedControl() const
{
    return fakeBackend().focused && fakeBackend().focused != this;
}
