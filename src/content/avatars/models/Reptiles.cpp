/*
 * Builds the reptile avatars, each joined from head, torso, tail, limbs and key. Small helpers
 * supply the plated trunk and the spines, used by the gator, the T. rex and the dragon, and the
 * teeth, used by the first two; the chameleon and the snake make their own torsos. Spines and
 * teeth are shaped about the origin and moved by the caller to fit its skull or jaw, while
 * ScalyTrunk returns a part already placed on the torso. Reptiles() ties the functions to their
 * ids.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

/// A trunk with a plated belly.
Shape ScalyTrunk(Color skin, Color belly, float girth = 1) {
    Face trunk(Trunk(skin, girth));
    // Belly and plates widen with the girth but keep their height. The plates reach 0.09 from the
    // middle and stay inside the oval, which at y 0.43 is still about 0.103 wide on either side.
    trunk.Paint(Ellipse({0, 0.5f}, {0.115f * girth, 0.16f}), belly);
    for (const float y : {0.43f, 0.5f, 0.57f})
        trunk.Line(Bend({-0.09f * girth, y}, {0.09f * girth, y}, 0.01f), 0.01f, Darker(belly, 0.25f));
    return OnTorso(trunk);
}

/// A row of spines over the back of the head.
Shape Spines(Color color, float height) {
    Shape row;
    // Steps of 30 degrees about the origin, from just before the crown down the back. A caller
    // that shifts its skull must shift the row too, as the gator does with -0.05. Squeezing x
    // before the turn makes a spine a blade.
    for (const float pitch : {5.f, -25.f, -55.f, -85.f})
        row += Spike({0, 0.21f, 0}, {0, 0.25f + height, 0}, 0.06f, color, 5).Scaled(0.6f, 1, 1).Turned(pitch, 0, 0);
    return row;
}

/// Teeth that hang round the rim of a jaw, whose front is at `tip`.
Shape Teeth(Vector3 tip, float halfWidth, int pairs) {
    const Shape tooth = Spike({}, {0, -0.06f, 0}, 0.022f, White, 4).Glowing(0.3f);
    // One front tooth and `pairs` of side teeth, all doubled by the mirror: 3 gives eight teeth.
    // With the tip at z 0.455, the side ones stand at 0.40, 0.33 and 0.26. The mirror acts after
    // the move, so the tip's x has to be 0 for the spacing to hold.
    return Shape{tooth.At(halfWidth * 0.42f, 0, 0), tooth.At(halfWidth, 0, -0.055f).Repeated(pairs, {0, 0, -0.07f})}
        .At(tip)
        .Mirrored();
}

Shape Gator() {
    const Color skin = Hex(0x3F9E58);
    // The two balls are bumps for the eyes, which Gap and Y set on them near (0.11, 0.14), so
    // bumps and eyes have to move together.
    const Shape face = Face({Skull(skin, {0.26f, 0.2f, 0.25f}).At(0, -0.05f, 0),
                             Ball(0.105f, skin, 10).At(0.11f, 0.14f, 0.08f).Mirrored()})
                           .Eyes({.Iris = Gold, .Size = 0.92f, .Gap = 0.11f, .Y = 0.155f, .Open = 0.6f});
    // The upper jaw's underside is at y -0.11; the teeth are rooted just inside it at -0.095 and
    // hang to -0.155, across the slit between the jaws.
    const Shape jaws{
        Block({0.32f, 0.12f, 0.42f}, 0.055f, skin).At(0, -0.05f, 0.27f),
        Block({0.29f, 0.075f, 0.38f}, 0.035f, Hex(0xDDEB9A)).At(0, -0.165f, 0.25f),
        Shape{Ball(0.04f, skin, 7), Ball(0.018f, Ink, 5).At(0, 0.012f, 0.026f)}.At(0.07f, 0.01f, 0.41f).Mirrored(),
        Teeth({0, -0.095f, 0.455f}, 0.14f, 3)};
    return {OnHead({face, jaws, Spines(Pine, 0.05f).At(0, -0.05f, 0)}), ScalyTrunk(skin, Hex(0xDDEB9A)),
            ReptileTail(skin, Pine), FurryLimbs(skin, Pine), WindUpKey()};
}

Shape TRex() {
    const Color skin = Hex(0xE8703F);
    // The nostrils come after Add because they belong on the snout that it brings.
    const Shape face = Face(Skull(skin, {0.25f, 0.25f, 0.24f}).At(0, 0.05f, -0.02f))
                           .Eyes({.Iris = Lime, .Size = 0.85f, .Gap = 0.115f, .Y = 0.16f, .Open = 0.65f, .Slant = 0.4f})
                           .Add(Block({0.4f, 0.19f, 0.4f}, 0.085f, skin, 3).At(0, 0, 0.2f))
                           .PaintPair(Ellipse({0.07f, 0.035f}, {0.016f, 0.022f}), Wine);
    const Shape jaw =
        Shape{Block({0.34f, 0.09f, 0.36f}, 0.04f, Sand), Ball({0.11f, 0.025f, 0.14f}, Rose, 8).At(0, 0.045f, 0)}
            .Turned(14, 0, 0)
            .At(0, -0.215f, 0.16f);
    return {OnHead({face, jaw, Ball({0.17f, 0.1f, 0.14f}, Wine, 8).At(0, -0.13f, 0.08f),
                    Teeth({0, -0.075f, 0.365f}, 0.16f, 3), Spines(Purple, 0.09f).At(0, 0.05f, -0.02f)}),
            ScalyTrunk(skin, Sand, 1.2f), ReptileTail(skin, Purple), FurryLimbs(skin, Darker(skin, 0.2f)),
            WindUpKey(0.18f)};
}

Shape Chameleon() {
    const Color skin = Hex(0x6FD44F);
    // One turret serves both sides; the copies are turned separately, not mirrored, so that they
    // look in different directions.
    const Shape turret = Face(Ball(0.115f, Teal, 12).Striped(Lime, Axis::Forward, 0.035f))
                             .Eyes({.Iris = Orange, .Size = 0.95f, .Gap = 0});
    const Shape face = Face(Skull(skin, {0.25f, 0.225f, 0.28f}).Faded(Yellow, {0, -0.05f, 0}, {0, -0.22f, 0}))
                           .Smile(-0.075f, 0.17f, 0.05f);
    const Shape tongue{
        Strand({{0, -0.125f, 0.22f}, {-0.02f, -0.16f, 0.34f}, {-0.08f, -0.1f, 0.42f}}, 0.02f, 0.016f, Rose, 5),
        Ball(0.035f, Rose, 6).At(-0.08f, -0.1f, 0.42f)};
    std::vector<Vector3> coil{{}};
    for (int i = 0; i < 8; ++i) {
        // Five points to a turn, with the radius shrinking from 0.19 to 0.05. More than ten points
        // would take it below zero.
        const Vector2 point = Polar(0.19f - 0.02f * float(i), -150 + 72 * float(i));
        // The factors 0.5 and 0.85 tilt the spiral by about 60 degrees and keep it nearly round,
        // as their squares add up to 0.97.
        coil.push_back({0.26f + point.x, 0.06f + point.y * 0.5f, -0.22f + point.y * 0.85f});
    }
    return {OnHead({face, turret.Turned(0, 25, 0).At(0.18f, 0.07f, 0.15f),
                    turret.Turned(-12, -20, 0).At(-0.18f, 0.07f, 0.15f), tongue,
                    Ball({0.04f, 0.2f, 0.22f}, Orange)
                        .Striped(Yellow, {0, 1, 1}, 0.06f)
                        .Turned(-25, 0, 0)
                        .At(0, 0.19f, -0.08f)}),
            OnTorso(Trunk(skin).Striped(Teal, Axis::Up, 0.06f)),
            OnTail(Strand(coil, 0.055f, 0.022f, skin).Faded(Purple, {0.05f, 0, 0}, {0.38f, 0, 0})),
            FurryLimbs(skin, Teal), WindUpKey()};
}

Shape Dragon() {
    const Color skin = Hex(0xE5383F);
    const Shape face = Face(Skull(skin))
                           .Eyes({.Iris = Gold, .Y = 0.055f, .Open = 0.75f, .Slant = 0.3f})
                           .Add(Ball({0.165f, 0.105f, 0.16f}, skin, 12).At(0, -0.115f, 0.19f))
                           .PaintPair(Ellipse({0.055f, -0.075f}, {0.015f, 0.02f}), Wine)
                           .Smile(-0.13f, 0.11f, 0.025f)
                           .Fangs(-0.145f, 0.065f, 0.04f);
    const Shape horn = Strand({{0.12f, 0.2f, 0}, {0.19f, 0.33f, -0.05f}, {0.2f, 0.45f, -0.14f}}, 0.05f, 0.012f, Gold);
    // Faded while still flat, so that the fade follows the span of the wing whatever turns come
    // later.
    const Shape wing = Plate({{0, 0},
                              {0.17f, 0.2f},
                              {0.42f, 0.22f},
                              {0.35f, 0.07f},
                              {0.38f, -0.04f},
                              {0.26f, -0.03f},
                              {0.22f, -0.14f},
                              {0.12f, -0.07f}},
                             0.025f, Gold)
                           .Faded(Orange, {0.3f, 0, 0}, {});
    return {OnHead({face, horn.Mirrored(), CheekFur(Gold), Spines(Gold, 0.07f)}),
            ScalyTrunk(skin, Yellow, 1.08f),
            AsWings(wing.Turned(25, 18, 0).At(0, 0, -0.04f)),
            ReptileTail(skin, Gold),
            FurryLimbs(skin, Wine),
            WindUpKey(0.16f)};
}

/// A cobra.
Shape Snake() {
    const Color skin = Hex(0x2FBF8F);
    const Shape face = Face(Skull(skin, {0.24f, 0.2f, 0.27f}).At(0, 0.02f, 0.04f))
                           .Eyes({.Iris = Orange, .Y = 0.065f, .Open = 0.5f, .Slant = 0.2f, .Whites = Yellow})
                           .PaintPair(Disc(0.025f, -0.03f, 0.009f), Ink)
                           .Smile(-0.07f, 0.13f, 0.03f)
                           .Fangs(-0.093f, 0.06f, 0.055f);
    // Widens the ball by height above its own centre: at y 0.38 the factor is about 1.49, at -0.38
    // about 0.51. It has to act before At, which would shift y.
    const auto taper = [](Vector3 p) { return Vector3{p.x * (1 + 1.3f * p.y), p.y, p.z}; };
    const Shape hood = Face(Ball({0.36f, 0.38f, 0.13f}, Pine, 16).Warped(taper).At(0, -0.12f, -0.12f))
                           .PaintPair(Ellipse({0.25f, -0.11f}, {0.065f, 0.17f}, -24), Yellow)
                           .From(30, 180)
                           .Paint(Twinkle(0, 0.02f, 0.15f, 4), Yellow);
    const Shape tongue{Strand({{0, -0.105f, 0.24f}, {0, -0.14f, 0.36f}}, 0.014f, 0.012f, Red, 4),
                       Spike({0, -0.14f, 0.36f}, {0.04f, -0.17f, 0.43f}, 0.013f, Red, 4).Mirrored()};
    const Shape coils{Ring(0.15f, 0.07f, skin, 12).Segmented(Pine, 12).At(0, 0.36f, 0),
                      Trunk(skin, 0.8f).Striped(Yellow, Axis::Up, 0.05f)};
    return {OnHead({face, hood, tongue}), OnTorso(coils),
            OnTail(Strand({{}, {0.12f, -0.12f, -0.14f}, {0, -0.2f, -0.3f}, {0.16f, -0.16f, -0.44f}, {0.3f, 0, -0.42f}},
                          0.07f, 0.02f, skin)
                       .Segmented(Pine, 10)),
            FurryLimbs(skin, Pine), WindUpKey(0.125f)};
}

} // namespace

// Pairs ids with uncalled functions; a reptile without a row here cannot be reached from other
// files.
Designs Reptiles() {
    using enum AvatarRsc;
    return {{A027_Gator, Gator},
            {A060_TRex, TRex},
            {A029_Chameleon, Chameleon},
            {A077_Dragon, Dragon},
            {A078_Snake, Snake}};
}

} // namespace Toys
