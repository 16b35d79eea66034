#include "toolkit/formloader.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "toolkit/description.h"
#include "toolkit/kindregistry.h"

namespace {

// Both pointers are borrowed; setting points into the declarations vector of loadForm(), which
// must stay unchanged until the events are bound and checked.
struct PendingEvent {
    TComponent* component;
    const Setting* setting;
};

// Applies the properties in the order written and keeps the events for later.
void applySettings(TComponent& component, const Declaration& d,
                   std::vector<PendingEvent>& events)
{
    for (const Setting& s : d.settings) {
        if (isEventProperty(s.property)) {
            events.push_back({&component, &s});
            continue;
        }
        try {
            component.setProperty(s.property, s.value);
        } catch (const DescriptionError& e) {
            // Thrown again through failAt() so that the message names the setting's line.
            failAt(s.line, e.what());
        }
    }
}

// The parent must already exist, so a container has to be declared before the controls that name
// it; naming the window itself is the same as naming none.
TControl* parentFor(TForm& form, const Declaration& d)
{
    if (d.parent.empty() || d.parent == form.name())
        return &form;
    auto* parent = dynamic_cast<TControl*>(form.findComponent(d.parent));
    if (!parent || !parent->holdsControls())
        failAt(d.line, "Elternelement " + d.parent + " von " + d.name +
                           " existiert nicht oder nimmt keine Steuerelemente auf");
    return parent;
}

TComponent* create(TForm& form, const Declaration& d, const KindTable& outsideKinds)
{
    TControl* parent = parentFor(form, d);
    // Owns the component while setup can still fail; release() hands it back once the steps below
    // have succeeded.
    std::unique_ptr<TComponent> component;
    try {
        component.reset(kindConstructor(d.kind, outsideKinds)(&form));
        component->setName(d.name);
    } catch (const DescriptionError& e) {
        failAt(d.line, e.what());
    }
    // A component that is no control may not name any parent, not even the window.
    if (auto* control = dynamic_cast<TControl*>(component.get()))
        control->setParentControl(parent);
    else if (!d.parent.empty())
        failAt(d.line, d.name + " ist kein Steuerelement und hat kein Elternelement");
    return component.release();
}

void bindEvent(const PendingEvent& pending, const HandlerTable& handlers)
{
    const Setting& s = *pending.setting;
    const auto* handlerName = std::get_if<Identifier>(&s.value);
    if (!handlerName)
        failAt(s.line, "Ereignis " + s.property + " braucht den Namen einer Methode");
    auto handler = handlers.find(handlerName->name);
    if (handler == handlers.end())
        failAt(s.line, "Methode " + handlerName->name + " existiert nicht");
    // A component that is no control has no events at all.
    auto* control = dynamic_cast<TControl*>(pending.component);
    if (!control)
        failAt(s.line, unknownEventMessage(s.property, pending.component->name()));
    try {
        control->bindEvent(s.property, handler->second);
    } catch (const DescriptionError& e) {
        failAt(s.line, e.what());
    }
}

// A handler that no event names is as much a slip as a name that no handler
// answers: the window unit and its description disagree.
void failOnUnboundHandlers(const std::vector<PendingEvent>& events, const HandlerTable& handlers)
{
    for (const auto& entry : handlers) {
        const std::string& name = entry.first;
        const bool bound = std::any_of(events.begin(), events.end(), [&](const PendingEvent& e) {
            const auto* bound = std::get_if<Identifier>(&e.setting->value);
            return bound && bound->name == name;
        });
        if (!bound)
            throw DescriptionError("Fensterbeschreibung: kein Ereignis ruft die Methode " + name);
    }
}

} // namespace

void loadForm(TForm& form, std::string_view description, std::string_view windowKind,
              const HandlerTable& handlers, const KindTable& outsideKinds)
{
    const std::vector<Declaration> declarations = parseDescription(description);
    const Declaration& window = declarations.front();
    if (window.kind != windowKind || !window.parent.empty())
        failAt(window.line, "erwartet wird das Fenster " + std::string(windowKind));
    // Named before any component is created, because parentFor() compares parents with the form's
    // name.
    form.setName(window.name);

    std::vector<PendingEvent> events;
    applySettings(form, window, events);
    for (std::size_t i = 1; i < declarations.size(); ++i) {
        const Declaration& d = declarations[i];
        if (d.kind == windowKind)
            failAt(d.line, "ein Fenster kann nur einmal beschrieben werden");
        applySettings(*create(form, d, outsideKinds), d, events);
    }
    for (const PendingEvent& e : events)
        bindEvent(e, handlers);
    // Runs after every component exists, so loaded() can look up controls declared later.
    for (TComponent* c : form.components())
        if (auto* control = dynamic_cast<TControl*>(c))
            control->loaded();
    form.updateTabOrder();
    form.loaded();
    failOnUnboundHandlers(events, handlers);
}
