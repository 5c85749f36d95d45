/*
 * Turns lists of keys into functions of time. `Through` splits the vector keys into three scalar
 * curves, joins each by the rule it is given, and wraps them in one function.
 */
#include "engine/animation/Track.h"

#include "engine/math/Curve.h"

#include <array>

namespace Tracks {
namespace {

Track Through(const std::vector<Key>& keys, Curve (*join)(std::vector<Curve::Key>)) {
    std::array<Curve, 3> axes;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Curve::Key> points;
        for (const Key& key : keys)
            points.push_back({key.Time, key.Value[axis]});
        axes[axis] = join(std::move(points));
    }
    // The curves are copied into the function, so the track outlives the keys it was made from.
    return [axes](float t) { return Vector3{axes[0].Evaluate(t), axes[1].Evaluate(t), axes[2].Evaluate(t)}; };
}

} // namespace

Track Smooth(const std::vector<Key>& keys) {
    return Through(keys, &Curve::Smooth);
}

Track Linear(const std::vector<Key>& keys) {
    return Through(keys, &Curve::Linear);
}

Track Constant(Vector3 value) {
    return [value](float) { return value; };
}

} // namespace Tracks
