#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <vector>

/// How an offset, a set of Euler angles or a scale changes over the seconds of a clip.
using Track = std::function<Vector3(float seconds)>;

/// Tracks through key values, given in order of time. They hold their end values beyond the keys.
namespace Tracks {

struct Key {
    float Time = 0;
    Vector3 Value{};
};

/// Flows through the keys, and eases at peaks and at both ends.
Track Smooth(const std::vector<Key>& keys);
Track Linear(const std::vector<Key>& keys);
Track Constant(Vector3 value);

} // namespace Tracks
