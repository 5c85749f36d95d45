/*
 * Computes boxes round boxes and tests them against the six planes of a projection.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

Bounds Transformed(const Bounds& box, const Matrix4& matrix) {
    const Vector3 centre = matrix * Vector4(box.Centre(), 1);
    const Vector3 half = box.Size() * 0.5f;
    Vector3 reach{};
    // Each matrix column adds its absolute share, so after a quarter turn about z half sizes of
    // (2, 1) reach (1, 2).
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    // A point is inside where -w <= x, y, z <= w in clip space; x >= -w becomes row 3 + row 0 >=
    // 0.
    Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::MaySee(const Bounds& box) const {
    const Vector4 centre(box.Centre(), 1);
    const Vector3 half = box.Size() * 0.5f;
    return std::ranges::all_of(Planes, [&](const Vector4& plane) {
        // Tests the corner furthest along the plane's normal: if even that is behind, the whole
        // box is.
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vector3(plane)), half) >= 0;
    });
}
