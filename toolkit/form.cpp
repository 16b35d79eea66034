#include "toolkit/form.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "toolkit/backend.h"
#include "toolkit/decimalseparator.h"
#include "toolkit/namedvalue.h"

TForm::TForm(TComponent* owner)
    : TCaptionedControl(owner, backend().createForm()), fontName_(classicDialogFont)
{
    publishEvent("OnShow");
    publishWord("color", &TForm::color, &TForm::setColor);
    publish("fontName", &TForm::fontName, &TForm::setFontName);
    publish("fontHeight", &TForm::fontHeight, &TForm::setFontHeight);
    applyFont();
    peerAs<FormPeer>().shown = [this] { firstShow(); };
    peerAs<FormPeer>().tabPressed = [this](bool backwards) { walkTabSequence(backwards); };
}

namespace {

// The colours a description may name.
constexpr NamedValue<WindowColor> namedColors[] = {{"clBtnFace", WindowColor::buttonFace},
                                                   {"clWindow", WindowColor::window}};

} // namespace

std::string TForm::color() const
{
    return nameOf(namedColors, color_);
}

void TForm::setColor(const std::string& color)
{
    const WindowColor* named = valueNamed(namedColors, color);
    if (!named)
        throw DescriptionError("Unbekannte Farbe " + color);
    color_ = *named;
    peerAs<FormPeer>().setColor(color_);
}

void TForm::setFontName(const std::string& name)
{
    fontName_ = name;
    applyFont();
}

void TForm::setFontHeight(int height)
{
    fontHeight_ = height;
    applyFont();
}

void TForm::applyFont()
{
    peerAs<FormPeer>().setFont({fontName_, fontHeight_, fontName_ == classicDialogFont});
    for (TComponent* component : components())
        if (auto* control = dynamic_cast<TControl*>(component))
            control->contentMeasureChanged();
}

void TForm::show()
{
    peerAs<FormPeer>().show();
}

std::string TForm::decimalSeparator() const
{
    return ::decimalSeparator();
}

void TForm::firstShow()
{
    if (shown_)
        return;
    // Set before OnShow fires, so a second shown call made while the handler runs returns at once.
    shown_ = true;
    fire("OnShow");
    // OnShow may have moved the focus itself; that choice is kept.
    if (!peerAs<FormPeer>().hasFocusedControl())
        for (TControl* c : tabSequence())
            if (c->takesInput()) {
                c->peer().focus();
                break;
            }
}

// Collects the form's controls once, then follows the parent links from the form down. With Panel1
// (order 0) holding Button1, and Edit1 (order 1) on the form, Button1 comes before Edit1; the
// panel itself is left out because it takes no focus.
std::vector<TControl*> TForm::tabSequence() const
{
    // Each parent's controls sorted by tab order (creation order among
    // equals), a container's own controls following in its place.
    std::vector<TControl*> controls;
    for (TComponent* c : components())
        if (auto* control = dynamic_cast<TControl*>(c))
            controls.push_back(control);
    std::vector<TControl*> sequence;
    std::function<void(const TControl*)> walk = [&](const TControl* parent) {
        std::vector<TControl*> children;
        for (TControl* c : controls)
            if (c->parentControl() == parent)
                children.push_back(c);
        std::stable_sort(children.begin(), children.end(),
                         [](TControl* a, TControl* b) { return a->tabOrder() < b->tabOrder(); });
        for (TControl* c : children) {
            if (c->takesFocus())
                sequence.push_back(c);
            if (c->holdsControls())
                walk(c);
        }
    };
    walk(this);
    return sequence;
}

void TForm::walkTabSequence(bool backwards)
{
    std::vector<TControl*> stops;
    for (TControl* c : tabSequence())
        if (c->takesInput())
            stops.push_back(c);
    if (stops.empty())
        return;
    const std::size_t count = stops.size();
    std::size_t next = backwards ? count - 1 : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (stops[i]->peer().hasFocus())
            next = backwards ? (i + count - 1) % count : (i + 1) % count;
    stops[next]->focusByTab();
}

void TForm::updateTabOrder()
{
    std::vector<FormPeer::TabStop> peers;
    // Stops that take no input are handed over too, marked by the flag.
    for (TControl* c : tabSequence())
        peers.push_back({&c->peer(), c->takesInput()});
    peerAs<FormPeer>().setTabSequence(peers);
}
