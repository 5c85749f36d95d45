/*
 * Builds the parts of the prize machine out of primitive solids, each in its own coordinates so
 * that the stage can place, turn or animate it alone. The small builders at the top supply bulbs,
 * stars, coins and the barrel of the lid. Round parts are mostly modelled lying flat with y as
 * their axis, then pointed at the viewer, and moved into place last, because a later turn would
 * swing them about the origin. Sizes that two parts must agree on come from the constants in the
 * header.
 */
#include "content/rewards/MachineModels.h"

#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr Color Blue = Hex(0x4D7CFE);
constexpr Color Cream = Hex(0xFFF7EA);
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color Pink = Hex(0xFF6B9A);
constexpr Color Red = Hex(0xFF4757);
constexpr Color Mint = Hex(0x3DD1A0);
constexpr Color Sky = Hex(0x45D4F0);
constexpr Color Night = Hex(0x3A2A8C);
constexpr Color Lamplight = Hex(0xFFFBD6);
constexpr Vector3 ToViewer{0, 0, -1};

Shape Bulb(float radius) {
    return Sphere(radius, 8).Painted(Lamplight).Glowing();
}

Shape Star(float radius, Color paint) {
    const Outline outline = Rounded(StarOutline(5, radius, radius * 0.55f), radius * 0.16f, 1);
    return Extrude(outline, radius * 0.36f, radius * 0.12f).Painted(paint).Glossy().Glowing(0.4f);
}

// The star lies at 0.028, just above the coin's face at 0.025, so that the two surfaces don't
// coincide.
Shape Coin() {
    return Shape{Cylinder(0.17f, 0.05f, 0, 10).Painted(Gold),
                 Decal(StarOutline(5, 0.11f, 0.055f)).Painted(Lamplight).At(0, 0.028f, 0)}
        .Glossy()
        .Glowing(0.3f);
}

Shape CoinStack(int height) {
    Shape stack;
    for (int i = 0; i < height; ++i) {
        // Each coin slips 0.03 off the axis, 137 degrees further round than the one below, so the
        // stack looks piled by hand. A coin is 0.0625 thick after scaling and the step is 0.07,
        // which leaves room for the star in between. A height of 0 gives an empty shape.
        const Vector2 slip = Polar(0.03f, float(i) * 137);
        stack += Coin().Scaled(1.25f).At(slip.x, 0.035f + 0.07f * float(i), slip.y);
    }
    return stack;
}

/// Half a barrel that lies along x on the plane y = 0.
Shape Vault(float length, float radius, float bevel) {
    return Extrude(ArcOutline(radius, 0, 180, 10), length, bevel).Scaled(1, 0.85f, 1).Turned(0, 90, 0);
}

} // namespace

// The wide drum reaches from the floor at -0.5 up to -0.08 and the upper one from -0.2 to 0, so
// they overlap and show no gap. Whatever stands on the podium can therefore be placed at y = 0.
Shape MachineModels::Podium() {
    const Shape floor = Decal(CircleOutline(22, 24)).Painted(Hex(0x5B3FD0)).Chequered(Hex(0x6B4FE0), 1.3f);
    return {floor.Glowing(0.3f).Turned(0, 45, 0).At(0, -0.5f, 0),
            Cylinder(2.65f, 0.42f, 0.1f, 40).Painted(Blue).Glossy().Glowing(0.2f).At(0, -0.29f, 0),
            Cylinder(2.5f, 0.2f, 0.07f, 40).Painted(Hex(0xF5DFC0)).Segmented(Hex(0xF7A8C0), 20).At(0, -0.1f, 0),
            Bulb(0.085f).At(2.66f, -0.28f, 0).Around(32),
            CoinStack(5).At(-1.3f, 0, -1.55f),
            CoinStack(2).At(-0.98f, 0, -1.98f),
            CoinStack(3).At(1.25f, 0, -1.7f)};
}

Shape MachineModels::Rays(float radius, int count, Color paint, Color accent) {
    // A ray and its accent neighbour share 360 / count degrees. With a count of 12 each is 15
    // degrees wide, and 24 of them close the circle. The count must be above 0.
    const float width = 180.f / float(count);
    const Shape ray = Decal({{0, 0}, Polar(radius, 0), Polar(radius, width)});
    return Shape{ray.Painted(paint), ray.Painted(accent).Turned(0, width, 0)}.Around(count).Pointing(ToViewer);
}

Shape MachineModels::Rosette(float radius) {
    // The bulbs' height of 0.07 becomes a step towards the viewer once the rim is pointed. The
    // stars are already modelled upright, so they skip that turn and go round the forward axis
    // instead.
    const Shape rim{Torus(radius, 0.09f, 36).Painted(Gold).Glossy().Glowing(0.5f),
                    Bulb(0.06f).At(radius, 0.07f, 0).Around(18)};
    return {Rays(radius, 12, Blue, Lighter(Sky, 0.1f)).Glowing(), rim.Pointing(ToViewer),
            Star(0.2f, Gold).At(0, radius + 0.24f, 0).Around(12, Axis::Forward)};
}

