/*
 * Builds curves by choosing the slopes at their keys, and evaluates them as cubic Hermite pieces.
 * The builders differ only in those slopes; `Evaluate` treats all curves alike and relies on keys
 * sorted by time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at one time form a step, for which 0 stands in for a division by zero.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

} // namespace

Curve Curve::Constant(float value) {
    return Curve{Key{0, value}};
}

Curve Curve::Linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].SlopeOut = keys[i].SlopeIn = Slope(keys[i - 1], keys[i]);
    return Curve(std::move(keys));
}

Curve Curve::Smooth(std::vector<Key> keys) {
    // The end keys are skipped and keep the slopes they came with, flat by default.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5; opposite signs mean a peak or dip, which gets 0.
        const float after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean is the slope that cannot overshoot either neighbour.
        keys[i].SlopeIn = keys[i].SlopeOut = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return Curve(std::move(keys));
}

// `pieces` must be at least 1. Slopes are measured separately on each side of a key, so a kink
// there is kept, and the ends are not probed outside 0 to 1.
Curve Curve::Sampled(const std::function<float(float)>& function, int pieces) {
    constexpr float Nudge = 1e-3f;
    std::vector<Key> keys;
    for (int i = 0; i <= pieces; ++i) {
        const float time = float(i) / float(pieces);
        const float value = function(time);
        keys.push_back({time, value, i > 0 ? (value - function(time - Nudge)) / Nudge : 0,
                        i < pieces ? (function(time + Nudge) - value) / Nudge : 0});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (Points.empty())
        return 0;
    // The first key strictly later than `time`, so `span` below is above 0, and at a step the last
    // key of that time wins.
    const auto next = std::ranges::upper_bound(Points, time, {}, &Key::Time);
    if (next == Points.begin())
        return next->Value;
    const Key& from = *(next - 1);
    if (next == Points.end())
        return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // With 0 to 1 over a span of 2 and both slopes 0.5, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * rest * (rest * from.SlopeOut - t * next->SlopeIn);
}
