#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A symbolic value in a description, such as a colour name.
struct Identifier {
    std::string name;
    bool operator==(const Identifier&) const = default;
};

// A value that a description gives to a published property.
using PropertyValue = std::variant<bool, std::int64_t, std::string, Identifier>;

// The base of everything a window description can declare: a component has an
// owner, which releases it when it is itself released, a name under which its
// owner knows it, and published properties that a description sets by name.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* owner() const noexcept { return owner_; }

    const std::string& name() const noexcept { return name_; }
    // Fails with a DescriptionError when the owner already has a component of
    // that name; the empty name may repeat.
    void setName(const std::string& name);

    // The components this one owns, in the order of their creation.
    const std::vector<TComponent*>& components() const noexcept { return owned_; }
    TComponent* findComponent(std::string_view name) const;

    // Sets a published property by name. An unknown property, or a value of
    // the wrong kind, fails with a DescriptionError naming both.
    void setProperty(std::string_view property, const PropertyValue& value);
    PropertyValue property(std::string_view property) const;

protected:
    // Runs after the name has changed, so that a derived component can pass
    // it on (a control gives it to its widget).
    virtual void nameChanged() {}

    // Publishes a property in one line, by the member functions that read and
    // write it: publish("checked", &TCheckBox::checked, &TCheckBox::setChecked).
    // A bool getter makes a flag, any other integer a number, a string a text.
    template <typename C, typename V, typename A>
    void publish(std::string name, V (C::*get)() const, void (C::*set)(A));
    // The same for a property whose values are bare words of a description
    // (clBtnFace).
    template <typename C>
    void publishWord(std::string name, std::string (C::*get)() const,
                     void (C::*set)(const std::string&));

private:
    using Getter = std::function<PropertyValue()>;
    using Setter = std::function<void(const PropertyValue&)>;

    void publishErased(std::string name, Getter get, Setter set);
    // The value of the kind T, or a DescriptionError naming the property.
    template <typename T>
    static const T& expect(const PropertyValue& value, const std::string& property);
    [[noreturn]] static void failWrongValue(const std::string& property);
    struct Published {
        std::string name;
        Getter get;
        Setter set;
    };
    const Published& published(std::string_view property) const;

    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> owned_;
    std::vector<Published> published_;
};

template <typename T>
const T& TComponent::expect(const PropertyValue& value, const std::string& property)
{
    if (const T* v = std::get_if<T>(&value))
        return *v;
    failWrongValue(property);
}

template <typename C, typename V, typename A>
void TComponent::publish(std::string name, V (C::*get)() const, void (C::*set)(A))
{
    using Value = std::decay_t<V>;
    using Stored = std::conditional_t<std::is_same_v<Value, bool>, bool,
                                      std::conditional_t<std::is_integral_v<Value>, std::int64_t, Value>>;
    C* self = static_cast<C*>(this);
    std::string key = name;
    publishErased(
        std::move(name), [self, get] { return PropertyValue(Stored((self->*get)())); },
        [self, set, key](const PropertyValue& v) {
            (self->*set)(static_cast<std::decay_t<A>>(expect<Stored>(v, key)));
        });
}

template <typename C>
void TComponent::publishWord(std::string name, std::string (C::*get)() const,
                             void (C::*set)(const std::string&))
{
    C* self = static_cast<C*>(this);
    std::string key = name;
    publishErased(
        std::move(name), [self, get] { return PropertyValue(Identifier{(self->*get)()}); },
        [self, set, key](const PropertyValue& v) { (self->*set)(expect<Identifier>(v, key).name); });
}
