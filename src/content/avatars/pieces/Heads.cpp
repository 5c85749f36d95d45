/*
 * Models heads, ears, hair and hats round the middle of the head. Paired parts are made on the +x
 * side and then mirrored; both kinds of ears go through Placed for that. PeakedCap and StockingCap
 * raise themselves onto the head, while PointedHat, Brim and Crown stay at the origin for the
 * caller to lift. Person returns a Face, which takes more paint; the other functions return a
 * plain Shape.
 */
#include "content/avatars/pieces/Heads.h"

namespace Toys {

namespace {

/// Sets an ear that stands on the origin on both sides of the head.
Shape Placed(const Shape& ear, const EarStyle& style) {
    // The 0.9 sinks the root below the skull's surface, so that no gap opens. A bearing of 42
    // gives an angle of 48 and a root near (0.166, 0.167).
    const Vector2 root = Polar(0.9f, 90 - style.Bearing) * Vector2(SkullRadii);
    return ear.Turned(0, 0, -style.Bearing - style.Droop).At({root, -0.01f}).Mirrored();
}

} // namespace

Shape Skull(Color color, Vector3 radii) {
    return Ball(radii, color, 18);
}

Shape Jowls(Color color, Vector3 radii) {
    return Skull(color, radii).Warped([&](Vector3 p) {
        // The width factor runs from 0.82 at the crown through 1.02 in the middle to 1.22 at the
        // chin.
        return Vector3{p.x * (1.02f - 0.2f * p.y / radii.y), p.y, p.z};
    });
}

Face Person(Color skin) {
    return Face({Skull(skin), Ball({0.04f, 0.052f, 0.03f}, skin, 6).At(0.275f, -0.035f, 0.02f).Mirrored()})
        .Nose(skin * Color{1, 0.86f, 0.84f});
}

Shape RoundEars(const EarStyle& style) {
    const Vector2 size = style.Size;
    const Shape inside = Dome(1, 90, 10).Turned(90, 0, 0).Scaled({size * 0.64f, 0.024f}).Painted(style.Inside);
    // The inside reaches 0.028 + 0.024 = 0.052 forwards, past the 0.042 of the outside, which
    // would otherwise hide it.
    return Placed(Shape{Ball({size, 0.042f}, style.Outside), inside.At(0, 0, 0.028f)}.At(0, size.y * 0.8f, 0), style);
}

Shape PointedEars(const EarStyle& style) {
    const auto blade = [&](float share, Color color) {
        return Spike({0, -0.02f, 0}, {0, style.Size.y * 2 * share, 0}, style.Size.x * share, color, 8);
    };
    const Shape inside = blade(0.72f, style.Inside).Scaled(0.9f, 1, 0.4f).At(0, 0.015f, style.Size.x * 0.33f);
    return Placed({blade(1, style.Outside).Scaled(1, 1, 0.55f), inside}, style);
}

Shape CheekFur(Color color, float length) {
    return Shape{Spike({0.21f, -0.04f, 0.05f}, {0.27f + length, -0.05f, 0.03f}, 0.06f, color),
                 Spike({0.18f, -0.1f, 0.05f}, {0.24f + length, -0.15f, 0.03f}, 0.06f, color)}
        .Mirrored();
}

Shape Hair(Color color) {
    // The lathe carries on from the dome's edge, which at 96 degrees lies at (0.995, -0.104), and
    // turns the rim inwards.
    const Shape cap{Dome(1, 96, 16), Lathe({{0.85f, -0.15f}, {0.995f, -0.104f}}, 16)};
    // Turning comes before scaling: a unit ball keeps its form when turned, while a turned
    // ellipsoid would no longer match the skull.
    return cap.Turned(-46, 0, 0).Scaled(SkullRadii + 0.024f).Painted(color).Glossy(0.4f);
}

Shape Fringe(Color color, float sweep) {
    Shape locks;
    for (const float yaw : {-54.f, -20.f, 16.f, 52.f}) {
        const float pitch = std::abs(yaw) > 40 ? -33 : -45;
        // The sweep comes first, so that it turns a lock about its own middle and does not shift
        // it along the head.
        locks += Ball({0.088f, 0.068f, 0.045f}, color, 8).Turned(0, 0, sweep).At(0, 0, 0.258f).Turned(pitch, yaw, 0);
    }
    return locks.Glossy(0.4f);
}

Shape LongHair(Color color, float length) {
    // Extra length goes mostly downwards: at 0.3 the lock spans 0.076 to -0.296.
    const Shape lock = Ball({0.085f, length * 0.62f, 0.1f}, color, 8).At(0.235f, 0.04f - length * 0.5f, -0.05f);
    return Shape{Hair(color), lock.Mirrored(),
                 Ball({0.25f, length * 0.6f, 0.15f}, color).At(0, 0.04f - length * 0.45f, -0.14f)}
        .Glossy(0.4f);
}

Shape Beard(Color color, float length) {
    const Outline profile{{0, -length},    {0.07f, -length * 0.85f}, {0.16f, -length * 0.42f},
                          {0.19f, -0.02f}, {0.14f, 0.03f},           {0, 0.04f}};
    return {Lathe(profile, 10).Scaled(1, 1, 0.6f).Turned(-14, 0, 0).At(0, -0.175f, 0.15f).Painted(color),
            Ball({0.06f, 0.1f, 0.09f}, color, 8).Turned(0, 0, -25).At(0.2f, -0.14f, 0.1f).Mirrored()};
}

Shape Moustache(Color color, float width) {
    return Ball({width, 0.032f, 0.035f}, color, 8).Turned(0, 18, -14).At(width * 0.82f, -0.11f, 0.245f).Mirrored();
}

Shape Crest(const std::vector<Color>& colors, Vector3 radii) {
    Shape row;
    float pitch = 32;
    for (const Color color : colors) {
        // Five colours stand at pitches of 32, 3, -26, -55 and -84; an empty list gives an empty
        // shape.
        row += Ball(radii, color, 8).At(0, 0.26f, 0).Turned(pitch, 0, 0);
        pitch -= 29;
    }
    return row;
}

Shape PointedHat(Color color, float radius, float height) {
    const Outline profile{{radius, 0},
                          {radius * 0.7f, height * 0.3f},
                          {radius * 0.44f, height * 0.58f},
                          {radius * 0.2f, height * 0.84f},
                          {0, height}};
    const auto bend = [&](Vector3 p) {
        // The cube leaves the foot in place and bends the tip most: by 0.42 of the height
        // sideways, against an eighth of that halfway up.
        return p + Vector3{0.42f, -0.12f, 0.05f} * (p.y * p.y * p.y / (height * height));
    };
    return Lathe(profile, 12).Warped(bend).Painted(color).Glossy(0.2f);
}

Shape Brim(Color color, float radius) {
    return Lathe({{0, -0.015f}, {radius - 0.015f, -0.015f}, {radius, 0}, {radius - 0.015f, 0.015f}, {0, 0.025f}}, 16)
        .Painted(color)
        .Glossy(0.3f);
}

Shape StockingCap(Color color, Color fur, Vector3 tip) {
    const Shape cap{
        Strand({{0, 0.03f, 0}, {tip.x * 0.2f, 0.17f, tip.z * 0.2f}, {tip.x * 0.65f, 0.25f, tip.z * 0.65f}, tip}, 0.17f,
               0.03f, color, 8),
        Dome(0.24f, 90, 12).Scaled(1, 0.72f, 1).Painted(color), Ring(0.235f, 0.048f, fur), Ball(0.06f, fur, 8).At(tip)};
    return cap.At(0, 0.15f, 0).Turned(-14, 0, 0);
}

Shape PeakedCap(Color color, Color peak) {
    return Shape{Dome(0.278f, 90, 16).Scaled(1, 0.74f, 0.98f).Painted(color).Glossy(0.3f),
                 Ball({0.2f, 0.022f, 0.17f}, peak).At(0, 0.005f, 0.235f), Ball(0.03f, peak, 6).At(0, 0.205f, 0)}
        .At(0, 0.115f, 0);
}

Shape Crown(float radius, Color color) {
    return Shape{Cylinder(radius, radius * 0.5f, 0, 10).At(0, radius * 0.25f, 0).Painted(color),
                 Spike({0, radius * 0.3f, radius * 0.75f}, {0, radius * 1.35f, radius * 1.1f}, radius * 0.42f, color, 4)
                     .Around(5)}
        .Glossy(0.9f);
}

} // namespace Toys
