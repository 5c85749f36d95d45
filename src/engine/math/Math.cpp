/*
 * Implements vector, rotation and noise helpers on top of GLM. Most of them lean on `Normalised`,
 * which yields zero instead of dividing by a vanishing length, and handle that zero or other
 * degenerate input as a case of its own. Rotations are built from `AngleAxis` and
 * `FromToRotation`, with degrees outside and radians inside.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float Tiny = 1e-6f;

Vector3 AnyPerpendicular(Vector3 direction) {
    // The cross product with a nearly parallel axis would vanish, so a direction close to x is
    // crossed with y instead.
    return Normalised(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 2 gives -8 / -10 = 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vector3 Normalised(Vector3 v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : Vector3{};
}

float Angle(Vector3 a, Vector3 b) {
    // The lengths cancel out, so the inputs need not be unit vectors, and `atan2` stays accurate
    // near 0 and 180 where an arc cosine does not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way round.
    return glm::degrees(2 * std::atan2(glm::length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float MoveTowards(float from, float to, float maxDistance) {
    // Landing exactly on `to` when it is in reach prevents overshooting and jitter around it.
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalised(to - from) * maxDistance;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < Tiny || toLength < Tiny)
        return Lerp(from, to, t);
    const Quaternion turn = glm::slerp(NoRotation, FromToRotation(from, to), Clamp01(t));
    // (2, 0, 0) to (0, 0, 4) at 0.5 turns by 45 degrees and has length 3.
    return turn * (from / fromLength) * Lerp(fromLength, toLength, t);
}

// Solves the spring exactly over the step rather than approximating it, so long steps stay stable.
// The caller keeps `velocity` between calls, as it is both read and updated.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vector3 error = from - to;
    const Vector3 drift = (velocity + omega * error) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return to + (error + drift) * decay;
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which is the cosine of the pitch.
    const float level = std::hypot(m[2].x, m[2].z);
    Vector3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    Vector3 degrees = glm::degrees(radians);
    // Brings -90 to 270, but turns a rounding error such as -0.0005 into 0 instead of nearly 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::max(degrees[axis], 0.f);
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalised(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalised(forward);
    if (z == Vector3{})
        return NoRotation;
    const Vector3 x = Normalised(glm::cross(up, z));
    // `forward` runs along `up`, which leaves the roll open, so the shortest turn is used.
    if (x == Vector3{})
        return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalised(from);
    const Vector3 b = Normalised(to);
    const float w = 1 + glm::dot(a, b);
    // Opposite directions: the cross product vanishes too, and a half turn about any perpendicular
    // axis will do.
    if (w < Tiny)
        return AngleAxis(180, AnyPerpendicular(a));
    // Normalising (1 + cos, sin) halves the angle without trigonometry: at 90 degrees, (1, 1)
    // becomes the cosine and sine of 45.
    return glm::normalize(Quaternion{w, glm::cross(a, b)});
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The first test also catches equal rotations, whose angle of 0 must not become the divisor.
    return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each column is a rotated axis times its own scale, which equals move * rotate * scale.
    return {Vector4{axes[0] * scale.x, 0}, Vector4{axes[1] * scale.y, 0}, Vector4{axes[2] * scale.z, 0},
            Vector4{position, 1}};
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2{x, y}));
}
