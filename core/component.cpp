/*
 * Keeps a tree of components, in which an owner deletes what it still owns, and a table of
 * properties reached by name. The constructor enters a component in its owner's list and the
 * destructor takes it out again, so the two ends of the link must stay in step. Property access
 * looks up the published entry and calls its stored getter or setter.
 */
#include "core/component.h"

#include <algorithm>

#include "core/errors.h"

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->owned_.push_back(this);
}

TComponent::~TComponent()
{
    // Released last-created first, so a component never outlives what it
    // was created after.
    while (!owned_.empty()) {
        TComponent* child = owned_.back();
        owned_.pop_back();
        // The child is already off the list, so its destructor must not search there: find would
        // give end(), which erase cannot take.
        child->owner_ = nullptr;
        delete child;
    }
    if (owner_) {
        auto& siblings = owner_->owned_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
}

void TComponent::setName(const std::string& name)
{
    if (!name.empty() && owner_) {
        // Checked before the assignment, so a refused name leaves the old one in place.
        TComponent* other = owner_->findComponent(name);
        if (other && other != this)
            throw DescriptionError("Eine Komponente mit der Bezeichnung " + name +
                                   " existiert bereits");
    }
    name_ = name;
    nameChanged();
}

TComponent* TComponent::findComponent(std::string_view name) const
{
    // Searches direct children only; an empty name finds the first unnamed one.
    for (TComponent* c : owned_)
        if (c->name_ == name)
            return c;
    return nullptr;
}

const TComponent::Published& TComponent::published(std::string_view property) const
{
    for (const Published& p : published_)
        if (p.name == property)
            return p;
    throw DescriptionError("Eigenschaft " + std::string(property) + " existiert nicht in " +
                           (name_.empty() ? std::string("der Komponente") : name_));
}

void TComponent::setProperty(std::string_view property, const PropertyValue& value)
{
    published(property).set(value);
}

PropertyValue TComponent::property(std::string_view property) const
{
    return published(property).get();
}

void TComponent::publishErased(std::string name, Getter get, Setter set)
{
    published_.push_back({std::move(name), std::move(get), std::move(set)});
}

void TComponent::failWrongValue(const std::string& property)
{
    throw DescriptionError("Ungültiger Wert für die Eigenschaft " + property);
}
