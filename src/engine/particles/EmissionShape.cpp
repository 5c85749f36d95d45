/*
 * Picks a random starting point and direction for a box, sphere, circle or cone, first around the
 * origin and then shifted by `Centre`.
 */
#include "engine/particles/EmissionShape.h"

Ray EmissionShape::Draw(Random& random) const {
    Ray way = DrawAroundCentre(random);
    way.Origin += Centre;
    return way;
}

Ray EmissionShape::DrawAroundCentre(Random& random) const {
    if (Form == Kind::Box) {
        Vector3 point{};
        for (int axis = 0; axis < 3; ++axis)
            point[axis] = random.Range(-0.5f, 0.5f) * Size[axis];
        // The exact middle has no outward direction, so `Direction` serves.
        return {point, point == Vector3{} ? Direction : glm::normalize(point)};
    }
    if (Form == Kind::Sphere) {
        const Vector3 outwards = random.OnUnitSphere();
        // `FromEdge` skips this draw, so it also changes what the generator gives next.
        const float reach = FromEdge ? 1 : std::cbrt(random.Value());
        return {outwards * (reach * Radius), outwards};
    }

    const Vector3 axis = Normalised(Direction);
    const float bearing = random.Range(0.f, 2 * Pi);
    const float reach = FromEdge ? 1 : std::sqrt(random.Value());
    const Vector3 outwards = FromToRotation(Axis::Up, axis) * Vector3{std::cos(bearing), 0, std::sin(bearing)};
    // The tilt grows from the axis outwards: with a `ConeAngle` of 30, a point halfway out leans
    // 15 degrees. A circle sends everything straight outwards.
    const float tilt = glm::radians(Form == Kind::Circle ? 90 : ConeAngle * reach);
    return {outwards * (reach * Radius), axis * std::cos(tilt) + outwards * std::sin(tilt)};
}
