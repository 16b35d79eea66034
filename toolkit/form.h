#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "toolkit/control.h"

class FormWidget;

// The handlers a window unit offers to its description, by name.
using HandlerTable = std::map<std::string, std::function<void()>, std::less<>>;

// A window built from a description. A window unit derives from TForm, loads
// its description in its constructor and then looks up its controls:
//
//     TForm1::TForm1(TComponent* owner) : TForm(owner)
//     {
//         loadDescription(superqDescription, "TForm1",
//                         {{"FormShow", [this] { FormShow(); }}, ...});
//         Edit1 = &component<TEdit>("Edit1");
//     }
//
// Published properties besides those of every control: caption, color
// (clBtnFace, clWindow), fontName and fontHeight (see fonts.h; "MS Sans
// Serif" and -11 unless set), and the event OnShow, which runs once, when
// the window is first shown, before it is drawn. left, top, width and height
// are the outer frame's position on the screen and its size.
//
// When the window is first shown, after OnShow, the keyboard focus goes to
// its first enabled, visible control in tab order.
class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    QWidget* containerWidget() const override { return widget(); }

    std::string caption() const;
    void setCaption(const std::string& caption);
    void setBounds(int left, int top, int width, int height) override;

    void show();

    // The controls that take the keyboard focus, in the order the Tab key
    // walks them: each parent's controls by tab order, a panel's controls in
    // the panel's place.
    std::vector<TControl*> tabSequence() const;
    void updateTabOrder();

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
    // Builds the window's controls and components from a description whose
    // first declaration must be of the kind windowKind; binds its events to
    // the handlers. Fails with a DescriptionError on anything unknown.
    void loadDescription(std::string_view description, std::string_view windowKind,
                         const HandlerTable& handlers);

private:
    friend class FormWidget;
    void firstShow();
    void fitOuterSize();

    FormWidget* form_;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
    // The frame allowed for; invalid before the first, null while the window
    // manager has not framed the window.
    QSize appliedFrame_{-1, -1};
    std::string color_ = "clBtnFace";
    std::string fontName_ = "MS Sans Serif";
    int fontHeight_ = -11;
    bool shown_ = false;
};
