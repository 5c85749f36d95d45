/*
 * Builds the ornaments of a water garden from primitive shapes and sorts them into the three lists
 * of a Landscape. Small functions model one piece each around its own origin and return it by
 * value. Callers then scale, turn and lift the result, which also transforms the offsets built
 * into it. Lantern and Roof are reused inside larger pieces, so changing their size disturbs
 * joints that were placed by hand elsewhere. Places::Garden is the only function visible outside
 * the unnamed namespace, and nothing here keeps state between calls.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Nature.h"

using namespace Kit;
using namespace Nature;

namespace {

// The unnamed namespace makes these names private to the translation unit, so other places can
// give Stone or Gold their own values. Merging two place files into one unit would make such names
// collide.
constexpr Color Petal = Hex(0xFFB0CB);
constexpr Color PadGreen = Hex(0x74CC5A);
constexpr Color Cane = Hex(0xA2D455);
constexpr Color Moss = Hex(0x7FC460);
constexpr Color Stone = Hex(0xC4C2D6);
constexpr Color Gold = Hex(0xFFD45C);
constexpr Color Indigo = Hex(0x3A5A96);
constexpr Color Paper = Hex(0xFFF0CE);
constexpr Color Bark = Hex(0x7A4B45);

Shape Pad(float radius) {
    Outline outline = ArcOutline(radius, 16, 344, 13);
    outline.emplace_back(radius * 0.12f, 0);
    const Shape leaf = Decal(outline);
    return {leaf.Painted(Darker(PadGreen, 0.25f)).At(0, 0.03f, 0),
            leaf.Scaled(0.91f).Painted(PadGreen).At(0, 0.05f, 0)};
}

Shape Lotus(Color color) {
    const Shape petal = Leaf(0.42f, 0.26f, -0.1f, color).Faded(White, {0, 0, 0.42f}, {}).Glowing(0.4f);
    return {Pad(0.7f), Pad(0.36f).Turned(0, 130, 0).At(0.75f, 0, 0.7f),
            Shape{petal.Turned(-10, 0, 0).Around(7), petal.Scaled(0.85f).Turned(-42, 25, 0).Around(5),
                  Dome(0.1f, 90, 6).Painted(Gold).At(0, 0.08f, 0)}
                .At(-0.08f, 0.08f, 0)};
}

Shape Koi(Color skin, Color patch) {
    const Shape fin = Leaf(0.34f, 0.2f, 0, patch);
    const Shape fish{Mound({0.19f, 0.15f, 0.5f}, skin, 8).Striped(patch, {0.5f, 0, 1}, 0.23f).Glossy(),
                     fin.Turned(0, 152, 0).At(0, 0.03f, -0.42f).Mirrored(),
                     fin.Scaled(0.8f).Turned(0, 115, 0).At(0.13f, 0.03f, 0.18f).Mirrored(),
                     Eyes({0.09f, 0.09f, 0.34f}, 0.035f)};
    // Bends nose and tail towards -x: a point at z = 0.5 moves by 0.125, the middle not at all.
    // Fins are mirrored before this, so both sides follow the same curve. The shift to x = 0.48
    // leaves the origin as pivot, and a copy turned by 180 degrees swims on the opposite side.
    return fish.Warped([](Vector3 p) { return p - Axis::Right * (0.5f * p.z * p.z); }).At(0.48f, 0, 0);
}

Shape Lantern(Color color) {
    const Shape cap = Cylinder(0.17f, 0.08f, 0, 8).Painted(Indigo);
    return {Sphere(0.36f).Scaled(1, 0.85f, 1).Painted(color).Segmented(Lighter(color, 0.3f), 12).Glowing(0.75f),
            cap.At(0, 0.3f, 0).Mirrored(Axis::Up)};
}

Shape LanternFloat(Color color) {
    // The lower cap ends 0.34 below the lantern's centre, so lifting it by 0.44 sets it at 0.10,
    // exactly the top of the disc (0.02 + 0.08).
    return {Cylinder(0.42f, 0.16f, 0.04f, 10).Painted(Bark).At(0, 0.02f, 0), Lantern(color).At(0, 0.44f, 0)};
}

/// Four-sided, with eaves that sweep up.
Shape Roof(float radius, Color color) {
    // A lathe with four sides has its corners on the axes; the 45 degree turn lines its edges up
    // with box walls. Scaling comes after, so `radius` is the distance to a corner and also sets
    // the height, 0.66 times as much.
    return Lathe({{0, 0}, {0.92f, 0.02f}, {1, 0.14f}, {0.62f, 0.2f}, {0.3f, 0.4f}, {0, 0.66f}}, 4)
        .Turned(0, 45, 0)
        .Scaled(radius)
        .Painted(color);
}

Shape StoneLantern() {
    // The pieces stack without gaps: the stem ends at 0.58, the box spans 0.58 to 0.90, and the
    // roof starts at 0.90.
    return {Rock(0.55f, Stone, Moss).Scaled(1, 0.5f, 1),
            Lathe({{0.17f, 0.2f}, {0.1f, 0.45f}, {0.27f, 0.58f}, {0, 0.58f}}, 8).Painted(Stone),
            RoundedBox(Vector3{0.32f}, 0.04f, 1).Painted(Gold).Glowing().At(0, 0.74f, 0),
            Roof(0.45f, Indigo).At(0, 0.9f, 0)};
}

Shape Bamboo(float height, float lean) {
    const Shape sprig =
        Shape{Leaf(0.9f, 0.24f, 0.25f, PadGreen).Turned(-25, 60, 25),
              Leaf(0.8f, 0.22f, 0.3f, Moss).Turned(-20, -80, -25), Leaf(0.7f, 0.2f, 0.2f, Cane).Turned(-50, 170, 0)};
    Shape cane{sprig.At(0, height, 0), sprig.Turned(0, 120, 0).At(0, height - 0.8f, 0)};
    const Shape joint = Lathe({{0.11f, 0}, {0.11f, 0.68f}, {0.145f, 0.76f}, {0.11f, 0.8f}}, 6)
                            .Painted(Cane)
                            .Faded(Paper, {0, 0.6f, 0}, {0, 0.95f, 0});
    // Joints are 0.8 tall, so `height` should be a multiple of that for the upper sprig to meet
    // the tip: 3.2 gives 4 joints. Rounding keeps a quotient just below a whole number from losing
    // one.
    cane += joint.Repeated(int(std::lround(height / 0.8f)), {0, 0.8f, 0});
    return cane.Turned(0, 0, lean);
}

Shape CherryTree() {
    const Shape puff = Sphere(0.85f, 9)
                           .Scaled(1, 0.75f, 1)
                           .Painted(Hex(0xFF93B8))
                           .Faded(Hex(0xFFD6E4), {0, -0.3f, 0}, {0, 0.6f, 0})
                           .Glowing(0.3f);
    return {Tube({{0, 0, 0}, {0.25f, 0.9f, 0}, {-0.1f, 1.7f, 0}, {0, 2.4f, 0}}, 0.3f, 0.16f, 6, 2).Painted(Bark),
            puff.Scaled(1.15f).At(0, 2.9f, 0), puff.At(0, 2.35f, 0.95f).Turned(0, 36, 0).Around(5),
            Lantern(Gold).Scaled(0.75f).At(-0.9f, 1.45f, 0.9f)};
}

Shape Pagoda() {
    Shape pagoda;
    float floor = 0;
    for (const float width : {1.6f, 1.25f, 0.9f}) {
        // Being 0.04 deeper than the storey, one box shows as a window on both the front and the
        // back, 0.02 proud of each wall.
        const Shape window = RoundedBox({width * 0.35f, 0.5f, width + 0.04f}, 0.02f, 1).Painted(Gold).Glowing();
        pagoda += Shape{RoundedBox({width, 1.1f, width}, 0.05f, 1).Painted(Paper).At(0, 0.55f, 0),
                        Lathe({{0.08f, 0}, {0.08f, 1}}, 5).Painted(Hex(0xE8705F)).At(width / 2, 0, width / 2).Around(4),
                        window.At(0, 0.55f, 0), Roof(width * 0.8f + 0.6f, Indigo).At(0, 0.95f, 0)}
                      .At(0, floor, 0);
        // Storeys are 1.2 apart though the walls are 1.1 tall. The lowest roof peaks near 2.19,
        // inside the second storey, which spans 1.2 to 2.3, so its tip stays hidden.
        floor += 1.2f;
    }
    return {pagoda, Cone(0.1f, 0.9f, 6).Painted(Gold).At(0, floor + 0.4f, 0)};
}

Shape LanternPosts() {
    return {Capsule({0, 0, 0}, {0, 3, 0}, 0.11f, 6).Painted(Bark),
            Capsule({-1.1f, 2.7f, 0}, {1.1f, 2.7f, 0}, 0.08f, 6).Painted(Bark),
            Lantern(Gold).Scaled(1.4f).At(0.9f, 2.15f, 0), Lantern(Hex(0xFF8FA8)).Scaled(1.4f).At(-0.9f, 2.15f, 0),
            Roof(0.6f, Indigo).At(0, 3, 0)};
}

// Sinks the growth 0.05 into the isle so that no gap shows at its foot, and derives the ornament's
// number from the radius: 1.6 gives 1.65.
Ornament Islet(float radius, const Shape& growth) {
    return Standing({Isle(radius, Hex(0xEADFCB), Moss), growth.At(0, IsleHeight - 0.05f, 0)}, radius + 0.05f);
}

Shape Petals() {
    const Shape blossom{Decal(Rosette(5, 0.17f)).Painted(Petal).Glowing(0.4f),
                        Decal(CircleOutline(0.05f, 6)).Painted(White).At(0, 0.01f, 0)};
    return Shape{blossom, blossom.Scaled(0.7f).At(0.35f, 0, 0.3f), blossom.Scaled(0.6f).At(-0.15f, 0, 0.55f)}.At(
        0, 0.03f, 0);
}

} // namespace

Landscape Places::Garden() {
    constexpr Color Carp = Hex(0xFF9340);
    const Shape thicket{Bamboo(4, 3), Bamboo(3.2f, -9).At(0.6f, 0, 0.3f), Bamboo(2.4f, 10).At(-0.5f, 0, 0.5f),
                        Bamboo(3.2f, 12).At(-0.6f, 0, -0.4f)};
    return {.Specks = {Standing(Petals(), 0), Standing({Pad(0.32f), Pad(0.2f).Turned(0, 90, 0).At(0.2f, 0, 0.55f)}, 0)},
            .Near = {Standing(Lotus(Hex(0xFF7FAE)), 0), Standing(Lotus(Hex(0xFFE9A8)), 0),
                     Floating({Koi(White, Carp), Koi(Gold, Carp).Turned(0, 180, 0)}, 0),
                     Floating(LanternFloat(Gold), 0.42f), Floating(LanternFloat(Hex(0xFF8FA8)), 0.42f),
                     Standing(StoneLantern(), 0.55f)},
            .Far = {Islet(1.6f, thicket), Islet(2, CherryTree()), Islet(2.2f, Pagoda()), Islet(1.2f, LanternPosts()),
                    Islet(1.7f, CherryTree().Scaled(-0.85f, 0.85f, 0.85f))}};
}
