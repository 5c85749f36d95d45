/*
 * Builds eight furry avatars on a common plan and lists them by AvatarRsc value. A face gets its
 * patches, eyes and muzzle first, in an order that decides which surface each mark lands on; ears
 * and loose parts then join it in head space, and OnHead sets them on the rig together. Bodies,
 * tails, props and limbs are separate pieces on their own bones. The key's depth has to suit the
 * body: the slim 0.92 given to Tummy goes with a depth of 0.14, the stout 1.2 with 0.18.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

Shape Raccoon() {
    const Color fur = Hex(0x9AA0B8);
    // The dark mask overlaps the white patches but reaches only to about y 0.09, while they reach
    // 0.145, so a white brow stays visible. The stripe comes after From, because it runs over the
    // crown and would be badly stretched if projected from the front.
    const Shape face = Face(Jowls(fur))
                           .PaintPair(Ellipse({0.12f, 0.035f}, {0.115f, 0.11f}), White)
                           .PaintPair(Ellipse({0.125f, -0.005f}, {0.125f, 0.092f}, -14), Coal)
                           .Eyes({.Iris = Gold, .Size = 0.85f})
                           .Muzzle(White, {0.095f, 0.07f, 0.11f})
                           .From(70, 0)
                           .Line({{0, -0.16f}, {0, 0.2f}}, 0.06f, Coal);
    return {OnHead({face, CheekFur(White), PointedEars({Coal, White, {0.09f, 0.08f}})}), Tummy(fur, Hex(0xE2E5F0)),
            OnTail(BushyTail(fur, fur).Striped(Coal, {0.65f, 0.42f, -0.75f}, 0.075f)), FurryLimbs(fur, Coal),
            WindUpKey()};
}

Shape Rabbit() {
    const Color fur = Hex(0xE6C3A0);
    const Shape face = Face(Jowls(fur))
                           .Eyes({.Iris = Sky, .Y = 0.02f})
                           .Cheeks()
                           .Muzzle(White, {0.095f, 0.062f, 0.075f}, Rose, 0.026f)
                           .BuckTeeth(-0.14f, 0.055f);
    // The spike points down, and the ball rounds off its wide end, which the spike leaves open.
    const Shape carrot{Spike({0, 0.12f, 0}, {0, -0.12f, 0}, 0.042f, Orange), Ball(0.04f, Orange, 6).At(0, 0.12f, 0),
                       Leaf(0.12f, 0.05f, Green).Turned(20, 0, 0).Around(3).At(0, 0.14f, 0)};
    // The shorts have the colour of the fur and cover the bottom of the buttoned trunk, so that
    // the teal seems to end at the waist. The carrot is turned about its own middle before it is
    // shifted in the hand.
    return {OnHead({face, RoundEars({fur, Pink, {0.075f, 0.22f}, 24, -10})}),
            OnTorso({Buttoned(Teal, Yellow), Shorts(fur)}),
            BobTail(White, 0.085f),
            InHand(carrot.Turned(20, 0, -20).At(0.02f, 0.03f, 0.07f)),
            FurryLimbs(fur, White),
            WindUpKey()};
}

Shape Koala() {
    const Color fur = Hex(0xA9B1C9);
    // There is no muzzle here: the nose is a large ball stuck straight onto the face, and Smile
    // draws the mouth that Muzzle would otherwise bring.
    const Shape face = Face(Jowls(fur))
                           .Eyes({.Size = 0.95f, .Gap = 0.135f, .Y = 0.02f, .Beady = true})
                           .Cheeks(-0.08f, 0.19f)
                           .Smile(-0.165f, 0.04f, 0.016f)
                           .Stick(Ball({0.06f, 0.085f, 0.055f}, Coal).Glossy(), 0, -0.045f);
    return {OnHead({face, RoundEars({fur, White, {0.14f, 0.13f}, 62}),
                    Spike({0, 0.22f, 0.04f}, {0.03f, 0.32f, 0.06f}, 0.045f, fur)}),
            Tummy(fur, White, 1.08f),
            Staff(0.22f, Brown,
                  {Leaf(0.17f, 0.07f, Green), Leaf(0.15f, 0.07f, Teal).Turned(0, 0, 50).At(0, -0.04f, 0).Mirrored()}),
            FurryLimbs(fur, Slate), WindUpKey(0.16f)};
}

Shape Meerkat() {
    const Color fur = Hex(0xDDB679);
    // From leaves the eyes and muzzle as they are and turns the view to the back of the head for
    // the three bands. Their negative sag arches each band up by 0.02 at its middle.
    const Shape face = Face(Skull(fur, {0.235f, 0.265f, 0.24f}))
                           .PaintPair(Ellipse({0.105f, 0.025f}, {0.082f, 0.1f}, 22), Cocoa)
                           .Eyes({.Iris = Tan, .Size = 0.85f, .Gap = 0.1f, .Y = 0.035f})
                           .Muzzle(Cream, {0.085f, 0.07f, 0.14f}, Ink, 0.028f)
                           .From(50, 180)
                           .Line(Bend({-0.13f, 0}, {0.13f, 0}, -0.02f), 0.035f, Brown)
                           .Line(Bend({-0.15f, -0.08f}, {0.15f, -0.08f}, -0.02f), 0.035f, Brown)
                           .Line(Bend({-0.1f, 0.08f}, {0.1f, 0.08f}, -0.02f), 0.035f, Brown);
    // One barrel, tilted, moved aside and then mirrored. The Sky cylinder is thinner but 0.005
    // longer than the Coal one, so it shows at the ends as glass. With a radius of 0.04 at x
    // 0.043, the two barrels stay 0.006 apart.
    const Shape binoculars =
        Shape{Cylinder(0.04f, 0.11f, 0.01f, 8).Painted(Coal), Cylinder(0.03f, 0.115f, 0, 8).Painted(Sky)}
            .Turned(55, 0, 0)
            .At(0.043f, 0.57f, 0.17f)
            .Mirrored();
    // The tail's colours fade along x, in the tail's own space: the change begins at 0.22 and is
    // complete at 0.33, short of the tip at 0.36.
    return {OnHead({face, RoundEars({Cocoa, Brown, {0.055f, 0.05f}, 84}).Scaled(0.9f, 1, 1)}),
            Tummy(fur, Cream, 0.92f),
            OnTorso(binoculars),
            OnTail(Strand({{0, 0, 0.03f}, {0.1f, -0.08f, -0.16f}, {0.27f, -0.02f, -0.3f}, {0.36f, 0.16f, -0.33f}},
                          0.05f, 0.014f, fur)
                       .Faded(Cocoa, {0.22f, 0, 0}, {0.33f, 0, 0})),
            FurryLimbs(fur, Brown),
            WindUpKey(0.14f)};
}

Shape Vole() {
    const Color fur = Hex(0x8F6248);
    // The cheek pouches go in through Add, not Stick, so that they become part of the surface that
    // later marks land on. The eyes come before them and so are projected onto the head alone.
    const Shape face = Face(Jowls(fur, {0.3f, 0.235f, 0.26f}))
                           .Eyes({.Size = 0.95f, .Gap = 0.12f, .Y = 0.03f, .Beady = true})
                           .Add(Ball({0.1f, 0.08f, 0.08f}, Sand).At(0.14f, -0.1f, 0.15f).Mirrored())
                           .Muzzle(Sand, {0.085f, 0.065f, 0.1f}, Pink, 0.028f)
                           .BuckTeeth(-0.14f)
                           .Whiskers(Cream);
    // The dome is flattened to 0.7 of its height, about 0.12, so a stalk that starts at y 0.1 is
    // rooted inside it. The whole cap is lifted to the crown below.
    const Shape acornCap{Dome(0.17f, 95, 12).Scaled(1, 0.7f, 1).Painted(Tan).Chequered(Brown, 0.045f),
                         Strand({{0, 0.1f, 0}, {0.025f, 0.18f, 0}}, 0.02f, 0.016f, Cocoa, 5),
                         Leaf(0.16f, 0.09f, Green).Turned(0, 0, 60).At(0, 0.13f, 0)};
    return {OnHead({face, RoundEars({fur, Pink, {0.055f, 0.05f}, 62}), acornCap.At(0, 0.19f, 0)}),
            Tummy(fur, Sand, 1.2f), OnTail(Spike({}, {0.06f, 0.02f, -0.2f}, 0.028f, Pink)), FurryLimbs(fur, Pink),
            WindUpKey(0.18f)};
}

Shape Fox() {
    const Color fur = Hex(0xFF7B29);
    const Shape face = Face(Jowls(fur))
                           .PaintPair(Ellipse({0.135f, -0.105f}, {0.13f, 0.085f}, 18), White)
                           .Eyes({.Iris = Green, .Y = 0.025f, .Open = 0.8f})
                           .Muzzle(White, {0.085f, 0.068f, 0.16f}, Ink, 0.032f);
    // The ears fade in head space from y 0.33 to 0.42, which darkens just the tips. The tail is
    // enlarged while its root is still at the origin; after OnTail the scaling would also shift
    // the root.
    return {OnHead({face, CheekFur(White, 0.12f),
                    PointedEars({fur, White, {0.11f, 0.145f}, 36, -8}).Faded(Cocoa, {0, 0.33f, 0}, {0, 0.42f, 0})}),
            Tummy(fur, White, 0.95f), OnTail(BushyTail(fur, White).Scaled(1.12f)), FurryLimbs(fur, Cocoa), WindUpKey()};
}

Shape Rat() {
    const Color fur = Hex(0x8D8AA8);
    // A long cone takes the place of a muzzle. It is added after the eyes, which would otherwise
    // be projected onto it wherever it covers them.
    const Shape face = Face(Skull(fur, {0.25f, 0.235f, 0.25f}))
                           .Eyes({.Iris = Wine, .Gap = 0.1f, .Y = 0.05f, .Open = 0.6f})
                           .Add(Spike({0, -0.07f, 0.15f}, {0, -0.09f, 0.44f}, 0.13f, Lighter(fur, 0.35f), 10))
                           .Whiskers();
    // Face serves here as a projector for a flat wedge, to paint two holes on its front.
    const Shape cheese = Face(Plate({{-0.08f, -0.05f}, {0.12f, -0.05f}, {-0.08f, 0.09f}}, 0.09f, Yellow))
                             .Paint(Disc(-0.035f, 0.01f, 0.02f), Orange)
                             .Paint(Disc(0.025f, -0.022f, 0.014f), Orange);
    // The nose and tooth are placed by hand along the snout, whose tip is at {0, -0.09, 0.44};
    // they must be moved whenever the snout changes.
    return {OnHead({face, Ball(0.036f, Rose, 8).At(0, -0.085f, 0.43f),
                    Block({0.05f, 0.06f, 0.016f}, 0.006f, Cream, 1).At(0, -0.17f, 0.34f),
                    RoundEars({fur, Pink, {0.125f, 0.125f}, 50})}),
            Tummy(fur, Lighter(fur, 0.5f), 0.95f),
            LongTail(Pink, Hex(0xF58AAA), 0.022f),
            InHand(cheese.At(0.03f, 0.07f, 0.08f)),
            FurryLimbs(fur, Pink),
            WindUpKey()};
}

Shape Corgi() {
    const Color fur = Hex(0xEFA043);
    // The blaze and the last patch list both of their sides themselves, so they use Paint where
    // the other marks use PaintPair. The blaze is laid before the muzzle is added and stays on the
    // head behind it; the last patch goes on the back, through the turned view.
    const Shape face =
        Face(Jowls(fur))
            .Paint({{0, 0.22f}, {-0.03f, 0.1f}, {-0.06f, -0.08f}, {0.06f, -0.08f}, {0.03f, 0.1f}}, White)
            .PaintPair(Ellipse({0.12f, -0.13f}, {0.11f, 0.07f}, 15), White)
            .Eyes({.Size = 1.05f, .Gap = 0.12f, .Y = 0.02f, .Beady = true})
            .PaintPair(Ellipse({0.1f, 0.115f}, {0.026f, 0.017f}), Cream)
            .Muzzle(White, {0.11f, 0.078f, 0.13f}, Ink, 0.038f)
            .From(35, 180)
            .Paint({{0, 0.17f}, {-0.05f, 0}, {-0.15f, -0.12f}, {0, -0.17f}, {0.15f, -0.12f}, {0.05f, 0}}, White);
    // The tongue hangs at y -0.19, just under the muzzle, whose lowest point is -0.105 - 0.078 =
    // -0.183.
    return {OnHead({face, Ball({0.036f, 0.055f, 0.018f}, Rose, 8).Turned(-25, 0, 0).At(0, -0.19f, 0.285f),
                    PointedEars({fur, Pink, {0.125f, 0.135f}, 42})}),
            Tummy(fur, White, 1.12f),
            OnTorso({Collar(Blue), Ball({0.04f, 0.04f, 0.014f}, Gold, 8).At(0, 0.63f, 0.17f)}),
            BobTail(White, 0.08f),
            FurryLimbs(fur, White),
            WindUpKey(0.17f)};
}

} // namespace

Designs WoodlandAnimals() {
    using enum AvatarRsc;
    return {{A005_Raccoon, Raccoon}, {A015_Rabbit, Rabbit}, {A025_Koala, Koala}, {A071_Meerkat, Meerkat},
            {A072_Vole, Vole},       {A073_Fox, Fox},       {A083_Rat, Rat},     {A082_Corgi, Corgi}};
}

} // namespace Toys
