/*
 * Builds an enum's name table by splitting the text of its declaration into words, then searches
 * it from the front by value or by name.
 */
#include "engine/core/NamedEnum.h"

#include <algorithm>
#include <charconv>

namespace {

/// Removes the first word from `text` and returns it; empty at the end.
std::string_view TakeWord(std::string_view& text) {
    constexpr std::string_view Separators = " ,=";
    text.remove_prefix(std::min(text.find_first_not_of(Separators), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(Separators));
    text.remove_prefix(word.size());
    return word;
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    for (auto word = TakeWord(declaration); !word.empty(); word = TakeWord(declaration)) {
        std::int32_t value = 0;
        // No name starts with a digit, so a word that reads as a number is the value of the name
        // before it: "Apple, Pear = 10, Plum" gives 0, 10 and 11.
        if (std::from_chars(word.begin(), word.end(), value).ec == std::errc{})
            Entries.back().Value = value;
        else
            Entries.push_back({word, Entries.empty() ? 0 : Entries.back().Value + 1});
    }
}

const EnumTable::Entry* EnumTable::Find(std::int32_t value) const {
    // Of names that share a value, the one declared first is found.
    const auto found = std::ranges::find(Entries, value, &Entry::Value);
    return found == Entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(Entries, name, &Entry::Name);
    return found == Entries.end() ? nullptr : &*found;
}
