#pragma once

#include <cstdint>
#include <functional>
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

    using Getter = std::function<PropertyValue()>;
    using Setter = std::function<void(const PropertyValue&)>;

    void publish(std::string name, Getter get, Setter set);
    void publishBool(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    void publishInt(std::string name, std::function<std::int64_t()> get,
                    std::function<void(std::int64_t)> set);
    void publishString(std::string name, std::function<std::string()> get,
                       std::function<void(const std::string&)> set);
    // A property whose values are bare words of a description (clBtnFace).
    void publishIdentifier(std::string name, std::function<std::string()> get,
                           std::function<void(const std::string&)> set);

private:
    // Publishes a property whose description values are of the kind T.
    template <typename T>
    void publishTyped(std::string name, std::function<T()> get, std::function<void(const T&)> set);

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
