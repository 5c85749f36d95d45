/*
 * Prepares fruit, ice and drink ornaments for a fizzy lake and returns them as a Landscape. Slices
 * and berries are built as thin layers of decals or nested solids, where tiny height differences
 * decide which colour is seen. Larger pieces reuse the small ones at another scale, such as Slice
 * and IceCubes, and combine them with Straw. Face is shared by the pineapple, broccoli, carrot and
 * apple; each passes a point on its own surface, so reshaping a body also means moving its face.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Nature.h"

using namespace Kit;
using namespace Nature;

namespace {

constexpr Color Orange = Hex(0xFF9A26);
constexpr Color Lemon = Hex(0xFFDC32);
constexpr Color Berry = Hex(0xFF5C8A);
constexpr Color Grape = Hex(0x8F5BE8);
constexpr Color Greens = Hex(0x24A152);
constexpr Color Pith = Hex(0xFFFBE6);

// `centre` should lie on the body's surface. For the carrot at y = 1.3, the profile gives a radius
// of about 0.72, which is the z it passes; the pineapple's ellipsoid gives 1.08 at y = 1.4.
// Scaling and tilting happen around the face's own origin, so they have to come before the move to
// `centre`.
Shape Face(Vector3 centre, float size) {
    const Shape smile =
        Tube({{-0.3f, -0.25f, 0}, {0, -0.45f, 0.1f}, {0.3f, -0.25f, 0}}, 0.08f, 0.08f, 4, 2).Painted(Ink);
    return Shape{Eyes({0.7f, 0.15f, -0.08f}, 0.2f), smile}.Scaled(size).Turned(-20, 0, 0).At(centre);
}

Shape Slice(Color flesh) {
    // One of eight wedges, each with 45 degrees to itself. It spans 3.5 to 41.5 degrees, which
    // leaves 7 degrees of pith between neighbours, and its inner tip lies on the middle line at
    // 22.5.
    const Outline segment = Rounded({Polar(0.08f, 22.5f), Polar(0.62f, 3.5f), Polar(0.62f, 41.5f)}, 0.1f);
    // The body's top is at 0.16, the pith at 0.168 and the flesh at 0.178. These gaps keep the
    // flat layers from flickering through one another; Kiwi uses the same heights.
    return {Cylinder(0.75f, 0.22f, 0.05f, 16).Painted(flesh).At(0, 0.05f, 0),
            Decal(CircleOutline(0.66f)).Painted(Pith).At(0, 0.168f, 0),
            Decal(segment).Painted(Lighter(flesh, 0.12f)).Glossy().At(0, 0.178f, 0).Around(8)};
}

Shape IceCubes() {
    const Shape cube = RoundedBox(Vector3{0.7f}, 0.13f, 1)
                           .Painted(Hex(0xF4FEFF))
                           .Faded(Hex(0xA6EAF2), {0, 0.35f, 0}, {0, -0.1f, 0})
                           .Glossy(1)
                           .Glowing(0.35f);
    return {cube.Turned(12, 20, 8).At(-0.2f, 0.1f, -0.1f),
            cube.Scaled(0.65f).Turned(-10, 55, 14).At(0.48f, 0.06f, 0.32f)};
}

Shape Strawberry() {
    const Shape seed = Sphere(0.028f, 4).Scaled(1, 1.5f, 1).Painted(Lemon);
    // Each row of seeds takes its radius from the profile at its height: between (0.42, -0.15) and
    // (0.5, 0.15) the surface is at 0.46 for y = 0, so the seeds sit at 0.465. Changing the
    // profile would bury them or leave them hovering. The 25 degree turn moves the middle row by
    // about half a step of 360 / 7.
    const Shape berry{
        Lathe({{0, -0.62f}, {0.2f, -0.52f}, {0.42f, -0.15f}, {0.5f, 0.15f}, {0.38f, 0.4f}, {0, 0.46f}}).Painted(Berry),
        seed.At(0.44f, 0.26f, 0).Around(7),
        seed.At(0.465f, 0, 0).Turned(0, 25, 0).Around(7),
        seed.At(0.34f, -0.28f, 0).Around(6),
        Leaf(0.48f, 0.24f, 0.14f, Greens).At(0, 0.5f, 0).Around(6),
        Capsule({0, 0.45f, 0}, {0.04f, 0.68f, 0}, 0.04f, 4).Painted(Greens)};
    return berry.Glossy().Turned(-50, 20, 0).At(0, 0.25f, 0);
}

Shape Cherries() {
    // The stem ends at x = 0, so the mirrored cherry meets it there, and the leaf is attached at
    // the same point.
    const Shape cherry{
        Sphere(0.33f, 10).Painted(Hex(0xC2246B)).Glossy(1).At(0.35f, 0.17f, 0),
        Tube({{0.35f, 0.45f, 0}, {0.24f, 0.8f, -0.05f}, {0, 1.05f, -0.2f}}, 0.035f, 0.03f, 4).Painted(Greens)};
    return {cherry.Mirrored(), Leaf(0.55f, 0.3f, 0.1f, Greens).Turned(-15, 70, 20).At(0, 1.05f, -0.2f)};
}

Shape MelonWedge() {
    // Inner layers have a smaller radius but a greater depth, so each stands 0.015 proud of the
    // one around it on both faces. The lift, a tenth of the depth, does the same for the straight
    // cut edge: 0.024, 0.027 and 0.030.
    const auto layer = [](float radius, float depth, Color color) {
        const Outline half = ArcOutline(radius, 180, 360, 8);
        return Extrude(half, depth, 0.02f).Painted(color).At(0, depth * 0.1f, 0);
    };
    const Shape pip = Sphere(0.05f, 5).Scaled(0.8f, 1.4f, 0.5f).Painted(Ink);
    Shape wedge{layer(0.9f, 0.24f, Greens), layer(0.8f, 0.27f, Pith), layer(0.72f, 0.3f, Berry)};
    // Angles run through the lower half that the layers fill. A pip starts straight up, at 90
    // degrees, hence the subtraction: 270 becomes a half turn and puts it at the bottom. Its z of
    // 0.15 is the face of the 0.3 deep flesh, and the final turn brings that face up.
    for (const float angle : {205.f, 238.f, 270.f, 302.f, 335.f})
        wedge += pip.At(0, 0.46f, 0.15f).Turned(0, 0, angle - 90);
    return wedge.Glossy(0.5f).Turned(-78, 0, 0).At(0, 0.2f, -0.35f);
}

Shape Kiwi() {
    return {Cylinder(0.6f, 0.22f, 0.05f, 14).Painted(Wood).At(0, 0.05f, 0),
            Decal(CircleOutline(0.54f, 14)).Painted(Hex(0x4FB52B)).At(0, 0.168f, 0),
            Decal(Rosette(6, 0.2f)).Painted(Pith).At(0, 0.178f, 0),
            Decal(CircleOutline(0.03f, 5)).Scaled(1.8f, 1, 1).Painted(Ink).At(0.3f, 0.178f, 0).Around(11)};
}

Shape Blueberries() {
    const Shape berry{Mound(Vector3{0.17f}, Hex(0x5B63E0), 8).Glossy().At(0, 0.03f, 0),
                      Decal(StarOutline(5, 0.07f, 0.04f)).Painted(Ink).At(0, 0.205f, 0)};
    // The star is at 0.205, just above the berry's top at 0.17 + 0.03 = 0.20.
    return {berry, berry.Scaled(0.8f).At(0.3f, 0, 0.2f)};
}

Shape Straw(Color color, float height) {
    // Only the heights depend on `height`; the sideways bend is fixed. A straw of 3.7 bends
    // between 2.59 and 3.7 and ends at 3.85. Starting at -0.2 hides the open foot.
    return Tube({{0, -0.2f, 0},
                 {0.3f, height * 0.7f, 0},
                 {0.45f, height * 0.9f, 0},
                 {0.8f, height, 0},
                 {1.6f, height + 0.15f, 0}},
                0.2f, 0.2f, 8, 2)
        .Striped(color, {0.9f, 1, 0.4f}, 0.3f)
        .Glossy();
}

Shape Cocktail() {
    const Shape umbrella{Cylinder(0.05f, 2.8f, 0, 5).Painted(Pith).At(0, 1.4f, 0),
                         Cone(1.35f, 0.6f, 12).Painted(Berry).Segmented(Lemon, 12).At(0, 2.4f, 0)};
    // At 2.3 times its size the slice has a radius of 1.725, close to the 1.75 given for the whole
    // ornament.
    return {Slice(Orange).Scaled(2.3f), umbrella.Turned(6, 0, 12), Straw(Grape, 3.7f).At(0.9f, 0, -0.6f)};
}

Shape Pineapple() {
    const Shape body = Sphere(1.15f).Scaled(1, 1.3f, 1).Painted(Lemon);
    return {body.Chequered(Hex(0xF5AE2A), 0.55f, {1, 1, 0}, {-1, 1, 0}).At(0, 0.9f, 0),
            Leaf(1.4f, 0.55f, 0.5f, Greens).Turned(-52, 0, 0).At(0, 2.25f, 0).Around(6),
            Leaf(1.8f, 0.5f, 0.3f, Greens).Turned(-78, 30, 0).At(0, 2.25f, 0).Around(4), Face({0, 1.4f, 1.08f}, 0.55f)};
}

Shape Broccoli() {
    const Shape floret = Sphere(0.8f, 8).Painted(Greens).Faded(Hex(0x55C95E), {}, Axis::Up);
    return {Lathe({{0.75f, -0.1f}, {0.55f, 1}, {0.9f, 2.1f}}, 10).Painted(Hex(0xC8EE8A)),
            floret.Scaled(1.2f).At(0, 2.9f, 0), floret.At(0, 2.35f, -0.9f).Around(5), Face({0, 1.05f, 0.58f}, 0.36f)};
}

Shape Carrot() {
    return {Lathe({{0.5f, -0.2f}, {0.78f, 1.7f}, {0.6f, 2.1f}, {0, 2.2f}}, 10)
                .Painted(Orange)
                .Striped(Hex(0xFFAE45), Axis::Up, 0.35f),
            Leaf(1.7f, 0.6f, 0.5f, Greens).Turned(-70, 0, 0).At(0, 2.1f, 0).Around(5), Face({0, 1.3f, 0.72f}, 0.4f)};
}

Shape Apple() {
    return {Lathe({{0.95f, -0.1f}, {1.35f, 0.6f}, {1.35f, 1.3f}, {0.95f, 1.9f}, {0.45f, 2}, {0, 1.8f}}, 14)
                .Painted(Berry)
                .Glossy(),
            Capsule({0, 1.8f, 0}, {0.15f, 2.5f, 0}, 0.09f, 5).Painted(Wood),
            Leaf(1.2f, 0.65f, 0.3f, Greens).Turned(-35, 80, 30).At(0.1f, 2.2f, 0), Face({0, 1.15f, 1.36f}, 0.6f)};
}

} // namespace

Landscape Places::SodaLake() {
    // Scaled variants carry a scaled number: the lemon slice at 0.85 has 0.65 instead of 0.76, and
    // the ice cubes at 2.4 have 1.4 instead of 0.58.
    return {.Specks = {Floating(Bubbles(Hex(0xF3FFD9)), 0), Floating(Blueberries(), 0),
                       Floating(Bubbles(Hex(0xF3FFD9)).Scaled(1.3f), 0)},
            .Near = {Floating(Slice(Orange), 0.76f), Floating(Slice(Lemon).Scaled(0.85f), 0.65f),
                     Floating(IceCubes(), 0.58f), Floating(Strawberry(), 0.45f), Floating(Cherries(), 0.5f),
                     Floating(MelonWedge(), 0.55f), Floating(Kiwi(), 0.6f)},
            .Far = {Standing(Cocktail(), 1.75f), Floating(Pineapple(), 0.95f), Standing(Broccoli(), 0.75f),
                    Floating(Carrot(), 0.55f), Floating(Apple(), 1.05f),
                    Standing({IceCubes().Scaled(2.4f), Straw(Hex(0x45B8F0), 3.4f).At(-0.2f, 0, -0.9f)}, 1.4f)}};
}
