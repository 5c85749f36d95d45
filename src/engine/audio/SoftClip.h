#pragma once

#include <cmath>

/// Leaves a sample alone up to `knee`, and from there bends it smoothly towards `ceiling`.
inline float SoftClip(float sample, float knee, float ceiling) {
    const float excess = std::abs(sample) - knee;
    const float room = ceiling - knee;
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}
