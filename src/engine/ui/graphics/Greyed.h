#pragma once

#include "engine/math/Color.h"

/// A colour as a control that is off shows it: a pale, slightly blue grey. White stays white.
constexpr Color Greyed(Color colour) {
    const float darkness = 1 - (0.3f * colour.R + 0.59f * colour.G + 0.11f * colour.B);
    return {1 - 0.72f * darkness, 1 - 0.69f * darkness, 1 - 0.54f * darkness, colour.A};
}