Shape MachineModels::Cabinet() {
    constexpr float Width = 2.7f;
    const Outline front = Rounded(BoxOutline({Width, CabinetHeight - 0.2f}), 0.75f, 5);
    // The front is 3.1 high and centred at 1.75, so it spans 0.2 to 3.3; the blue plinth covers
    // its lower edge. The cream panel sits on the front face at z = -0.6, and Porthole's z of
    // -0.68 keeps the window ahead of it.
    const Shape body{Extrude(front, 1.2f, 0.16f).Painted(Pink),
                     Extrude(front, 0.34f, 0.1f).Scaled(1.06f, 1.045f, 1).Painted(Gold),
                     Extrude(front, 0.12f, 0.05f).Scaled(0.85f, 0.87f, 1).Painted(Hex(0xFFE9C4)).At(0, 0, -0.6f)};
    const Shape window{Decal(CircleOutline(PortholeRadius, 28)).Painted(Night).Glowing(0.6f).At(0, 0.005f, 0),
                       Torus(PortholeRadius + 0.08f, 0.14f, 32).Painted(Blue).Glossy().At(0, 0.04f, 0)};
    const Shape band = RoundedBox({Width + 0.16f, 0.3f, 1.44f}, 0.1f).Painted(Cream).Striped(Blue, {1, 0.7f, 0}, 0.24f);
    return Shape{body.Glossy().At(0, CabinetHeight / 2 + 0.1f, 0),
                 window.Pointing(ToViewer).At(Porthole),
                 band.At(0, 0.82f, 0),
                 RoundedBox({Width + 0.3f, 0.4f, 1.6f}, 0.14f).Painted(Blue).Glossy().At(0, 0.2f, 0),
                 Star(0.2f, Gold).Turned(0, 0, -14).At(0.88f, 1.26f, -0.7f).Mirrored(),
                 Cylinder(0.66f, 0.2f, 0.07f, 20).Painted(Gold).Glossy().At(0, CabinetHeight + 0.1f, 0)}
        .Glowing(0.12f);
}

// Bulbs of one set are 45 degrees apart and `first` turns the set by 22.5, so sets 0 and 1
// interleave into an even ring of 16. Their circle is the one the cabinet's blue ring follows, and
// both must change together.
Shape MachineModels::Bulbs(int first) {
    constexpr int Count = 8;
    return Bulb(0.075f)
        .At(PortholeRadius + 0.08f, 0.17f, 0)
        .Turned(0, float(first) * 180 / Count, 0)
        .Around(Count)
        .Pointing(ToViewer);
}

Shape MachineModels::Capsules() {
    constexpr std::array Paints{Gold, Mint, Red, Sky, Hex(0xFF9340), Hex(0xB48CFF)};
    // Every place lies within 0.57 of the middle, and with a capsule's radius of 0.22 the heap
    // stays inside the porthole's 0.8. That matters because the whole heap is spun about its
    // middle; a capsule set further out would sweep through the rim.
    constexpr std::array<Vector2, 8> Places{{{-0.2f, -0.52f},
                                             {0.22f, -0.52f},
                                             {-0.5f, -0.22f},
                                             {-0.04f, -0.16f},
                                             {0.48f, -0.2f},
                                             {-0.36f, 0.17f},
                                             {0.24f, 0.15f},
                                             {-0.05f, 0.45f}}};
    Shape heap;
    for (std::size_t i = 0; i < Places.size(); ++i) {
        // Eight capsules share six paints, so the last two are gold and mint again. The lower half
        // is the same dome turned over, slightly smaller so that the coloured half overlaps it.
        const Shape capsule{Dome(0.22f).Painted(Paints[i % Paints.size()]), Dome(0.21f).Scaled(1, -1, 1)};
        heap += capsule.Turned(-25, 0, float(i) * 67).At({Places[i], 0});
    }
    return heap.Glossy().Glowing(0.45f);
}

Shape MachineModels::Plunger() {
    return Shape{Cylinder(0.5f, 0.2f, 0, 20).At(0, 0.1f, 0), Dome(0.5f, 90, 20).Scaled(1, 0.5f, 1).At(0, 0.2f, 0)}
        .Painted(Red)
        .Glossy()
        .Glowing(0.12f);
}

// The pole stands 0.35 behind the origin, so that a mallet hung at z = 0 can swing in front of it.
// Only the hub at the top reaches forward to the pivot.
Shape MachineModels::Post(float height) {
    return Shape{Cylinder(0.13f, height).Painted(Cream).Striped(Mint, {0.6f, 1, 0}, 0.26f).At(0, height / 2, 0.35f),
                 Cylinder(0.3f, 0.2f, 0.07f).Painted(Gold).At(0, 0.1f, 0.35f),
                 Cylinder(0.24f, 0.5f, 0.08f).Painted(Blue).Pointing(ToViewer).At(0, height, 0.3f)}
        .Glossy()
        .Glowing(0.12f);
}

