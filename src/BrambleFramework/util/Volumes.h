#pragma once

#include "engine/math/Math.h"

class BoxCollider;
class SphereCollider;

namespace Util {

/// The volume of a box of that size.
float Vol(Vector3 size);
/// The volume that the collider takes up in the world.
float Vol(const BoxCollider& box);
float Vol(const SphereCollider& sphere);

} // namespace Util
