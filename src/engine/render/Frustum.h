#pragma once

#include "engine/math/Math.h"

#include <array>

/// The box round two others.
Bounds Union(const Bounds& a, const Bounds& b);
/// The box round a box that was moved, turned and scaled.
Bounds Transformed(const Bounds& box, const Matrix4& matrix);

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// False only for a box that is certainly out of sight.
    bool MaySee(const Bounds& box) const;

private:
    std::array<Vector4, 6> Planes;
};
