#pragma once

#include "engine/math/Math.h"

#include <cstdint>

/// A seeded generator (PCG-32) with its own range mapping, so that every build draws the same numbers.
/// Keep each draw in a statement of its own: the order in which arguments are evaluated is not defined.
class Random {
public:
    explicit Random(std::int32_t seed = 0) { Seed(seed); }

    /// Decides the course and the rules. Two players of one match draw from it in the same order.
    static Random& Shared();
    /// For whatever draws every frame or for looks alone: particles, flicker, sound takes, scenery.
    static Random& Cosmetic();

    void Seed(std::int32_t seed);
    std::uint32_t Next();
    /// A generator of its own for draws that must come later, seeded by one draw from this.
    Random Fork() { return Random(std::int32_t(Next())); }

    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but without `max`; `min` when the range is empty. Always takes one draw.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    /// One element of a container that is not empty.
    const auto& Pick(const auto& items) { return items[Range(0, int(std::size(items)))]; }

    bool operator==(const Random&) const = default;

private:
    std::uint64_t State = 0;
};
