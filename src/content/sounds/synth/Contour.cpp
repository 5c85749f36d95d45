/*
 * Turns a few evenly spaced values into a smooth per-sample curve. Early, Wobble and scaling
 * return altered copies, and Trace samples At along the length.
 */
#include "content/sounds/synth/Contour.h"

#include "content/sounds/synth/Signal.h"
#include "engine/math/Math.h"

#include <utility>

namespace Synth {

Contour Contour::Early(float haste) const {
    Contour result = *this;
    result.Haste = haste;
    return result;
}

Contour Contour::Wobble(float hertz, float depth, float damping) const {
    Contour result = *this;
    result.WobbleHertz = hertz;
    result.WobbleDepth = depth;
    result.WobbleDamping = damping;
    return result;
}

// Haste and wobble carry over, and as the swing is relative, a scaled pitch wobbles in step with
// the first.
Contour Contour::operator*(float factor) const {
    Contour result = *this;
    for (float& point : result.Points)
        point *= factor;
    return result;
}

// Runs the costly At once every 32 frames and draws straight lines between.
std::vector<float> Contour::Trace(int frames) const {
    constexpr int Stride = 32;
    std::vector<float> values(frames);
    float to = At(0, frames);
    for (int start = 0; start < frames; start += Stride) {
        const float from = std::exchange(to, At(start + Stride, frames));
        for (int i = 0; i < Stride && start + i < frames; ++i)
            values[start + i] = LerpUnclamped(from, to, float(i) / Stride);
    }
    return values;
}

float Contour::At(int frame, int frames) const {
    const float progress = Clamp01(float(frame) / float(std::max(frames, 1)));
    // With a Haste of 2, a quarter of the time covers 1 - 0.75 * 0.75 = 0.4375 of the way. Points
    // must not be empty.
    const float place = (1 - std::pow(1 - progress, Haste)) * float(Points.size() - 1);
    const auto index = std::size_t(place);
    const float value = Lerp(Points[index], Points[std::min(index + 1, Points.size() - 1)], place - index);
    if (WobbleDepth == 0)
        return value;
    const float swing = std::sin(2 * Pi * WobbleHertz * frame / Rate) * std::exp(-WobbleDamping * progress);
    return value * (1 + WobbleDepth * swing);
}

} // namespace Synth
