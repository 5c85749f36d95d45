/*
 * Works out world volumes as products of three sides, with a sphere's cubed radius taken from the
 * same product.
 */
#include "BrambleFramework/util/Volumes.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Util {

float Vol(Vector3 size) {
    return std::abs(size.x * size.y * size.z);
}

float Vol(const BoxCollider& box) {
    return Vol(box.Size * box.Owner().WorldScale());
}

float Vol(const SphereCollider& sphere) {
    const Vector3 scale = glm::abs(sphere.Owner().WorldScale());
    // The largest axis scale wins: radius 1 at scale (1, -3, 2) becomes 3.
    const float radius = sphere.Radius * std::max({scale.x, scale.y, scale.z});
    return 4 * Pi / 3 * Vol(Vector3(radius));
}

} // namespace Util
