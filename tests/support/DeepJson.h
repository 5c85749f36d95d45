#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// The JSON text of a 1 inside `depth` pairs of `opening` and `closing`, such as `{"a": ` and `}`.
inline std::string DeepJson(std::string_view opening, std::string_view closing, int depth = 100'000) {
    return fmt::format("{}1{}", fmt::join(std::vector(depth, opening), ""), fmt::join(std::vector(depth, closing), ""));
}

/// A JSON list of zeros, `bytes` long.
inline std::string ListOfZeros(std::size_t bytes) {
    std::string list = "[0";
    while (list.size() + 3 <= bytes)
        list += ",0";
    list.resize(bytes - 1, ' ');
    return list + "]";
}

/// A flat object of null members, `bytes` long.
inline std::string ObjectOfNulls(std::size_t bytes) {
    std::string object = "{";
    for (int member = 0; object.size() + 20 < bytes; ++member)
        object += fmt::format(R"({}"{:08}": null)", member ? ", " : "", member);
    object.resize(bytes - 1, ' ');
    return object + "}";
}
