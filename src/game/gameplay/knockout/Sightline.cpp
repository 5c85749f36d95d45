#include "game/gameplay/knockout/Sightline.h"

#include "engine/physics/Physics.h"
#include "game/gameplay/Layers.h"

namespace {

constexpr std::uint32_t Opaque = ~Layers::Mask(Layers::Avatar);
constexpr float Elbowroom = 0.3f; ///< Round the viewpoint.
constexpr float BodyRadius = 0.2f;
constexpr int Bearings = 12;
/// In degrees. The lowest looks under the track, at whatever floats there.
constexpr float Elevations[]{12, 35, 60};

/// With a margin on every side, so that the view does not just graze what hid the target.
bool IsWideOpen(Vector3 target, Vector3 offset) {
    constexpr float Margin = 0.7f;
    const Vector3 side = normalize(cross(offset, Axis::Up)) * Margin;
    return Sightline::IsClear(target, offset) && Sightline::IsClear(target, offset + side) &&
           Sightline::IsClear(target, offset - side) && Sightline::IsClear(target, offset - Axis::Up * (Margin / 2));
}

} // namespace

bool Sightline::IsClear(Vector3 target, Vector3 offset) {
    const float distance = length(offset);
    if (distance <= BodyRadius)
        return true;
    // From the outside in: a ray does not notice what it starts in, and a squashed body lies inside its crusher.
    return !Physics::CheckSphere(target + offset, Elbowroom, Opaque) &&
           !Physics::Raycast({target + offset, -offset / distance}, distance - BodyRadius, Opaque);
}

Vector3 Sightline::NearestClear(Vector3 target, Vector3 offset) {
    if (IsClear(target, offset))
        return offset;
    std::optional<Vector3> best;
    for (const float elevation : Elevations)
        for (int bearing = 0; bearing < Bearings; ++bearing) {
            const Vector3 other =
                Euler(-elevation, 360.f * float(bearing) / Bearings, 0) * Axis::Forward * length(offset);
            if ((!best || dot(other, offset) > dot(*best, offset)) && IsWideOpen(target, other))
                best = other;
        }
    return best.value_or(offset);
}
