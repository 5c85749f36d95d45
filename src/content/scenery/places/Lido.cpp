/*
 * Assembles pool and seaside ornaments, from lane floats to a lighthouse, and returns them grouped
 * by Places::Lido. Ring is the base of both the swim ring and the flamingo, and Flag tops the
 * buoy, yacht and raft, so edits to those two spread widely. Most floating toys are modelled
 * partly below y = 0, which lets them sit in the water rather than on it. Colours are parameters
 * wherever one model appears in several variants, and every call builds its shapes anew.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Nature.h"

using namespace Kit;
using namespace Nature;

namespace {

constexpr Color Pink = Hex(0xFF8FC0);
constexpr Color Yellow = Hex(0xFFD93C);
constexpr Color Green = Hex(0x3DD16F);
constexpr Color Blue = Hex(0x4D7CFE);
constexpr Color Violet = Hex(0x9B6BFF);
constexpr Color Beak = Hex(0xFF9340);
constexpr Color Sand = Hex(0xFFE9AE);

Shape Ring(Color color) {
    // The tube of radius 0.22 is lifted by only 0.1, so 0.12 of it lies below y = 0. The hole is
    // 0.52 - 0.22 = 0.30 in radius.
    return Torus(0.52f, 0.22f, 16, 7).Painted(color).Glossy().At(0, 0.1f, 0);
}

Shape SwimRing(Color color) {
    return Ring(color).Segmented(White, 8);
}

Shape BeachBall(Color color, Color other) {
    // The cap's radius exceeds the ball's by 0.015, which keeps it visible over the segments. The
    // lift comes last and scales with the ball when a caller resizes it: at 0.6 it becomes 0.204.
    return Shape{Sphere(0.46f).Painted(color).Segmented(White, 6), Dome(0.475f, 22).Painted(other)}
        .Glossy()
        .Turned(35, 0, 25)
        .At(0, 0.34f, 0);
}

Shape Duck() {
    return Shape{Mound({0.42f, 0.36f, 0.54f}, Yellow).At(0, 0.06f, 0),
                 Cone(0.2f, 0.42f, 6).Painted(Yellow).Turned(-50, 0, 0).At(0, 0.16f, -0.36f),
                 Sphere(0.2f, 7).Scaled(0.5f, 0.8f, 1.4f).Painted(Hex(0xFFC22B)).At(0.36f, 0.2f, -0.04f).Mirrored(),
                 Sphere(0.3f, 10).Painted(Yellow).At(0, 0.6f, 0.24f),
                 Sphere(0.16f, 8).Scaled(1.1f, 0.45f, 1.1f).Painted(Beak).At(0, 0.56f, 0.54f),
                 Eyes({0.14f, 0.73f, 0.45f}, 0.05f)}
        .Glossy();
}

Shape Flamingo() {
    // The first point lies inside the ring's tube, whose centre line has radius 0.52, so the neck
    // grows out of it without a seam. Moving or resizing Ring means moving this point too.
    const Shape neck = Tube({{0, 0.2f, 0.52f}, {0, 0.55f, 0.45f}, {0, 0.88f, 0.42f}, {0, 1, 0.6f}}, 0.16f, 0.11f, 6, 2);
    return Shape{Ring(Pink), Shape{neck, Sphere(0.18f, 8).At(0, 1, 0.62f)}.Painted(Pink),
                 Cone(0.1f, 0.3f, 6).Faded(Ink, {0, 0.1f, 0}, {0, 0.25f, 0}).Turned(120, 0, 0).At(0, 0.99f, 0.74f),
                 Eyes({0.12f, 1.08f, 0.71f}, 0.04f),
                 Leaf(0.7f, 0.4f, 0, Lighter(Pink, 0.5f)).Turned(-22, 165, 0).At(0.56f, 0.27f, 0.2f).Mirrored()}
        .Glossy();
}

Shape Lilo(Color color) {
    const Shape rib = Capsule({0, 0.06f, -0.7f}, {0, 0.06f, 0.6f}, 0.125f, 6);
    // Coloured ribs at -0.4, 0 and 0.4 alternate with white ones at -0.2 and 0.2. Neighbours are
    // 0.2 apart but 0.25 thick, so they overlap and leave no slits.
    return Shape{rib.Painted(color).At(-0.4f, 0, 0).Repeated(3, {0.4f, 0, 0}),
                 rib.Painted(White).At(0.2f, 0, 0).Mirrored(),
                 Capsule({-0.34f, 0.17f, -0.72f}, {0.34f, 0.17f, -0.72f}, 0.19f, 8).Painted(Yellow)}
        .Glossy()
        .Turned(0, 35, 0);
}

/// A pole with a pennant that flies to the right.
Shape Flag(float height, float size, Color color) {
    // Hangs down from y = 0, which lets it be attached near the top of the pole. `size` scales the
    // pennant, the knob and the pole's thickness, while `height` stays absolute: Flag(3.9, 1.4)
    // has a pole of radius 0.07.
    const Shape pennant = Extrude(Rounded({{0, 0}, {0, -0.62f}, {1, -0.31f}}, 0.08f, 1), 0.07f).Scaled(size);
    return {Cylinder(0.05f * size, height, 0, 5).At(0, height / 2, 0),
            Sphere(0.1f * size, 6).Painted(Yellow).At(0, height, 0),
            pennant.Painted(color).Glowing(0.35f).At(0, height - 0.08f * size, 0)};
}

Shape Buoy(Color color) {
    return {Mound({0.36f, 0.3f, 0.36f}, color).Glossy(), Torus(0.36f, 0.08f, 10, 5).At(0, 0.05f, 0),
            Flag(1.15f, 0.65f, color)};
}

Shape Parasol(Color color) {
    // The dome is a shallow cap of a sphere centred at 0.65, so its crown is at 2.35, just over
    // the end of the pole at 2.3. The tilt comes last and pivots on the foot.
    return Shape{Cylinder(0.05f, 2.3f, 0, 5).At(0, 1.15f, 0),
                 Dome(1.7f, 52).Painted(color).Segmented(White, 12).At(0, 0.65f, 0),
                 Sphere(0.11f, 6).Painted(Yellow).At(0, 2.4f, 0)}
        .Turned(-8, 0, 10);
}

Shape BeachIsle(Color color) {
    const Shape towel = RoundedBox({0.8f, 0.06f, 1.4f}, 0.02f, 1).Painted(Green).Striped(White, Axis::Forward, 0.2f);
    return {Isle(2.1f, Sand, Hex(0xFFDC8A)), Parasol(color).At(0.3f, 0.3f, -0.4f),
            towel.Turned(0, 20, 0).At(-0.55f, IsleHeight, 0.4f),
            BeachBall(Blue, Yellow).Scaled(0.6f).At(0.8f, 0.48f, 0.8f)};
}

Shape Lighthouse() {
    const Shape tower = Lathe({{0.85f, 0}, {0.55f, 3.3f}}).Striped(Blue, Axis::Up, 0.66f);
    const Shape top{Cylinder(0.82f, 0.16f).Painted(Yellow),
                    Lathe({{0.42f, 0}, {0.42f, 0.7f}}, 8).Painted(Hex(0xFFF6B8)).Glowing(),
                    Cone(0.72f, 0.7f, 12).Painted(Pink).At(0, 0.68f, 0)};
    // The tower ends at 0.3 + 3.3 = 3.6, and the gallery, centred on 3.65, reaches down to 3.57 to
    // cover the joint. A new tower height needs a new lift for the top.
    return {Isle(1.8f, Sand, Green), tower.Glossy(0.4f).At(0, 0.3f, 0), top.At(0, 3.65f, 0),
            Capsule({0, 0.4f, 0.62f}, {0, 0.85f, 0.58f}, 0.26f, 6).Painted(Ink)};
}

Shape Yacht(Color color) {
    const Shape hull = Lathe({{0.6f, -0.1f}, {0.95f, 0.3f}, {1, 0.55f}}).Painted(color).Glossy();
    const Shape deck{Decal(CircleOutline(1, 12)).Painted(Sand), Torus(1, 0.07f, 12, 4)};
    const Shape mainsail = Extrude(Rounded({{0.1f, 0}, {1.6f, 0}, {0.1f, 2.6f}}, 0.15f), 0.06f).Glowing(0.45f);
    // Hull and deck are round and share radius 1 at y = 0.55; stretching them together keeps the
    // edge closed. The negative x scale puts a smaller sail on the other side of the mast.
    return {Shape{hull, deck.At(0, 0.55f, 0)}.Scaled(1.7f, 1, 0.8f), Flag(3.9f, 0.7f, Pink),
            mainsail.Striped(Yellow, Axis::Up, 0.55f).At(0, 0.85f, 0), mainsail.Scaled(-0.8f, 0.8f, 1).At(0, 0.85f, 0)};
}

Shape FlagRaft() {
    return {Cylinder(1.3f, 0.5f, 0.2f, 14).Painted(Yellow).Segmented(White, 14).Glossy().At(0, 0.1f, 0),
            Flag(3.9f, 1.4f, Pink).At(0, 0, -0.5f), Flag(2.9f, 1.2f, Violet).At(0.7f, 0, 0.3f),
            Flag(2.2f, 1.2f, Green).At(-0.75f, 0, 0.4f)};
}

Shape LaneFloats(Color color) {
    // Beads are 0.28 long and set 0.28 apart, so the three touch end to end.
    const Shape bead = Mound(Vector3{0.14f}, color, 10).Glossy().At(0, 0.03f, 0);
    return {bead.At(0, 0, 0.28f).Mirrored(Axis::Forward), bead.Painted(White)};
}

} // namespace

Landscape Places::Lido() {
    // Enlarged copies need a larger number as well: the duck goes from 0.48 to 1.45 at three times
    // the size.
    return {
        .Specks = {Floating(LaneFloats(Yellow), 0), Floating(LaneFloats(Pink), 0), Standing(Bubbles(Hex(0xD6F6FF)), 0)},
        .Near = {Floating(SwimRing(Yellow), 0.72f), Floating(SwimRing(Violet), 0.72f),
                 Floating(BeachBall(Blue, Yellow), 0.34f), Floating(BeachBall(Green, Pink), 0.34f),
                 Floating(Duck(), 0.48f), Floating(Flamingo(), 0.72f), Floating(Lilo(Green), 0.62f),
                 Floating(Buoy(Beak), 0.42f)},
        .Far = {Standing(BeachIsle(Pink), 2.15f), Standing(Lighthouse(), 1.85f), Floating(Yacht(Violet), 0.85f),
                Floating(FlagRaft(), 1.3f), Floating(Duck().Scaled(3), 1.45f), Standing(BeachIsle(Blue), 2.15f)}};
}
