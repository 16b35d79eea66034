#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "toolkit/control.h"
#include "toolkit/fonts.h"

// A window. A window unit derives from it and builds it from its description
// with the loader (formloader.h); the class that the build makes from a
// description does both.
//
// Published properties besides those of every control: caption, color
// (clBtnFace, clWindow), fontName and fontHeight (the classic dialog font and
// its height unless set, see fonts.h), and the event OnShow, which runs once, when
// the window is first shown, before it is drawn. left, top, width and height
// are the outer frame's position on the screen and its size.
//
// When the window is first shown, after OnShow, the keyboard focus goes to
// its first enabled, visible control in tab order.
class TForm : public TCaptionedControl {
public:
    explicit TForm(TComponent* owner);

    bool holdsControls() const override { return true; }

    // The colour by its name in a description: clBtnFace or clWindow.
    std::string color() const;
    void setColor(const std::string& color);
    std::string fontName() const { return fontName_; }
    void setFontName(const std::string& name);
    int fontHeight() const noexcept { return fontHeight_; }
    void setFontHeight(int height);

    void show();

    // The decimal separator of the user's locale, for the numbers a window
    // writes (one character, UTF-8): the one the backend reported last.
    std::string decimalSeparator() const;

    // The controls that take the keyboard focus, in the order the Tab key
    // walks them: each parent's controls by tab order, a panel's controls in
    // the panel's place.
    std::vector<TControl*> tabSequence() const;
    void updateTabOrder();
    // The Tab key: the focus goes to the next control of the sequence that
    // takes input now (backwards: the one before), round at either end; from
    // outside the sequence to its first (backwards: its last).
    void walkTabSequence(bool backwards);

    // The component of that name and kind, declared by the description.
    template <typename T>
    T& component(std::string_view name) const
    {
        if (auto* c = dynamic_cast<T*>(findComponent(name)))
            return *c;
        throw DescriptionError("Komponente " + std::string(name) +
                               " fehlt in der Fensterbeschreibung oder hat die falsche Art");
    }

protected:
    void tabOrderChanged() override { updateTabOrder(); }

private:
    void firstShow();

    void applyFont();

    WindowColor color_ = WindowColor::buttonFace;
    std::string fontName_;
    int fontHeight_ = classicDialogFontHeight;
    bool shown_ = false;
};
