#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Kit {

constexpr Color Lighter(Color color, float amount) {
    return Lerp(color, Colors::White.WithAlpha(color.A), amount);
}

/// Shade leans towards violet, never towards grey.
constexpr Color Darker(Color color, float amount) {
    return Lerp(color, color * Color{0.2f, 0.14f, 0.42f, 1}, amount);
}

} // namespace Kit
