/*
 * Builds seven bears and cats out of shared pieces, one function each, and pairs them with their
 * avatars in BearsAndCats. Each function joins parts for the head, torso, tail, limbs and key into
 * one Shape. Head parts are placed about zero, while torso parts use heights in the avatar's
 * space, such as 0.49 for a belly patch. The functions take no arguments, because a Design holds a
 * plain function pointer.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

Shape Panda() {
    const Shape face = Face(Jowls(White))
                           .PaintPair(Ellipse({0.12f, 0}, {0.08f, 0.103f}, 25), Coal)
                           .Eyes({.Iris = Tan, .Size = 0.72f, .Y = 0.01f})
                           .Muzzle(White, {0.1f, 0.07f, 0.075f});
    const Shape shoot{Leaf(0.17f, 0.06f, Green).Turned(0, 0, -35), Leaf(0.14f, 0.06f, Lime).Turned(0, 0, 30),
                      Ring(0.018f, 0.01f, Pine, 5).Repeated(2, {0, -0.11f, 0}).At(0, -0.04f, 0)};
    return {OnHead({face, RoundEars({Coal, Ink})}),
            OnTorso(Trunk(White, 1.15f).Striped(Coal, Axis::Up, 0.57f)),
            Staff(0.4f, Lime, shoot),
            BobTail(Coal),
            FurryLimbs(Coal, Coal),
            WindUpKey(0.17f)};
}

Shape BigBear() {
    const Color fur = Hex(0x8A5330);
    const Shape face = Face(Jowls(fur, {0.315f, 0.265f, 0.27f}))
                           .Eyes({.Size = 0.8f, .Y = 0.045f})
                           .Brows(Cocoa, 0.2f, 0.135f, 0.035f)
                           .Muzzle(Sand, {0.14f, 0.1f, 0.125f}, Ink, 0.052f);
    // Face paints more than heads: here a fish gets an eye and a smile. The tail plate starts at
    // -0.08, inside the body's half-height of 0.12, so that no gap shows.
    const Shape fish{Face(Ball({0.065f, 0.12f, 0.035f}, Sky))
                         .Paint(Disc(0.015f, 0.06f, 0.014f), Ink)
                         .Smile(0.025f, 0.05f, 0.012f, Blue),
                     Plate({{0, -0.08f}, {-0.07f, -0.19f}, {0, -0.16f}, {0.07f, -0.19f}}, 0.02f, Blue)};
    // The fish is turned before it is moved, so it tilts about its own middle. The key's number
    // rises with the trunk's: 1.38 here goes with 0.2, the Cat's 0.92 with 0.14. Change them
    // together.
    return {OnHead({face, RoundEars({fur, Sand, {0.08f, 0.078f}, 44}).Scaled(1.08f)}),
            Tummy(fur, Tan, 1.38f),
            OnTorso(Collar(Green, 0.05f).Scaled(1.3f, 1, 1.3f)),
            InHand(fish.Turned(0, 0, -25).At(0.05f, 0.07f, 0.09f)),
            BobTail(fur, 0.075f),
            FurryLimbs(fur, Cocoa),
            WindUpKey(0.2f)};
}

Shape PolarBear() {
    const Color fur = Hex(0xF4FAFF);
    const Shape face = Face(Jowls(fur))
                           .Eyes({.Iris = Sky, .Y = 0.02f, .Beady = true})
                           .Cheeks(-0.07f, 0.19f, Ice)
                           .Muzzle(Cream, {0.115f, 0.088f, 0.15f}, Ink, 0.046f);
    // The hat is built about its own zero and lifted by one At below. The bobble's lower end, 0.19
    // - 0.05 = 0.14, sinks into the dome of 0.16.
    const Shape hat{Dome(0.16f, 90, 12).Painted(Sky).Striped(White, Axis::Up, 0.045f), Ring(0.155f, 0.032f, Blue, 12),
                    Ball(0.05f, Red, 8).At(0, 0.19f, 0)};
    return {OnHead({face, RoundEars({fur, Ice, {0.062f, 0.06f}, 54}), hat.At(0, 0.21f, 0)}),
            OnTorso({Trunk(fur, 1.22f), Scarf(Red, White).Scaled(1.15f, 1, 1.15f)}), BobTail(fur), FurryLimbs(fur, Ice),
            WindUpKey(0.18f)};
}

Shape Cat() {
    const Color fur = Hex(0x4A4A6E);
    const Shape face = Face(Jowls(fur, {0.285f, 0.235f, 0.25f}))
                           .Paint({{0, 0.06f}, {-0.13f, -0.16f}, {0, -0.21f}, {0.13f, -0.16f}}, White)
                           .Eyes({.Iris = Lime, .Size = 1.08f, .Gap = 0.118f, .Y = 0.015f})
                           .Muzzle(White, {0.085f, 0.055f, 0.06f}, Rose, 0.022f)
                           .Whiskers(White);
    return {OnHead({face, PointedEars({fur, Pink, {0.1f, 0.1f}, 40, -14})}),
            Tummy(fur, White, 0.92f),
            OnTorso({Collar(Red, 0.03f), Ball(0.04f, Gold, 8).Glossy().At(0, 0.645f, 0.15f)}),
            LongTail(fur, fur),
            FurryLimbs(fur, White),
            WindUpKey(0.14f)};
}

/// A leopard.
Shape BigCat() {
    const Color fur = Hex(0xFFC64D);
    Face face(Jowls(fur, {0.295f, 0.25f, 0.26f}));
    face.Eyes({.Iris = Green, .Y = 0.02f, .Open = 0.55f, .Slant = 0.25f})
        .Muzzle(Cream, {0.125f, 0.078f, 0.09f}, Cocoa)
        .Fangs(-0.145f, 0.05f, 0.035f)
        .PaintPair(Disc(0.22f, -0.08f, 0.021f), Cocoa)
        .From(70, 0);
    // The spots follow a spiral: steps of 137 degrees keep them from lining up, and the square
    // root spreads them evenly over the area. The radius runs from 0.066 * sqrt(0.4) = 0.042 to
    // 0.066 * sqrt(11.4) = 0.223.
    for (int i = 0; i < 12; ++i)
        face.Paint(Ellipse(Polar(0.066f * std::sqrt(float(i) + 0.4f), 137 * float(i)) + Vector2{0, 0.02f},
                           {0.032f, 0.021f}, 60 * float(i)),
                   Cocoa);
    // From holds for the paints after it, so these spots go on the back of the head.
    face.From(15, 180).PaintPair(Disc(0.17f, -0.02f, 0.03f), Cocoa).Paint(Disc(0, -0.03f, 0.03f), Cocoa);
    const Shape coat = Face(Trunk(fur, 1.1f))
                           .Paint(Ellipse({0, 0.49f}, {0.09f, 0.135f}), Cream)
                           .PaintPair(Disc(0.14f, 0.52f, 0.021f), Cocoa)
                           .PaintPair(Disc(0.145f, 0.43f, 0.021f), Cocoa);
    return {OnHead({face, RoundEars({Cocoa, Cream, {0.07f, 0.075f}})}), OnTorso(coat), LongTail(fur, Cocoa),
            FurryLimbs(fur, Cream), WindUpKey(0.165f)};
}

Shape Lion() {
    const Color fur = Hex(0xF7BE55), mane = Hex(0xC4561E);
    const Shape face = Face(Skull(fur, {0.255f, 0.24f, 0.25f}))
                           .Eyes({.Size = 0.92f, .Gap = 0.1f, .Y = 0.025f})
                           .Brows(mane, -0.2f, 0.135f)
                           .Muzzle(Cream, {0.12f, 0.08f, 0.09f}, Brown, 0.042f);
    // At has to come before Around: the lock moves 0.275 off the axis, then nine copies circle it,
    // 40 degrees apart. They are 0.19 from each other and 0.25 wide, so they overlap.
    const Shape locks{Ball({0.125f, 0.12f, 0.13f}, mane, 7).At(0, 0.275f, -0.03f).Around(9, Axis::Forward),
                      Ball({0.29f, 0.29f, 0.2f}, Darker(mane, 0.12f)).At(0, 0, -0.13f)};
    return {
        OnHead({face, locks, RoundEars({fur, Brown, {0.06f, 0.06f}}).At(0, 0, 0.1f), Crown(0.085f).At(0, 0.36f, 0)}),
        Tummy(fur, Cream), TuftedTail(fur, mane), FurryLimbs(fur, Cream), WindUpKey()};
}

Shape Tiger() {
    const Color fur = Hex(0xFF8A1F);
    Face face(Jowls(fur));
    face.Eyes({.Iris = Gold, .Size = 0.92f, .Y = 0.015f, .Open = 0.75f, .Slant = 0.25f})
        .Muzzle(White, {0.125f, 0.078f, 0.085f}, Rose, 0.032f);
    face.PaintPair({{0.27f, 0.02f}, {0.19f, -0.025f}, {0.28f, -0.04f}}, Ink)
        .PaintPair({{0.27f, -0.06f}, {0.17f, -0.09f}, {0.26f, -0.115f}}, Ink);
    // Stripes widen towards the back: half the width is 0.08 + 36 / 1400 = 0.106 at first and 0.08
    // + 160 / 1400 = 0.194 at last. With integer pitches each division would give 0.
    for (const float pitch : {36.f, 58.f, 82.f, 108.f, 134.f, 160.f})
        face.From(pitch, 0).Paint({{-0.08f - pitch / 1400, 0}, {0, -0.024f}, {0.08f + pitch / 1400, 0}, {0, 0.024f}},
                                  Ink);
    const Shape coat =
        Face(Trunk(fur, 1.05f).Striped(Ink, Axis::Up, 0.048f)).Paint(Ellipse({0, 0.49f}, {0.115f, 0.14f}), White);
    return {OnHead({face, CheekFur(White, 0.07f), RoundEars({fur, White, {0.075f, 0.075f}})}), OnTorso(coat),
            LongTail(fur, Ink, 0.04f), FurryLimbs(fur, White), WindUpKey(0.16f)};
}

} // namespace

Designs BearsAndCats() {
    using enum AvatarRsc;
    return {{A004_Panda, Panda},   {A008_BigBear, BigBear}, {A074_PolarBear, PolarBear}, {A069_Cat, Cat},
            {A056_BigCat, BigCat}, {A075_Lion, Lion},       {A076_Tiger, Tiger}};
}

} // namespace Toys
