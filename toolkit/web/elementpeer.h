#pragma once

#include <string>

#include "toolkit/peers.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/pageevents.h"

// What every web peer is: a control drawn by one page element, whose id is
// the control's name.
class ElementHolder {
public:
    virtual ~ElementHolder() = default;
    virtual int element() const = 0;
};

// A peer of the kind's interface Interface on the page element that the
// kind's peer made (its handle): the control's common part done once.
template <typename Interface>
class ElementPeer : public Interface, public ElementHolder {
public:
    explicit ElementPeer(int element) : element_(element)
    {
        listenToPage(element_, [this](dom::Event event) { pageEvent(event); });
    }
    ~ElementPeer() override
    {
        stopListening(element_);
        dom::removeElement(element_);
    }
    ElementPeer(const ElementPeer&) = delete;
    ElementPeer& operator=(const ElementPeer&) = delete;

    int element() const override { return element_; }
    // What the user did to the element; a kind that reports something
    // overrides it.
    virtual void pageEvent(dom::Event) {}

    void setName(const std::string& name) override { dom::setId(element_, name); }
    void setParent(ControlPeer& parent) override
    {
        dom::appendTo(element_, dynamic_cast<ElementHolder&>(parent).element());
        dom::setVisible(element_, true);
    }
    void setBounds(const Bounds& b) override { dom::setBounds(element_, b.left, b.top, b.width, b.height); }
    void setEnabled(bool on) override { dom::setEnabled(element_, on); }
    void setVisible(bool on) override { dom::setVisible(element_, on); }
    bool hasFocus() const override { return dom::hasFocus(element_); }
    void focus() override { dom::focus(element_); }
    void setAccessibleName(const std::string& name) override
    {
        dom::setAttribute(element_, "aria-label", name);
    }
    void setAccessibleDescription(const std::string& description) override
    {
        dom::setAttribute(element_, "aria-description", description);
    }

private:
    int element_;
};

// The peer of a control that shows a caption.
template <typename Interface>
class CaptionElementPeer : public ElementPeer<Interface> {
public:
    using ElementPeer<Interface>::ElementPeer;
    void setCaption(const std::string& caption) override { dom::setCaption(this->element(), caption); }
};

// The peer of a field the user types into: the page reports each change.
template <typename Interface>
class TextElementPeer : public ElementPeer<Interface> {
public:
    using ElementPeer<Interface>::ElementPeer;
    void setText(const std::string& text) override { dom::setValue(this->element(), text); }
    void pageEvent(dom::Event event) override
    {
        if (event == dom::Event::edited && this->edited)
            this->edited(dom::value(this->element()));
    }
};
