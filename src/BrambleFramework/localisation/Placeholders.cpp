#include "BrambleFramework/localisation/Placeholders.h"

#include <charconv>
#include <set>

std::optional<std::vector<int>> PlaceholdersIn(std::string_view text) {
    std::set<int> numbers;
    for (std::size_t at; (at = text.find_first_of("{}")) != text.npos;) {
        text.remove_prefix(at);
        if (text.starts_with("{{") || text.starts_with("}}")) {
            text.remove_prefix(2);
            continue;
        }
        const std::size_t close = text.find('}');
        if (close == 0 || close == text.npos)
            return std::nullopt;
        int number = -1;
        const char after = *std::from_chars(&text[1], &text[close], number).ptr;
        if (number < 0 || (after != '}' && after != ':'))
            return std::nullopt;
        numbers.insert(number);
        text.remove_prefix(close + 1);
    }
    return std::vector(numbers.begin(), numbers.end());
}
