#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The numbers of the placeholders in a text, in rising order and each once; nothing when a brace is out of place.
std::optional<std::vector<int>> PlaceholdersIn(std::string_view text);
