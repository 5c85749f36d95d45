/*
 * Creates river and jungle ornaments, from single blossoms to isles with palms or a giraffe, and
 * hands them over as one Landscape. Animals and plants are separate functions that return a Shape
 * around a local origin. Fern fills in around rocks and on several isles, and Shore supplies the
 * ground for larger scenes. Unlike a helper that returns a finished Ornament, Shore returns only
 * the shape, so Places::Jungle has to state the matching number beside each use. Changing a radius
 * therefore means editing two places.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Nature.h"

using namespace Kit;
using namespace Nature;

namespace {

constexpr Color Foliage = Hex(0x4DBB3C);
constexpr Color Grass = Hex(0x8ED64A);
constexpr Color Sand = Hex(0xF7DFA0);
constexpr Color Stone = Hex(0xB5AEC4);
constexpr Color Brown = Hex(0x8A5630);
constexpr Color Blush = Hex(0xFF9DB5);

Shape Fern(float size) {
    return Leaf(1, 0.42f, 0.55f, Foliage).Turned(-50, 0, 0).Around(6).Scaled(size);
}

Shape Reeds() {
    // `height` has to exceed 0.34, because the brown head starts that far below the tip. For 1.25
    // it runs from 0.91 to 1.13, and its rounded end leaves 0.05 of bare stalk above. Each rush is
    // tilted after it is built, so it leans from its foot.
    const auto rush = [](float height) {
        return Shape{Lathe({{0.025f, 0}, {0.02f, height}}, 4).Painted(Grass),
                     Capsule({0, height - 0.34f, 0}, {0, height - 0.12f, 0}, 0.07f, 6).Painted(Brown)};
    };
    return {Leaf(0.95f, 0.17f, 0.3f, Grass).Turned(-66, 0, 0).At(0, 0, 0.1f).Around(7), rush(1.25f).Turned(6, 0, 8),
            rush(1).Turned(14, 0, -16), rush(1.1f).Turned(-14, 0, -6)};
}

Shape Rocks() {
    return {Rock(0.55f, Stone, Grass), Rock(0.3f, Stone, Grass).At(0.55f, 0, 0.35f),
            Fern(0.6f).At(-0.35f, 0.1f, 0.35f)};
}

Shape Hippo() {
    constexpr Color Hide = Hex(0xA68BE0);
    return Shape{Mound({0.58f, 0.36f, 0.62f}, Hide).At(0, 0, -0.45f),
                 Mound({0.4f, 0.52f, 0.38f}, Hide).At(0, 0.03f, 0.18f),
                 Mound({0.44f, 0.32f, 0.34f}, Lighter(Hide, 0.3f)).At(0, 0.03f, 0.58f),
                 Sphere(0.11f, 6).Painted(Blush).At(0.3f, 0.5f, 0.08f).Mirrored(),
                 Sphere(0.06f, 6).Painted(Darker(Hide, 0.5f)).At(0.17f, 0.29f, 0.69f).Mirrored(),
                 WideEyes({0.15f, 0.47f, 0.36f}, 0.11f)}
        .Glossy(0.5f);
}

Shape Turtle() {
    constexpr Color Skin = Hex(0xB4E657);
    const Shape plate = Dome(0.515f, 19, 6).Painted(Hex(0xF0B94E));
    // The plates have a radius 0.015 larger than the shell and so lie on top of it. The central
    // one covers 19 degrees from the pole and the outer ones 28 to 66, which leaves a brown seam
    // between them. Flattening the shell comes later, so plates and dome deform together.
    const Shape shell{Dome(0.5f).Painted(Brown), plate, plate.Turned(47, 0, 0).Around(6)};
    const Shape flipper = Mound({0.27f, 0.08f, 0.13f}, Skin, 6);
    // Two mirrorings, first left to right and then front to back, turn one flipper into four.
    return {shell.Glossy(0.5f).Scaled(1, 0.72f, 1.12f).At(0, 0.05f, 0),
            Sphere(0.21f, 8).Painted(Skin).At(0, 0.17f, 0.68f), Eyes({0.11f, 0.3f, 0.79f}, 0.045f),
            flipper.Turned(0, -25, 0).At(0.56f, 0.04f, 0.32f).Mirrored().Mirrored(Axis::Forward)};
}

Shape Crocodile() {
    constexpr Color Hide = Hex(0x3F9E3A);
    const Shape scute = Cone(0.09f, 0.16f, 4).Painted(Grass);
    // Three copies step inwards with the narrowing snout, at x = 0.18, 0.165 and 0.15, before
    // mirroring fills the other jaw side. The tooth must be placed before it is repeated.
    const Shape tooth = Cone(0.04f, 0.12f, 4).Turned(0, 0, -35).At(0.18f, 0.04f, 0.62f);
    return Shape{Mound({0.36f, 0.24f, 0.72f}, Hide).At(0, 0, -0.35f),
                 Mound({0.29f, 0.26f, 0.3f}, Hide, 8).At(0, 0, 0.32f),
                 Mound({0.21f, 0.17f, 0.42f}, Hide, 8).At(0, 0, 0.72f),
                 WideEyes({0.14f, 0.28f, 0.32f}, 0.11f),
                 Sphere(0.055f, 5).Painted(Grass).At(0.07f, 0.12f, 1).Mirrored(),
                 scute.At(0.11f, 0.18f, -0.66f).Repeated(4, {0, 0.008f, 0.2f}).Mirrored(),
                 tooth.Repeated(3, {-0.015f, 0, 0.14f}).Mirrored()}
        .Turned(0, 25, 0);
}

Shape FrogOnLog() {
    constexpr Color Skin = Hex(0xA5E637);
    // The sand core is thinner than the bark but 0.03 longer, so it stands out by 0.015 at each
    // end as the cut face.
    const Shape log{Cylinder(0.27f, 1.5f, 0.05f, 8).Painted(Wood), Cylinder(0.2f, 1.53f, 0, 8).Painted(Sand)};
    const Shape frog{Sphere(0.24f, 8).Scaled(1.15f, 0.85f, 1).Painted(Skin), WideEyes({0.13f, 0.2f, 0.08f}, 0.1f),
                     Sphere(0.12f, 6).Painted(Foliage).At(0.26f, -0.08f, 0).Mirrored()};
    return {log.Pointing({1, 0, 0.3f}).At(0, 0.08f, 0), frog.Glossy(0.6f).At(0, 0.5f, 0)};
}

Shape Palm(float height, float lean) {
    // The trunk's last point and the crown share this value, so the leaves stay attached for any
    // height or lean. The middle point takes only 30% of the lean at 55% of the height, which
    // makes the trunk curve outwards near the top: Palm(3.4, 0.7) passes through x = 0.21 at y =
    // 1.87.
    const Vector3 top{lean, height, 0};
    const Shape trunk = Tube({{0, 0, 0}, {lean * 0.3f, height * 0.55f, 0}, top}, 0.24f, 0.14f, 6);
    const Shape crown{Leaf(1.7f, 0.75f, 1, Foliage).Turned(-28, 0, 0).Around(7),
                      Leaf(1.1f, 0.55f, 0.6f, Grass).Turned(-58, 25, 0).Around(4),
                      Sphere(0.17f, 6).Painted(Brown).At(0, -0.16f, 0.2f).Around(3)};
    return {trunk.Painted(Wood).Segmented(Lighter(Wood, 0.22f), 9), crown.At(top)};
}

Shape Giraffe() {
    constexpr Color Coat = Hex(0xFFC94E);
    const Shape body{Capsule({-0.55f, 1.25f, 0}, {0.3f, 1.35f, 0}, 0.42f, 8),
                     Capsule({0.35f, 1.4f, 0}, {0.65f, 3, 0.1f}, 0.19f, 8)};
    // Placed as the rear leg on one side; the repeat adds x = 0.35 and the mirroring z = -0.22,
    // which makes four.
    const Shape leg = Lathe({{0.1f, 0}, {0.14f, 1.2f}}, 6).Painted(Coat).At(-0.6f, 0, 0.22f);
    const Shape head{Sphere(0.33f, 8).Painted(Coat), Sphere(0.25f, 8).Painted(Sand).At(0, -0.1f, 0.3f),
                     Eyes({0.17f, 0.14f, 0.24f}, 0.06f),
                     Capsule({0.1f, 0.2f, 0}, {0.15f, 0.52f, 0}, 0.055f, 4).Painted(Brown).Mirrored(),
                     Leaf(0.36f, 0.22f, 0, Coat).Turned(-25, 90, 60).At(0.24f, 0.12f, 0).Mirrored()};
    // Torso and neck are painted and chequered as one shape, so the pattern runs on across the
    // joint. The body lies along x while the head looks towards +z.
    return {body.Painted(Coat).Chequered(Hex(0xD98A35), 0.24f, {0.9f, 0.4f, 0.5f}, {-0.4f, 0.9f, 0}),
            leg.Repeated(2, {0.95f, 0, 0}).Mirrored(Axis::Forward), head.At(0.68f, 3.15f, 0.16f)};
}

// Lowers the growth by 0.05 so that its foot is buried in the isle.
Shape Shore(float radius, const Shape& growth) {
    return {Isle(radius, Sand, Grass), growth.At(0, IsleHeight - 0.05f, 0)};
}

Shape Blossom(Color color) {
    return {Decal(Rosette(5, 0.22f)).Painted(color).At(0, 0.06f, 0),
            Dome(0.07f, 90, 6).Painted(Hex(0xFFD93C)).At(0, 0.06f, 0),
            Leaf(0.55f, 0.3f, 0, Grass).At(0, 0.02f, 0).Around(2)};
}

} // namespace

Landscape Places::Jungle() {
    const Shape grove{Palm(3.4f, 0.7f).At(0.3f, 0, -0.3f), Palm(2.3f, -0.7f).Scaled(0.85f).At(-0.6f, 0, 0.3f),
                      Fern(0.9f).At(0.8f, 0, 0.8f)};
    const Shape crag{Rock(1.6f, Stone, Grass).Scaled(1, 1.5f, 1), Rock(0.9f, Stone, Grass).At(1.1f, 0, 0.9f),
                     Fern(1.3f).At(0, 2.4f, 0)};
    // Numbers next to Shore follow its radius plus 0.05, as in 2.2 and 2.25; keep them in step
    // when resizing. Designated initialisers must stay in the order in which Landscape declares
    // its members.
    return {.Specks = {Standing(Blossom(Blush), 0), Standing(Blossom(White), 0), Standing(Rock(0.2f, Stone, Grass), 0)},
            .Near = {Standing(Reeds(), 0.25f), Standing(Rocks(), 0.62f), Floating(Hippo(), 0.6f),
                     Floating(Turtle(), 0.52f), Floating(Crocodile(), 0.4f), Floating(FrogOnLog(), 0.45f),
                     Standing({Isle(0.8f, Sand, Grass), Fern(1).At(0, IsleHeight, 0)}, 0.82f)},
            .Far = {Standing(Shore(2.2f, grove), 2.25f), Standing(crag, 1.7f),
                    Standing(Shore(1.6f, {Palm(2.9f, -0.6f), Fern(0.9f).At(0.5f, 0, 0.5f)}), 1.65f),
                    Standing(Shore(2, {Giraffe(), Fern(1).At(-0.7f, 0, 0.9f)}), 2.05f)}};
}
