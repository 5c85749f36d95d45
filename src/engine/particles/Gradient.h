#pragma once

#include "engine/math/Color.h"

#include <initializer_list>
#include <vector>

/// Colours along 0 to 1, joined by straight blends. Without stops it is white.
class Gradient {
public:
    struct Stop {
        float At = 0;
        Color Value;
    };

    Gradient() = default;
    /// The stops go in rising order.
    Gradient(std::initializer_list<Stop> stops) : Stops(stops) {}
    /// White that is fully there from `in` to `out`, and clear at both ends.
    static Gradient Fade(float in, float out);

    Color Evaluate(float at) const;

private:
    std::vector<Stop> Stops;
};
