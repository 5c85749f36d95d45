#pragma once

#include "engine/math/Math.h"

/// A position and a rotation, without scale.
struct Pose {
    Vector3 Position{};
    Quaternion Rotation = NoRotation;

    /// The pose that `inner`, given relative to this one, has outside it.
    Pose operator*(const Pose& inner) const {
        return {Position + Rotation * inner.Position, Rotation * inner.Rotation};
    }
    Pose Inverse() const { return {glm::conjugate(Rotation) * -Position, glm::conjugate(Rotation)}; }
    bool operator==(const Pose&) const = default;
};
