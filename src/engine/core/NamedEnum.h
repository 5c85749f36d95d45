#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` that knows its names: `NAMED_ENUM(Fruit, Apple, Pear = 10);` gives `ToString`,
/// `EnumValues`, `IsDefined` and `ParseEnum`. Use it at namespace scope; values are plain decimal numbers.
#define NAMED_ENUM(Type, ...)                                                                                          \
    enum class Type : std::int32_t;                                                                                    \
    constexpr std::string_view EnumDeclaration(Type) {                                                                 \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Type : std::int32_t { __VA_ARGS__ }

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The enumerators of one `NAMED_ENUM`, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        std::int32_t Value;
    };

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const Entry* Find(std::int32_t value) const;
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> Entries;

private:
    explicit EnumTable(std::string_view declaration);
};

/// The value's name, or its digits when it has none.
template <NamedEnum E>
std::string ToString(E value) {
    const EnumTable::Entry* entry = EnumTable::Of<E>().Find(std::int32_t(value));
    return entry ? std::string(entry->Name) : std::to_string(std::int32_t(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTable::Of<E>().Find(std::int32_t(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable::Entry* entry = EnumTable::Of<E>().Find(name);
    return entry ? std::optional(E(entry->Value)) : std::nullopt;
}

/// Every value, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries)
        values.push_back(E(entry.Value));
    return values;
}
