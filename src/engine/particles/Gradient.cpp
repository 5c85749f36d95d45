/*
 * Looks colours up between the two stops around a position and holds the nearest stop's colour
 * beyond the ends.
 */
#include "engine/particles/Gradient.h"

#include "engine/math/Math.h"

#include <algorithm>

Gradient Gradient::Fade(float in, float out) {
    const Color clear = Colors::White.WithAlpha(0);
    return {{0, clear}, {in, Colors::White}, {out, Colors::White}, {1, clear}};
}

Color Gradient::Evaluate(float at) const {
    if (Stops.empty())
        return Colors::White;
    // This finds the first stop strictly past `at`, so the two blended stops never share a
    // position. Fade(0.2, 0.8) at 0.1 blends halfway from clear to white.
    const auto after = std::ranges::upper_bound(Stops, at, {}, &Stop::At);
    if (after == Stops.begin())
        return after->Value;
    const Stop& before = *std::prev(after);
    return after == Stops.end() ? before.Value
                                : Lerp(before.Value, after->Value, InverseLerp(before.At, after->At, at));
}
