#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// The JSON text of a 1 inside `depth` pairs of `opening` and `closing`, such as `{"a": ` and `}`.
inline std::string DeepJson(std::string_view opening, std::string_view closing, int depth = 100'000) {
    return fmt::format("{}1{}", fmt::join(std::vector(depth, opening), ""), fmt::join(std::vector(depth, closing), ""));
}
