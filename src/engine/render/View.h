#pragma once

#include "engine/math/Math.h"

#include <cstdint>

/// Where a picture is seen from.
struct View {
    Vector3 Position{};
    Quaternion Rotation = NoRotation;
    Matrix4 Projection{1};
    std::uint32_t CullingMask = ~0u;

    Vector3 Right() const { return Rotation * Axis::Right; }
    Vector3 Up() const { return Rotation * Axis::Up; }
    Vector3 Forward() const { return Rotation * Axis::Forward; }

    /// Projects an offset from `Position`. Drawing works in such offsets, which stay exact far from the origin.
    Matrix4 OffsetToClip() const { return Projection * glm::mat4_cast(glm::conjugate(Rotation)); }
    Matrix4 WorldToClip() const { return glm::translate(OffsetToClip(), -Position); }
};
