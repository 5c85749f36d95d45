/*
 * Models shared scenery pieces from simple solids that are painted, scaled, warped and joined. The
 * order of the steps matters, since each works on the shape that the one before it left.
 */
#include "content/scenery/Nature.h"

using namespace Kit;

namespace Nature {

Shape Mound(Vector3 radii, Color color, int sides) {
    return Dome(1, 100, sides).Scaled(radii).Painted(color);
}

Shape Isle(float radius, Color shore, Color top) {
    const float inland = radius * 0.8f;
    const Shape beach = Lathe({{radius * 1.04f, -0.05f}, {radius * 0.94f, 0.14f}, {inland * 0.9f, 0.24f}}, 20);
    const Shape land =
        Lathe({{inland, 0.15f}, {inland * 0.96f, 0.33f}, {inland * 0.8f, IsleHeight}, {0, IsleHeight}}, 20);
    // Shore and land are warped as one, so both swell by the same factor at any angle.
    return Lumpy({beach.Painted(shore), land.Painted(top).Faded(Darker(top, 0.2f), {0, 0.4f, 0}, {0, 0.1f, 0})}, 0.06f);
}

Shape Rock(float radius, Color stone, Color cap) {
    const int sides = radius > 1 ? 14 : 8;
    const Shape boulder = Dome(radius, 115, sides).Painted(stone).Faded(Darker(stone, 0.3f), {0, radius / 2, 0}, {});
    return Lumpy({boulder, Dome(radius * 1.05f, 42, sides).Painted(cap)}, 0.13f)
        .Scaled(1, 0.8f, 1)
        .At(0, radius / 5, 0);
}

Shape Leaf(float length, float width, float droop, Color color) {
    // Modelled upright at unit size, then laid along +z. The bend comes last because it needs the
    // real length; it grows with the square of the distance, so a droop of 0.4 lowers the middle
    // by 0.1.
    return Lathe({{0, 0}, {0.42f, 0.25f}, {0.5f, 0.5f}, {0.34f, 0.78f}, {0, 1}}, 4)
        .Painted(Darker(color, 0.14f))
        .Faded(Lighter(color, 0.12f), {}, Axis::Up)
        .Turned(90, 0, 0)
        .Scaled(width, width * 0.22f, length)
        .Warped([=](Vector3 p) { return p - Axis::Up * (droop * p.z * p.z / (length * length)); });
}

Outline Rosette(int petals, float radius) {
    Outline outline;
    const float step = 360.f / float(petals);
    // Each point is a share of the radius and of the petal's angle. The first, at half the radius,
    // is the notch that also ends the petal before, so five petals need 25 points.
    for (int petal = 0; petal < petals; ++petal)
        for (const Vector2 point : {Vector2{0.5f, 0}, {0.86f, 0.18f}, {1, 0.38f}, {1, 0.62f}, {0.86f, 0.82f}})
            outline.push_back(Polar(radius * point.x, step * (float(petal) + point.y)));
    return outline;
}

Shape Eyes(Vector3 right, float radius) {
    return Sphere(radius, 6).Painted(Ink).Glossy().At(right).Mirrored();
}

Shape WideEyes(Vector3 right, float radius) {
    return {Sphere(radius, 7).Painted(White).Glowing(0.4f).At(right).Mirrored(),
            Eyes(right + Vector3{0, 0.35f, 0.55f} * radius, radius * 0.52f)};
}

Shape Bubbles(Color color) {
    const Shape bubble = Dome(1, 90, 8).Painted(color).Glossy(1).Glowing(0.4f);
    return {bubble.Scaled(0.2f), bubble.Scaled(0.12f).At(0.36f, 0, 0.14f), bubble.Scaled(0.09f).At(-0.12f, 0, 0.38f)};
}

Shape Lumpy(const Shape& shape, float amount) {
    return shape.Warped([amount](Vector3 p) {
        const float angle = std::atan2(p.z, p.x);
        // Whole multiples of the angle make the warp meet itself after a full turn. Heights stay
        // as they are.
        const float swell = 1 + amount * (0.7f * std::sin(3 * angle + 1) + 0.5f * std::sin(2 * angle));
        return Vector3{p.x * swell, p.y, p.z * swell};
    });
}

} // namespace Nature
