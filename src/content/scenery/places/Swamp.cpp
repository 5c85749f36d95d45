/*
 * Creates the spooky ornaments of a swamp and returns them in the three lists of a Landscape.
 * Hummock and Islet provide ground for loads that are modelled separately, so tombstones,
 * toadstools and pumpkins appear both small and large. Glowing parts such as candles, windows and
 * carved faces are shaped apart from their bodies and laid slightly over or into them. Two warps
 * act on finished geometry, one wrapping a flat face round a pumpkin and the other bending a whole
 * castle. Their formulas depend on local coordinates, so they belong before any later placement.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Nature.h"

using namespace Kit;
using namespace Nature;

namespace {

constexpr Color Mud = Hex(0x3D2C66);
constexpr Color Heath = Hex(0x6647A3);
constexpr Color Stone = Hex(0xA9A2D0);
constexpr Color Candle = Hex(0xFFE766);
constexpr Color Bark = Hex(0x35244F);
constexpr Color Spook = Hex(0xF0ECFF);
constexpr Color Violet = Hex(0xB45BE8);

Shape Pumpkin() {
    const Shape lobe = Sphere(0.36f, 8).Scaled(0.72f, 1.1f, 0.85f).At(0, 0, 0.22f);
    const Outline grin{{-0.27f, 0.02f}, {-0.15f, -0.14f}, {0, -0.18f}, {0.15f, -0.14f},
                       {0.27f, 0.02f},  {0.1f, -0.06f},   {0, 0},      {-0.1f, -0.06f}};
    const Shape face{Extrude({{0.07f, 0.08f}, {0.27f, 0.08f}, {0.19f, 0.25f}}, 0.16f).Mirrored(), Extrude(grin, 0.16f)};
    // Pushes the flat face forward and bends its edges back along the round skin. The middle moves
    // by 0.45, but the outer eye corner at (0.27, 0.08) by only 0.377. With half the extrusion
    // added, the centre reaches 0.53, just past the lobes' 0.526. Warping has to precede the tilt
    // and lift, since it measures x and y from the face's own centre.
    const auto ontoSkin = [](Vector3 p) { return p + Axis::Forward * (0.45f - 0.9f * p.x * p.x - 1.1f * p.y * p.y); };
    return Shape{lobe.Around(7).Painted(Hex(0xF59A2E)).Glossy(0.4f).Glowing(0.25f),
                 face.Warped(ontoSkin).Painted(Candle).Glowing(),
                 Capsule({0, 0.3f, 0}, {0.07f, 0.52f, -0.03f}, 0.06f, 5).Painted(Hex(0x2F8F4A))}
        .Turned(-22, 0, 0)
        .At(0, 0.3f, 0);
}

Shape Tombstone() {
    Outline slab = ArcOutline(0.33f, 0, 180, 6, {0, 0.55f});
    // The arc ends at the upper left, so the bottom corners follow left first and then right. The
    // other order would make the outline cross itself.
    slab.insert(slab.end(), {{-0.33f, 0}, {0.33f, 0}});
    const Shape line = RoundedBox({0.36f, 0.05f, 0.2f}, 0.01f, 1).Painted(Mud);
    // Lines and star are 0.2 deep against the slab's 0.18, so they show by 0.01 on the front and
    // the back alike.
    return Shape{Extrude(slab, 0.18f, 0.04f).Painted(Stone), line.At(0, 0.3f, 0).Repeated(2, {0, 0.12f, 0}),
                 Extrude(StarOutline(5, 0.12f, 0.06f), 0.2f).Painted(Mud).At(0, 0.63f, 0)}
        .Turned(-14, 0, 7);
}

Shape Candles() {
    const Shape flame = Sphere(0.06f, 5).Scaled(1, 1.7f, 1).Painted(Candle).Glowing();
    const auto candle = [&](float height) {
        return Shape{Cylinder(0.06f, height, 0, 6).Painted(Spook).Glowing(0.5f).At(0, height / 2, 0),
                     flame.At(0, height + 0.1f, 0)};
    };
    return {candle(0.3f), candle(0.18f).At(0.16f, 0, 0.08f)};
}

Shape Hummock(const Shape& load) {
    // Puts the load at 0.2 although the mound is 0.3 high, so its foot is buried even where the
    // uneven surface dips.
    return {Lumpy(Mound({0.75f, 0.3f, 0.75f}, Heath), 0.1f).Faded(Mud, {0, 0.25f, 0}, {}), load.At(0, 0.2f, 0)};
}

Shape Ghost() {
    const Shape sheet{Lathe({{0.38f, 0.2f}, {0.33f, 0.5f}, {0.32f, 0.75f}, {0.2f, 0.97f}, {0, 1.03f}}, 10),
                      Sphere(0.13f, 6).At(0, 0.21f, 0.27f).Around(7),
                      Capsule({0.28f, 0.55f, 0}, {0.5f, 0.72f, 0.08f}, 0.08f, 5).Mirrored()};
    return Shape{sheet.Painted(Spook).Glowing(0.65f), Eyes({0.12f, 0.79f, 0.26f}, 0.06f),
                 Sphere(0.075f, 6).Scaled(1, 1.3f, 0.6f).Painted(Ink).At(0, 0.6f, 0.31f)}
        .Turned(-16, 0, 0)
        .At(0, 0.08f, 0.1f);
}

Shape Eyeball() {
    // Iris and pupil are caps whose radii grow by 0.01 each, which keeps the smaller one on top.
    // They are centred on the upper pole, and the later turn by 42 degrees brings the gaze
    // forward.
    const Shape eye{Sphere(0.42f).Painted(Spook), Dome(0.43f, 36).Painted(Hex(0x45D4F0)), Dome(0.44f, 19).Painted(Ink)};
    return eye.Glossy(1).Glowing(0.4f).Turned(42, 0, 0).At(0, 0.16f, 0);
}

Shape Tentacle() {
    const Shape sucker = Sphere(0.06f, 5).Painted(Hex(0xFFC2E8));
    // Suckers are placed by hand along the lower part of the path. Their z falls from 0.22 to 0.13
    // as the tube narrows, so a new path or thickness needs new positions.
    return {Tube({{0, -0.1f, 0}, {-0.12f, 0.45f, 0}, {0.05f, 0.95f, 0}, {0.4f, 1.08f, 0}, {0.52f, 0.8f, 0}}, 0.27f,
                 0.06f, 7)
                .Painted(Violet)
                .Glossy(),
            sucker.At(0, 0.15f, 0.22f), sucker.At(-0.07f, 0.4f, 0.19f), sucker.At(-0.04f, 0.65f, 0.16f),
            sucker.At(0.06f, 0.88f, 0.13f)};
}

Shape Toadstool(Color color) {
    const Shape spot = Dome(0.41f, 12, 6).Painted(Spook);
    // Spots lie on a sphere 0.01 larger than the cap. Flattening comes after they are joined, so
    // they follow the squashed surface.
    const Shape cap{Dome(0.4f, 95, 10).Painted(color), spot, spot.Turned(55, 0, 0).Around(5)};
    return {Lathe({{0.15f, 0}, {0.1f, 0.5f}}, 6).Painted(Spook), cap.Glowing(0.75f).Scaled(1, 0.7f, 1).At(0, 0.45f, 0)};
}

Shape Toadstools() {
    return {Toadstool(Hex(0x45D4F0)).Turned(0, 0, 8),
            Toadstool(Violet).Scaled(0.6f).Turned(0, 0, -18).At(0.36f, 0, 0.3f)};
}

Shape BareTree() {
    const auto limb = [](const std::vector<Vector3>& path, float radius) { return Tube(path, radius, 0.035f, 5, 2); };
    // Branches start inside the limb they grow from: the trunk passes x = 0.09 at y = 1.4, where
    // the first branch begins at 0.1, and the fourth starts beside the second point of the third.
    // Moving one limb means moving those attached to it.
    const Shape wood{limb({{0, -0.2f, 0}, {0.15f, 1.2f, 0}, {-0.2f, 2.4f, 0}, {0.2f, 3.6f, 0}, {0.6f, 3.9f, 0}}, 0.48f),
                     limb({{0.1f, 1.4f, 0}, {0.9f, 1.8f, 0.1f}, {1.3f, 2.6f, 0}, {1.75f, 2.7f, 0}}, 0.19f),
                     limb({{-0.1f, 2, 0}, {-0.9f, 2.3f, 0.1f}, {-1.2f, 3.1f, 0}, {-0.95f, 3.4f, 0}}, 0.17f),
                     limb({{-0.85f, 2.3f, 0.1f}, {-1.4f, 2.2f, 0.3f}, {-1.75f, 2.45f, 0.3f}}, 0.1f),
                     limb({{-0.1f, 2.6f, 0}, {0.4f, 2.8f, -0.4f}, {0.75f, 3.3f, -0.6f}}, 0.12f)};
    const Shape eye = Extrude({{0.04f, 0}, {0.2f, 0.02f}, {0.22f, 0.17f}}, 0.14f).Mirrored();
    return {wood.Painted(Bark).Faded(Heath, {0, 1, 0}, {0, 5, 0}),
            eye.Painted(Candle).Glowing().At(0.13f, 1.1f, 0.33f)};
}

Shape Tower(float radius, float height) {
    const Shape window = Capsule({0, 0, 0}, {0, 0.22f, 0}, 0.16f, 6).Painted(Candle).Glowing();
    // `height` must be more than 0.4, or the second profile point falls to the ground or below;
    // the lowest tower, at 1.3, puts it at 0.9. Windows are placed by fractions of height and
    // radius, so they stay on the wall for each size.
    return {Lathe({{radius, 0}, {radius * 0.85f, height - 0.4f}, {radius * 1.08f, height}}, 10)
                .Painted(Hex(0x6D6399))
                .Striped(Hex(0x7D74AB), Axis::Up, 0.35f),
            Cone(radius * 1.35f, radius * 2.6f).Painted(Hex(0x8A3FC4)).At(0, height, 0),
            window.At(0, height * 0.7f, radius * 0.78f), window.At(0, height * 0.3f, radius * 0.85f)};
}

Shape Castle() {
    // The sideways shift grows with the square of the height, so the feet stay put: at y = 2.9 it
    // is 0.17, and at the tallest spire's tip, near 4.98, about 0.5. Warping the group as a whole
    // gives the three towers one common curve.
    return Shape{Tower(0.8f, 2.9f), Tower(0.5f, 1.8f).At(1.05f, 0, 0.4f), Tower(0.42f, 1.3f).At(-0.95f, 0, 0.5f)}
        .Warped([](Vector3 p) { return p + Axis::Right * (0.02f * p.y * p.y); });
}

Ornament Islet(float radius, const Shape& load) {
    return Standing({Isle(radius, Mud, Heath), load.At(0, IsleHeight - 0.05f, 0)}, radius + 0.05f);
}

} // namespace

Landscape Places::Swamp() {
    const Shape grave{Tombstone().At(0, 0, -0.15f), Candles().At(0.28f, 0, 0.3f)};
    // A single knob mirrored across x and then z gives the four ends of the bone.
    const Shape bone{Capsule({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.055f, 5),
                     Sphere(0.08f, 5).At(0.26f, 0, 0.06f).Mirrored().Mirrored(Axis::Forward)};
    // The second bare tree has a negative x scale, so its branches reach the other way. The giant
    // pumpkin's 1.3 follows from 0.46 * 2.8.
    return {.Specks = {Floating(Bubbles(Hex(0xB6F76A)), 0), Floating(Bubbles(Hex(0xB6F76A)).Scaled(1.4f), 0),
                       Floating(bone.Painted(Spook).At(0, 0.04f, 0), 0)},
            .Near = {Floating(Pumpkin(), 0.46f), Standing(Hummock(grave), 0.75f), Floating(Ghost(), 0.25f),
                     Floating(Eyeball(), 0.4f), Floating(Tentacle(), 0.27f), Standing(Hummock(Toadstools()), 0.75f),
                     Standing(Hummock(Pumpkin().Scaled(0.9f)), 0.75f)},
            .Far = {Islet(2, {BareTree(), Tombstone().Scaled(1.2f).At(0.85f, 0, 0.7f)}), Islet(2.3f, Castle()),
                    Islet(1.7f, {BareTree().Scaled(-0.85f, 0.9f, 0.85f), Toadstools().At(-0.7f, 0, 0.6f)}),
                    Floating(Pumpkin().Scaled(2.8f), 1.3f), Islet(1.6f, Toadstools().Scaled(3))}};
}
