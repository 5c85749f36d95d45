/*
 * Models icy ornaments and returns them as the Specks, Near and Far lists of a Landscape. Two
 * carriers do most of the assembly: Floe puts a load on a drifting slab, and Islet puts one on an
 * isle. Loads are therefore modelled with their feet at about y = 0, and the same penguin, snowman
 * or fir can ride on either at another scale. Each helper returns a fresh value, and const
 * intermediate shapes are painted and placed several times without affecting one another.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Nature.h"

using namespace Kit;
using namespace Nature;

namespace {

constexpr Color Ice = Hex(0xB5E4FA);
constexpr Color Fir = Hex(0x2F9470);
constexpr Color Carrot = Hex(0xFF9340);
constexpr Color Violet = Hex(0x9B6BFF);
constexpr Color Gold = Hex(0xFFD45C);
// Half the slab's thickness, and so the level of its top face, since the slab is centred on y = 0.
// Floe uses it for the extrusion, the fade and the load, which keeps the load on the surface if it
// changes.
constexpr float FloeHeight = 0.2f;

// The shard's corners lie roughly one unit from the centre, so `radius` is close to the real
// reach. Scaling only x and z keeps each floe 0.4 thick whatever its radius. Without a load the
// default empty shape adds nothing, as for the chips.
Shape Floe(float radius, const Shape& load = {}) {
    const Outline shard{{1, 0.1f},       {0.62f, 0.8f},   {-0.2f, 1},    {-0.95f, 0.45f},
                        {-0.85f, -0.5f}, {-0.1f, -0.95f}, {0.7f, -0.72f}};
    const Shape slab =
        Extrude(Rounded(shard, 0.12f, 1), 2 * FloeHeight, 0.06f).Turned(90, 0, 0).Scaled(radius, 1, radius);
    return {slab.Faded(Ice, {0, FloeHeight, 0}, {0, 0.08f, 0}), load.At(0, FloeHeight, 0)};
}

Shape Penguin() {
    // One ellipsoid serves as coat and belly. The belly copy is smaller but 0.09 further forward,
    // so its front reaches 0.32 against the coat's 0.28 while its sides stay buried.
    const Shape body = Sphere(0.28f, 10).Scaled(1, 1.35f, 1);
    return Shape{body.Painted(Hex(0x353A70)).At(0, 0.36f, 0),
                 body.Scaled(0.82f).Glowing(0.4f).At(0, 0.35f, 0.09f),
                 Eyes({0.08f, 0.52f, 0.27f}, 0.035f),
                 Cone(0.06f, 0.15f, 5).Painted(Carrot).Turned(90, 0, 0).At(0, 0.45f, 0.29f),
                 Leaf(0.36f, 0.18f, 0, Ink).Turned(40, 90, 60).At(0.24f, 0.45f, 0).Mirrored(),
                 Mound({0.09f, 0.05f, 0.13f}, Carrot, 6).At(0.11f, 0.03f, 0.2f).Mirrored()}
        .Turned(-10, 0, 0);
}

Shape Seal() {
    constexpr Color Coat = Hex(0xA3AED6);
    // The ball's centre is 0.385 from the head's, slightly less than the two radii together
    // (0.40), so it touches without a gap.
    return {Tube({{0, 0.3f, 0.2f}, {0.05f, 0.17f, -0.15f}, {0.25f, 0.14f, -0.5f}}, 0.27f, 0.1f, 7, 2).Painted(Coat),
            Sphere(0.23f, 8).Painted(Coat).At(0, 0.52f, 0.28f),
            Sphere(0.075f, 6).At(0.055f, 0.5f, 0.48f).Mirrored(),
            Eyes({0.11f, 0.63f, 0.44f}, 0.042f),
            Sphere(0.04f, 5).Painted(Ink).At(0, 0.57f, 0.52f),
            Leaf(0.36f, 0.2f, 0, Coat).Turned(12, 70, 0).At(0.18f, 0.12f, 0.22f).Mirrored(),
            Sphere(0.17f, 8).Painted(Violet).Segmented(Gold, 4).Glossy().At(0, 0.9f, 0.34f)};
}

Shape Snowman(Color wool) {
    const Shape hat{Dome(0.215f, 80, 8).Painted(wool), Sphere(0.07f, 6).Painted(Gold).At(0, 0.25f, 0)};
    // The step between the two buttons follows the belly. On a sphere of radius 0.33 centred at
    // 0.26, the surface lies at z = 0.289 for y = 0.42 and at 0.328 for y = 0.30, matching 0.29
    // and 0.325.
    return {Shape{Sphere(0.33f, 10).At(0, 0.26f, 0), Sphere(0.23f, 10).At(0, 0.7f, 0)}.Glowing(0.3f),
            Torus(0.19f, 0.06f, 8, 5).Painted(wool).At(0, 0.54f, 0),
            hat.Turned(-28, 0, 0).At(0, 0.76f, -0.03f),
            Eyes({0.085f, 0.78f, 0.195f}, 0.03f),
            Cone(0.045f, 0.22f, 5).Painted(Carrot).Turned(88, 0, 0).At(0, 0.71f, 0.21f),
            Sphere(0.03f, 4).Painted(Ink).At(0, 0.42f, 0.29f).Repeated(2, {0, -0.12f, 0.035f}),
            Capsule({0.28f, 0.4f, 0}, {0.56f, 0.6f, 0}, 0.02f, 4).Painted(Wood).Mirrored()};
}

Shape FirTree(float height) {
    const Shape tier{Lathe({{0, 0}, {0.36f, 0}, {0.38f, 0.04f}, {0.24f, 0.2f}}, 9).Painted(Fir),
                     Lathe({{0.27f, 0.17f}, {0.26f, 0.21f}, {0.04f, 0.44f}, {0, 0.46f}}, 9).Glowing(0.3f)};
    // Modelled about one unit tall, the top tier ending at 0.63 + 0.46 * 0.75 = 0.975, so the
    // final scale makes `height` nearly the true height. Thickness grows with it.
    return Shape{Lathe({{0.07f, 0}, {0.07f, 0.15f}}, 5).Painted(Wood), tier.At(0, 0.12f, 0),
                 tier.Scaled(0.8f).At(0, 0.38f, 0), tier.Scaled(0.6f, 0.75f, 0.6f).At(0, 0.63f, 0)}
        .Scaled(height);
}

Shape Crystals(float size) {
    // The profile starts below y = 0 so that the tilted side shards keep their feet under the
    // surface.
    const Shape shard = Lathe({{0.2f, -0.1f}, {0.27f, 0.7f}, {0, 1.05f}}, 5)
                            .Painted(Hex(0x8FD3F4))
                            .Faded(White, {0, 0.1f, 0}, Axis::Up)
                            .Glossy(1)
                            .Glowing(0.3f);
    return Shape{shard, shard.Scaled(0.7f).Turned(8, 30, -26).At(0.22f, 0, 0.08f),
                 shard.Scaled(0.55f).Turned(20, 0, 28).At(-0.2f, 0, 0.14f)}
        .Scaled(size);
}

Shape Igloo() {
    // The glowing core is 0.02 longer than the tunnel around it, so it shows as a lit disc at the
    // mouth. The rear end stops at z = 0.7, inside the dome of radius 1.25.
    return {Dome(1.25f, 90, 14).Striped(Hex(0xDCEFFC), Axis::Up, 0.25f).Glowing(0.25f),
            Cylinder(0.6f, 0.8f, 0.08f, 10).Painted(Hex(0xE6F4FD)).Pointing(Axis::Forward).At(0, 0.1f, 1.1f),
            Cylinder(0.42f, 0.82f, 0, 10).Painted(Gold).Glowing().Pointing(Axis::Forward).At(0, 0.1f, 1.1f)};
}

Ornament Islet(float radius, const Shape& load) {
    return Standing({Isle(radius, Ice, White), load.At(0, IsleHeight - 0.05f, 0)}, radius + 0.05f);
}

} // namespace

Landscape Places::IceSea() {
    const Shape family{Penguin().At(-0.22f, 0, -0.05f), Penguin().Scaled(0.62f).At(0.33f, 0, 0.25f)};
    const Shape wood{FirTree(4).At(0.2f, 0, -0.4f), FirTree(2.6f).At(-0.95f, 0, 0.5f),
                     FirTree(1.9f).At(0.95f, 0, 0.8f)};
    const Shape chip = Floe(1).Scaled(0.28f, 0.4f, 0.28f);
    return {.Specks = {Floating(chip, 0), Floating({chip, chip.Scaled(0.6f).Turned(0, 70, 0).At(0.2f, 0, 0.5f)}, 0)},
            .Near = {Floating(Floe(0.85f, family), 0.8f), Floating(Floe(0.85f, Seal()), 0.8f),
                     Floating(Floe(0.7f, Snowman(Violet)), 0.66f), Floating(Floe(0.7f, FirTree(1.15f)), 0.66f),
                     Standing(Crystals(1.1f), 0.4f), Floating(Floe(0.55f, Penguin()), 0.52f)},
            .Far = {Islet(2.3f, wood), Islet(1.7f, Snowman(Hex(0x4D7CFE)).Scaled(3)),
                    Islet(2.4f, {Igloo(), FirTree(2.8f).At(1.2f, 0, -1)}), Standing(Crystals(3.6f), 1.3f),
                    Islet(1.6f, FirTree(3.4f))}};
}
