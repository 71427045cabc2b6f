#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Defines an enumeration whose member names are also texts: scene names, settings keys, resource names.
/// A member may be given a decimal value, as in any enumeration.
#define NURSERY_NAMED_ENUM(Name, ...)       \
    enum class Name { __VA_ARGS__ };        \
    constexpr const char* membersOf(Name) { \
        return #__VA_ARGS__;                \
    }

namespace nursery {

/// The members of one named enumeration, read from the text of its definition.
class EnumNames {
public:
    explicit EnumNames(std::string_view members);

    template <class Enum>
    static const EnumNames& of() {
        static const EnumNames names(membersOf(Enum{}));
        return names;
    }

    /// Empty for a value that no member has.
    const std::string& name(int value) const;
    std::optional<int> find(std::string_view name) const;
    /// Throws std::runtime_error for an unknown name.
    int require(std::string_view name) const;
    const std::vector<int>& values() const { return values_; }

private:
    std::vector<std::string> names_;
    std::vector<int> values_;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    membersOf(value);
};

/// The member's name as it is spelled in the code.
template <NamedEnum Enum>
const std::string& nameOf(Enum value) {
    return EnumNames::of<Enum>().name(int(value));
}

/// The member of a name, where absence is a normal answer.
template <NamedEnum Enum>
std::optional<Enum> findEnum(std::string_view name) {
    const auto value = EnumNames::of<Enum>().find(name);
    return value ? std::optional(Enum(*value)) : std::nullopt;
}

/// The member of a name; throws std::runtime_error when there is none.
template <NamedEnum Enum>
Enum parseEnum(std::string_view name) {
    return Enum(EnumNames::of<Enum>().require(name));
}

/// Every member, in order.
template <NamedEnum Enum>
std::vector<Enum> allOf() {
    std::vector<Enum> members;
    for (const int value : EnumNames::of<Enum>().values()) members.push_back(Enum(value));
    return members;
}

} // namespace nursery
