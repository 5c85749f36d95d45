#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The sum, held at the limits of an int. Stored counters can hold any value, so plain addition could overflow.
constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
    return int(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
