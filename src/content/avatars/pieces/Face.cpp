/*
 * Draws features onto a solid by projecting flat outlines along a view direction. Solid holds the
 * surface in head space, Front a copy of it turned into the current view, and Marks the finished
 * features, turned back again by Keep. Front never receives the marks, so a feature lands on the
 * solids and not on earlier features. Add and From therefore affect just the calls that follow
 * them, and the named features, such as Muzzle or Grin, are chains of these few steps.
 */
#include "content/avatars/pieces/Face.h"

#include <algorithm>

namespace Toys {

namespace {

Outline Reflected(Outline outline) {
    // Negating x also reverses the direction in which the points run, so Patch gets outlines of
    // both windings.
    for (Vector2& point : outline)
        point.x = -point.x;
    return outline;
}

Outline Moved(Outline outline, Vector2 offset) {
    for (Vector2& point : outline)
        point += offset;
    return outline;
}

} // namespace

Outline Ellipse(Vector2 middle, Vector2 radii, float degrees) {
    const float size = std::max(radii.x, radii.y);
    const Vector2 across = Polar(1, degrees), up = Polar(1, degrees + 90);
    // Small ellipses get fewer points, by their larger radius: 0.013 gives 8, 0.034 gives 12 and
    // 0.045 or more gives 16.
    Outline outline = CircleOutline(1, size < 0.022f ? 8 : size < 0.045f ? 12 : 16);
    for (Vector2& point : outline)
        point = middle + across * point.x * radii.x + up * point.y * radii.y;
    return outline;
}

Outline Disc(float x, float y, float radius) {
    return Ellipse({x, y}, Vector2{radius});
}

Outline Panel(Vector2 middle, Vector2 size, float radius) {
    return Moved(radius > 0 ? Rounded(BoxOutline(size), radius) : BoxOutline(size), middle);
}

Outline Twinkle(float x, float y, float radius, int points) {
    return Moved(StarOutline(points, radius, radius * 0.48f), {x, y});
}

Outline Bend(Vector2 from, Vector2 to, float sag) {
    constexpr int Pieces = 6;
    Outline points;
    for (int i = 0; i <= Pieces; ++i) {
        const float t = float(i) / Pieces;
        // The parabola 4t(1 - t) is 0 at both ends and 1 in the middle, so the middle drops by
        // exactly `sag`; a negative sag arches the line upward.
        points.push_back(Lerp(from, to, t) - Vector2{0, 4 * sag * t * (1 - t)});
    }
    return points;
}

Face& Face::Add(const Shape& solid) {
    // The solid is given and kept in head space whatever the view; just the copy for Front is
    // turned.
    Solid += solid;
    Front.Include(solid.Turned(glm::inverse(View)));
    return *this;
}

Face& Face::From(float pitch, float yaw) {
    // Front is rebuilt from Solid because its contents were turned for the old view. Existing
    // marks stay put, since Keep has already brought them into head space.
    View = Euler(-pitch, yaw, 0);
    Front = {};
    Front.Include(Solid.Turned(glm::inverse(View)));
    return *this;
}

Face& Face::Keep(const Shape& mark) {
    Marks += mark.Turned(View);
    return *this;
}

Face& Face::Paint(const Outline& outline, Color color, float glow) {
    return Keep(Front.Patch(outline).Painted(color).Glossy(0.3f).Glowing(glow));
}

Face& Face::PaintPair(const Outline& outline, Color color, float glow) {
    return Paint(outline, color, glow).Paint(Reflected(outline), color, glow);
}

Face& Face::Line(const Outline& points, float width, Color color) {
    return Keep(Front.Stroke(points, width).Painted(color));
}

Face& Face::LinePair(const Outline& points, float width, Color color) {
    return Line(points, width, color).Line(Reflected(points), width, color);
}

Face& Face::Stick(const Shape& shape, float x, float y) {
    // The shape's forward axis is turned to the surface normal and its origin set on the surface,
    // so it should be modelled facing +z.
    const Projector::Hit hit = Front.Find({x, y}, {0, y});
    return Keep(shape.Turned(LookRotation(hit.Normal)).At(hit.Position));
}

Face& Face::StickPair(const Shape& shape, float x, float y) {
    return Stick(shape, x, y).Stick(shape.Scaled(-1, 1, 1), -x, y);
}

Face& Face::Eye(float side, const EyeStyle& style) {
    const Vector2 middle{side * style.Gap, style.Y};
    const Vector2 radii = (style.Beady ? Vector2{0.044f, 0.056f} : Vector2{0.063f, 0.075f}) * style.Size;
    // The lid is a straight line through a point `Open` radii above the middle. Multiplying the
    // slant by `side` mirrors it: a positive slant lowers the lid toward the nose on both eyes.
    // With Open 0.3 and a vertical radius of 0.0675, it crosses 0.02 above the middle.
    const auto lidAt = [&](float x) { return middle.y + radii.y * style.Open + style.Slant * side * (x - middle.x); };
    // Offsets and sizes are shares of the eye's radii.
    const auto layer = [&](Vector2 offset, Vector2 size, Color color, float glow, float overLid = 0) {
        Outline outline = Ellipse(middle + offset * radii, size * radii);
        // Points above the lid are pulled down onto it, which flattens the top and keeps the
        // number of points.
        for (Vector2& point : outline)
            point.y = std::min(point.y, lidAt(point.x) + overLid);
        // The eyes' own bone marks these vertices, and OnHead leaves it in place when it moves the
        // rest to the head.
        Keep(Front.Patch(outline).Painted(color).Glowing(glow).OnBone(Rig::Eyes));
    };

    if (style.Lashes) {
        const Vector2 root{middle.x + side * radii.x * 0.7f, std::min(middle.y + radii.y * 0.6f, lidAt(middle.x))};
        for (const Vector2 tip : {Vector2{0.045f, 0.012f}, Vector2{0.026f, 0.04f}})
            Keep(Front.Stroke({root, root + tip * Vector2{side, 1}}, 0.014f).Painted(Ink).OnBone(Rig::Eyes));
    }
    // Shifts both irises toward the nose. A single eye, with no gap, looks straight ahead.
    const float gaze = style.Gap > 0 ? -side * 0.12f : 0;
    if (style.Beady) {
        layer({}, Vector2{1}, Ink, 0);
        layer({0, -0.58f}, {0.5f, 0.24f}, Lerp(Ink, style.Iris, 0.7f), 0.3f);
    } else {
        // The dark layer is larger than the white and may pass the lid by 0.014, so a rim shows
        // all round, even along a lowered lid.
        layer({0, 0.05f}, {1.09f, 1.11f}, Ink, 0, 0.014f);
        layer({}, Vector2{1}, style.Whites, 0.55f);
        layer({gaze, -0.02f}, {0.77f, 0.78f}, style.Iris, 0.35f);
        layer({gaze, 0.03f}, {0.56f, 0.58f}, Ink, 0);
    }
    // Keeps the highlight under a lowered lid: Open 0.5 puts it at 0.2, while 0.6 or more leaves
    // it at 0.28.
    const float shine = std::min(0.28f, style.Open - 0.3f);
    layer({gaze + 0.25f, shine}, style.Beady ? Vector2{0.36f, 0.3f} : Vector2{0.25f, 0.21f}, White, 1);
    layer({gaze - 0.26f, -0.36f}, {0.12f, 0.1f}, White, 1);
    return *this;
}

Face& Face::Eyes(const EyeStyle& style) {
    // Without a gap both eyes would fall on the same spot, so just one is drawn.
    return style.Gap > 0 ? Eye(1, style).Eye(-1, style) : Eye(1, style);
}

Face& Face::LitEyes(const Outline& outline, Color color) {
    return Keep(Front.Patch(outline).Mirrored().Painted(color).Glowing().OnBone(Rig::Eyes));
}

Face& Face::Brows(Color color, float slant, float y, float width) {
    // A positive slant lowers the inner end and raises the outer one: slant 1 at y 0.065 gives
    // 0.04 and 0.082.
    return LinePair(Bend({0.06f, y - slant * 0.025f}, {0.155f, y + slant * 0.025f - 0.008f}, -0.012f), width, color);
}

Face& Face::Cheeks(float y, float x, Color color) {
    return PaintPair(Ellipse({x, y}, {0.034f, 0.023f}), color);
}

Face& Face::Nose(Color color, float radius, float y) {
    return Stick(Ball({radius * 1.15f, radius, radius}, color, 8).Glossy(0.6f), 0, y);
}

Face& Face::Smile(float y, float halfWidth, float sag, Color color) {
    return Line(Bend({-halfWidth, y}, {halfWidth, y}, sag), 0.015f, color);
}

Face& Face::Grin(float y, float halfWidth) {
    const float depth = std::min(halfWidth, 0.068f);
    Outline mouth = ArcOutline(1, 180, 360, 8);
    // The arc runs along the lower lip from left to right; these three points lead back along a
    // sagging upper lip and leave a crescent.
    mouth.insert(mouth.end(), {{0.5f, -0.16f}, {0, -0.2f}, {-0.5f, -0.16f}});
    for (Vector2& point : mouth)
        point = {point.x * halfWidth * 1.15f, y + 0.012f + point.y * depth * 1.15f};
    // The tongue's lowest point is 1.1 depths down and the mouth's 1.15, so it stays inside.
    return Paint(mouth, Hex(0x5E1733))
        .Paint(Ellipse({0, y + 0.012f - depth * 0.86f}, {halfWidth * 0.52f, depth * 0.24f}), Hex(0xFF7088), 0.2f);
}

Face& Face::Fangs(float y, float x, float length) {
    return PaintPair({{x - 0.017f, y}, {x + 0.017f, y}, {x, y - length}}, White, 0.5f);
}

Face& Face::BuckTeeth(float y, float length) {
    // `y` is the top edge of the teeth, but Stick places their middle, hence the half length:
    // -0.14 with 0.055 gives -0.1675.
    return Stick(Block({0.056f, length, 0.016f}, 0.008f, White, 1).Glowing(0.3f), 0, y - length / 2);
}

Face& Face::Muzzle(Color color, Vector3 radii, Color nose, float noseRadius) {
    constexpr float Y = -0.105f;
    const float tip = Y + radii.y * 0.38f, lip = Y - radii.y * 0.36f;
    // The ball must be added first, so that the lines and the nose land on it and not on the head
    // behind. With a vertical radius of 0.095, the nose sits at y -0.069 and the mouth at -0.139.
    return Add(Ball(radii, color, 12).At(0, Y, 0.195f))
        .Line({{0, tip}, {0, lip}}, 0.011f)
        .LinePair(Bend({0, lip}, {radii.x * 0.55f, lip + 0.008f}, 0.014f), 0.011f)
        .Stick(Ball({noseRadius * 1.2f, noseRadius * 0.85f, noseRadius * 0.8f}, nose, 8).Glossy(), 0, tip);
}

Face& Face::Whiskers(Color color) {
    // These are placed directly in space, without projection, but Keep still turns them by the
    // view, so they belong before any From. The rise counts 0.3 at the root and 1.3 at the tip,
    // which fans them out.
    for (const float rise : {-0.04f, 0.f, 0.04f})
        Keep(Spike({0.08f, -0.1f + rise * 0.3f, 0.24f}, {0.3f, -0.09f + rise * 1.3f, 0.22f}, 0.007f, color, 3)
                 .Mirrored());
    return *this;
}

Face& Face::Glasses(Color color, float radius, float y) {
    // The ring lies flat, so it is stood up to face +z before StickPair turns it to the surface.
    const Shape rim = Ring(radius, 0.014f, color, 14).Turned(90, 0, 0).Glossy();
    return StickPair(rim.At(0, 0, 0.008f), 0.112f, y)
        .Stick(Block({0.07f, 0.02f, 0.03f}, 0.008f, color, 1), 0, y + 0.015f);
}

} // namespace Toys
