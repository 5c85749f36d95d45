#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
// GLM leaves a default-constructed value unset, so always initialise: `Vector3 v{}`, `Quaternion q = NoRotation`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quaternion NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

/// An axis-aligned box.
struct Bounds {
    Vector3 Min{};
    Vector3 Max{};

    Vector3 Centre() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
};

/// A half-line; `Direction` has length 1.
struct Ray {
    Vector3 Origin{};
    Vector3 Direction = Axis::Forward;

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

/// A rectangle by its lower left and upper right corners.
struct Rect {
    Vector2 Min{};
    Vector2 Max{};

    Vector2 Centre() const { return (Min + Max) * 0.5f; }
    Vector2 Size() const { return Max - Min; }
    bool Contains(Vector2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Interpolates linearly; `t` outside 0 to 1 extrapolates.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Interpolates linearly with `t` held to 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, held to 0 to 1.
float InverseLerp(float from, float to, float value);

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalised(Vector3 v);

/// The angle between two directions, 0 to 180.
float Angle(Vector3 a, Vector3 b);

/// The angle of the shortest turn between two rotations, 0 to 180.
float Angle(Quaternion a, Quaternion b);

float MoveTowards(float from, float to, float maxDistance);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

/// Turns the direction and blends the length of one vector into another.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// One step of a critically damped spring that reaches `to` in about `smoothTime` seconds.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime);

/// The rotation of Euler angles, applied about z, then x, then y: (0, 90, 0) faces +x.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The Euler angles of a rotation, each from 0 to 360.
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

/// The shortest turn that takes one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

/// Smooth gradient noise from 0 to 1.
float PerlinNoise(float x, float y);