Shape MachineModels::Mallet() {
    // The head is modelled upright, so that Mirrored can copy one cap and one gold ring to the
    // other end, and is then laid along x. It reaches 0.61 to either side of its middle.
    const Shape head{Cylinder(0.42f, 0.8f, 0, 20).Painted(Sky),
                     Cylinder(0.5f, 0.3f, 0.12f, 20).Painted(Cream).At(0, 0.46f, 0).Mirrored(Axis::Up),
                     Torus(0.43f, 0.055f, 20).Painted(Gold).At(0, 0.29f, 0).Mirrored(Axis::Up)};
    return Shape{Capsule({}, {0, MalletReach, 0}, 0.11f).Painted(Gold),
                 Cylinder(0.27f, 0.3f, 0.09f, 16).Painted(Gold).Pointing(ToViewer),
                 Sphere(0.13f).Painted(Red).At(0, 0, -0.14f), head.Pointing(Axis::Right).At(0, MalletReach, 0),
                 Star(0.21f, Cream).At(0, MalletReach, -0.42f)}
        .Glossy()
        .Glowing(0.12f);
}

// The box and its fittings are modelled round their own middle and lifted by half the height at
// the end, while the gold is placed straight at the rim. The straps stand at 0.31 of the width, as
// they do on the lid, so that they line up when it is shut.
Shape MachineModels::Chest() {
    const auto [width, height, depth] = std::array{ChestSize.x, ChestSize.y, ChestSize.z};
    const Shape box = RoundedBox(ChestSize, 0.1f).Painted(Mint).Striped(Darker(Mint, 0.14f), Axis::Up, height / 4);
    const Shape fittings{RoundedBox({0.2f, height, depth + 0.08f}, 0.05f).At(width * 0.31f, 0, 0).Mirrored(),
                         RoundedBox({width + 0.1f, 0.13f, depth + 0.1f}, 0.05f).At(0, height / 2 - 0.06f, 0),
                         RoundedBox({width + 0.1f, 0.13f, depth + 0.1f}, 0.05f).At(0, 0.065f - height / 2, 0),
                         RoundedBox({0.36f, 0.42f, 0.12f}, 0.06f).At(0, 0.1f, -depth / 2 - 0.04f)};
    const Shape keyhole{Sphere(0.065f, 8).At(0, 0.04f, 0), Cone(0.06f, 0.17f).At(0, -0.12f, 0)};
    Shape gold = Dome(0.5f, 90, 12).Scaled(width - 0.15f, 0.24f, depth - 0.15f).Painted(Hex(0xF9B22C)).Glowing(0.4f);
    for (int i = 0; i < 12; ++i) {
        // The coins lie on two rings by turns, 30 degrees apart, stretched along x to suit the
        // wide chest. The further a coin is from the middle, the more it leans outwards, as if
        // sliding down the heap.
        const Vector2 place = Polar(i % 2 ? 0.37f : 0.3f, float(i) * 30);
        gold += Coin().Turned(float(i % 3) * 12 - 24, 0, -place.x * 40).At(place.x * 1.7f, 0.1f, place.y);
    }
    return {Shape{box, fittings.Painted(Gold).Glossy(),
                  keyhole.Painted(Night).Scaled(1, 1, 0.4f).At(0, 0.1f, -depth / 2 - 0.1f)}
                .Glowing(0.12f)
                .At(0, height / 2, 0),
            gold.At(0, height, 0)};
}

Shape MachineModels::Lid() {
    // Half the chest's depth is both the radius of the vault and the final step back. That step
    // puts the rear edge on the origin, so a turn about x opens the lid like a hinge; without it
    // the lid would spin about its middle.
    const float radius = ChestSize.z / 2;
    const Shape fittings{Vault(0.2f, radius + 0.045f, 0.03f).At(ChestSize.x * 0.31f, 0, 0).Mirrored(),
                         RoundedBox({ChestSize.x + 0.1f, 0.12f, ChestSize.z + 0.1f}, 0.05f).At(0, 0.06f, 0)};
    const Shape lining = RoundedBox({ChestSize.x - 0.16f, 0.04f, ChestSize.z - 0.16f}, 0.02f, 1).Painted(Night);
    return Shape{Vault(ChestSize.x, radius, 0.06f).Painted(Mint).At(0, 0.03f, 0),
                 fittings.Painted(Gold).At(0, 0.02f, 0), lining.At(0, 0.03f, 0),
                 Star(0.19f, Cream).Turned(32, 0, 0).At(0, 0.32f, -radius * 0.84f)}
        .Glossy()
        .Glowing(0.12f)
        .At(0, 0, -radius);
}

Shape MachineModels::Popper() {
    // The outline is spun about y. Its last point lies at 0.72, below the lip at 0.8, which
    // hollows the mouth.
    const Outline horn{{0, 0}, {0.1f, 0.02f}, {0.27f, 0.8f}, {0, 0.72f}};
    return Shape{Lathe(horn).Painted(Cream).Striped(Pink, Axis::Up, 0.16f),
                 Torus(0.27f, 0.055f).Painted(Gold).At(0, 0.8f, 0), Sphere(0.22f).Painted(Gold)}
        .Glossy()
        .Glowing(0.12f);
}
