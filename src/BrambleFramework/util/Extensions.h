#pragma once

#include "engine/math/Random.h"

#include <utility>

/// Further operations on random generators and lists.
namespace Extensions {

/// From `min` up to but without `max`.
inline float NextFloat(Random& generator, float min, float max) {
    return float(min + generator.Next() * 0x1p-32 * (max - min));
}

/// Puts a list in random order, drawing from the shared generator.
void Shuffle(auto& list) {
    for (int unplaced = int(std::size(list)); unplaced > 1; --unplaced)
        std::swap(list[Random::Shared().Range(0, unplaced)], list[unplaced - 1]);
}

} // namespace Extensions
