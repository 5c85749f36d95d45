/*
 * Builds seven farm animals from shared pieces and pairs them with their avatars in FarmAnimals.
 * Horse, Unicorn, Donkey and Ox start from LongFace, Horse and Unicorn share FlowingTail, and the
 * two birds share Beak. The order of moves matters: a part turned before At spins in place, while
 * one turned after it swings around the axis.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

/// A head with a long, broad nose, nostrils and a smile.
Face LongFace(Color coat, Color nose, const EyeStyle& eyes) {
    // The nose is added before the nostrils and smile, which lie within its outline. Its front
    // reaches z = 0.19 + 0.18 = 0.37, so whatever hangs on it needs about that depth, like the
    // Ox's ring at 0.378.
    return Face(Skull(coat, {0.245f, 0.25f, 0.245f}))
        .Eyes(eyes)
        .Add(Ball({0.165f, 0.125f, 0.18f}, nose, 14).At(0, -0.125f, 0.19f))
        .PaintPair(Ellipse({0.06f, -0.085f}, {0.016f, 0.022f}), Darker(nose, 0.65f))
        .Smile(-0.16f, 0.08f, 0.025f);
}

// The strand starts at the tail's origin and thickens towards its end. Passing one colour twice,
// as Horse does, gives a plain tail.
Shape FlowingTail(Color color, Color streaks) {
    return OnTail(Strand({{}, {0.05f, 0.07f, -0.13f}, {0.14f, 0, -0.26f}, {0.22f, -0.18f, -0.3f}}, 0.04f, 0.075f, color)
                      .Segmented(streaks, 4));
}

/// An open beak on the front of the head.
Shape Beak(float length) {
    // The length moves both tips: 0.08 puts them at z = 0.34 and 0.30. The spikes overlap at the
    // base, but the tips are 0.065 apart in height, which opens the beak.
    return {Spike({0, -0.065f, 0.22f}, {0, -0.075f, 0.26f + length}, 0.07f, Orange).Glossy(),
            Spike({0, -0.115f, 0.21f}, {0, -0.14f, 0.22f + length}, 0.045f, Orange)};
}

Shape Horse() {
    const Color coat = Hex(0xB5683A);
    const Shape face =
        LongFace(coat, Sand, {.Size = 0.9f, .Y = 0.06f}).Paint(Ellipse({0, 0.1f}, {0.026f, 0.085f}), White);
    // Crest is given colours and no count, so a mane of one colour has to repeat it.
    return {OnHead({face, Crest({Cocoa, Cocoa, Cocoa, Cocoa, Cocoa, Cocoa}, {0.06f, 0.085f, 0.1f}),
                    PointedEars({coat, Sand, {0.06f, 0.095f}, 36, -16})}),
            Tummy(coat, Sand),
            OnTorso(Collar(Red, 0.035f)),
            InHand(Strand({{-0.05f, 0.09f, 0}, {-0.06f, 0, 0}, {0, -0.045f, 0}, {0.06f, 0, 0}, {0.05f, 0.09f, 0}},
                          0.018f, 0.018f, Steel, 4)
                       .At(0.03f, 0.07f, 0.08f)),
            FlowingTail(Cocoa, Cocoa),
            FurryLimbs(coat, Cocoa),
            WindUpKey()};
}

Shape Unicorn() {
    const Shape face = LongFace(White, Hex(0xFFD3E4), {.Iris = Purple, .Size = 0.92f, .Y = 0.06f, .Lashes = true});
    // The axis of the stripes leans, so the bands cross the horn at a slant.
    const Shape horn = Spike({0, 0.19f, 0.13f}, {0, 0.52f, 0.27f}, 0.062f, Gold, 8)
                           .Striped(Cream, {0.5f, 1, 0.4f}, 0.04f)
                           .Glossy()
                           .Glowing(0.2f);
    return {
        OnHead({face, horn, Crest({Rose, Orange, Yellow, Lime, Sky, Purple}, {0.095f, 0.09f, 0.095f}).Turned(-20, 0, 0),
                PointedEars({White, Pink, {0.06f, 0.085f}, 42, -12})}),
        OnTorso(Face(Trunk(White)).Paint(Twinkle(0, 0.52f, 0.085f), Lilac)), FlowingTail(Rose, Sky),
        FurryLimbs(White, Lilac), WindUpKey()};
}

Shape Donkey() {
    const Color coat = Hex(0x9A8F94);
    const Shape face = LongFace(coat, Cream, {.Size = 0.9f, .Y = 0.06f, .Open = 0.45f}).BuckTeeth(-0.18f, 0.05f);
    const Shape pannier =
        Cylinder(0.085f, 0.15f, 0.02f, 8).Painted(Sand).Striped(Tan, Axis::Up, 0.03f).At(0.17f, 0.42f, -0.15f);
    return {OnHead({face, Crest({Coal, Coal, Coal, Coal, Coal}, {0.03f, 0.075f, 0.085f}),
                    RoundEars({coat, Cream, {0.065f, 0.18f}, 34, 10}).Faded(Coal, {0, 0.36f, 0}, {0, 0.46f, 0})}),
            OnTorso({Trunk(Red).Striped(Gold, Axis::Up, 0.06f), Shorts(coat), pannier.Mirrored()}),
            TuftedTail(coat, Coal), FurryLimbs(coat, Coal), WindUpKey()};
}

Shape Ox() {
    const Color coat = Hex(0x7A4034);
    const Shape face = LongFace(coat, Hex(0xF2B5A0), {.Size = 0.85f, .Y = 0.06f, .Open = 0.6f, .Slant = 0.3f});
    const Shape horn = Strand({{0.19f, 0.15f, 0}, {0.35f, 0.17f, 0.02f}, {0.43f, 0.28f, 0.04f}, {0.4f, 0.41f, 0.05f}},
                              0.062f, 0.014f, Cream);
    // The ring is grouped with the face so that the sideways stretch of 1.15 applies to both, but
    // not to the horns and ears. The tuft's two moves add up to (0, 0.235, 0.08) before Around
    // makes three of it.
    return {OnHead({Shape{face, Ring(0.048f, 0.012f, Gold, 10).Turned(80, 0, 0).Glossy().At(0, -0.135f, 0.378f)}.Scaled(
                        1.15f, 1, 1),
                    horn.Mirrored(), Ball(0.07f, Cocoa, 7).At(0, 0.235f, 0.02f).At(0, 0, 0.06f).Around(3),
                    PointedEars({coat, Pink, {0.06f, 0.08f}, 88, 10})}),
            Tummy(coat, Tan, 1.28f), TuftedTail(coat, Cocoa), FurryLimbs(coat, Coal), WindUpKey(0.19f)};
}

Shape Sheep() {
    const Color skin = Hex(0xF5C9A8), wool = Hex(0xFFFBF0);
    const Shape face = Face(Skull(skin, {0.235f, 0.235f, 0.24f}))
                           .Eyes({.Iris = Tan, .Size = 0.92f, .Gap = 0.095f})
                           .Nose(Rose, 0.024f, -0.09f)
                           .Smile(-0.14f, 0.04f, 0.018f);
    const Shape puff = Ball(0.105f, wool, 7).Glossy(0);
    // Six puffs at 0.14 from the axis are also 0.14 apart, less than their width of 0.21, so the
    // wool closes. On the chest, five puffs stand 72 degrees apart; the turn of 36 puts a gap, not
    // a puff, in front below the bell.
    return {
        OnHead({face, Shape{puff.At(0, 0.19f, 0.14f).Around(6), puff.Scaled(1.2f).At(0, 0.25f, 0)}.Turned(-12, 0, 0),
                Ball({0.25f, 0.2f, 0.17f}, wool).At(0, 0.01f, -0.13f),
                RoundEars({skin, Pink, {0.052f, 0.1f}, 82, 28})}),
        OnTorso({Collar(Sky, 0.035f), Ball(0.04f, Gold, 8).Glossy().At(0, 0.66f, 0.17f),
                 puff.At(0, 0.41f, 0.135f).Around(6), puff.At(0, 0.57f, 0.11f).Turned(0, 36, 0).Around(5)}),
        BobTail(wool, 0.07f), FurryLimbs(wool, Brown), WindUpKey(0.19f)};
}

/// A chick that still wears its shell.
Shape Chicken() {
    const Shape face =
        Face(Skull(Yellow)).Eyes({.Size = 1.1f, .Gap = 0.118f, .Y = 0.02f, .Beady = true}).Cheeks(-0.07f, 0.19f);
    // The squeeze in z comes before Around and so draws every spike in, from 0.19 to 0.18. After
    // it, the ring would become an oval.
    const Shape shell{Shorts(White, 1.2f).At(0, 0.01f, 0),
                      Spike({0, 0.43f, 0.19f}, {0, 0.53f, 0.195f}, 0.06f, White, 4).Scaled(1, 1, 0.95f).Around(10)};
    return {
        OnHead({face, Beak(0.08f), Crest({Red, Red, Red}, {0.045f, 0.09f, 0.065f}),
                Ball({0.025f, 0.04f, 0.025f}, Red, 6).At(0, -0.19f, 0.2f)}),
        OnTorso({Trunk(Yellow, 1.1f), shell}),
        OnTail({Leaf(0.2f, 0.1f, Yellow).Turned(-55, 0, 0), Leaf(0.17f, 0.09f, Gold).Turned(-55, 40, 0).Mirrored()}),
        Limbs({Yellow, Gold, Orange, Orange, Orange}), WindUpKey(0.165f)};
}

Shape Rooster() {
    const Color neck = Hex(0xE8862E);
    const Shape face = Face(Skull(Cream, {0.24f, 0.26f, 0.24f}))
                           .PaintPair(Ellipse({0.1f, 0.02f}, {0.085f, 0.1f}), Red)
                           .Eyes({.Iris = Gold, .Size = 0.88f, .Gap = 0.1f, .Y = 0.025f, .Open = 0.6f, .Slant = 0.3f});
    // Scaling comes before the turn, so the extra 1.5 widens a feather across its own x at any
    // yaw. The yaws below fan the feathers out to both sides.
    const auto plume = [](Color color, float yaw, float size) {
        return Strand({{}, {0, 0.2f, -0.16f}, {0, 0.26f, -0.34f}, {0, 0.08f, -0.46f}}, 0.03f, 0.04f, color, 5)
            .Scaled(1.5f * size, size, size)
            .Turned(0, yaw, 0);
    };
    // The neck feathers start near the axis, at z = 0.08, and point down and out to 0.19, over the
    // trunk.
    return {OnHead({face, Beak(0.13f), Crest({Red, Red, Red, Red}, {0.042f, 0.15f, 0.072f}).At(0, 0.02f, 0),
                    Ball({0.035f, 0.07f, 0.035f}, Red, 7).At(0.03f, -0.21f, 0.2f).Mirrored()}),
            OnTorso({Trunk(Wine, 1.1f), Spike({0, 0.73f, 0.08f}, {0, 0.56f, 0.19f}, 0.07f, neck, 4).Around(9)}),
            OnTail({plume(Teal, -62, 1), plume(Pine, -32, 1.05f), plume(Blue, 32, 1.05f), plume(Teal, 62, 1)}),
            Limbs({neck, Wine, Gold, Gold, Orange}), WindUpKey(0.165f)};
}

} // namespace

Designs FarmAnimals() {
    using enum AvatarRsc;
    return {{A079_Horse, Horse}, {A068_Unicorn, Unicorn}, {A085_Donkey, Donkey},  {A084_Ox, Ox},
            {A080_Sheep, Sheep}, {A070_Chicken, Chicken}, {A081_Rooster, Rooster}};
}

} // namespace Toys
