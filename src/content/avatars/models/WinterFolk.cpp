/*
 * Builds seven wintry avatars and pairs them with their AvatarRsc values in the table that
 * WinterFolk returns. A builder chains a Face over a skull, joins hats, hair or ears to it in head
 * space, and lets OnHead carry the whole to the rig. Clothes are laid out in the avatar's own
 * space and go through OnTorso, while limbs and the key place themselves. The order of a Face
 * chain counts: a mark lands on the solids added so far, seen from the latest view.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

// Trunk and belt must share the girth of 1.25, or the belt sinks in or floats. The key's depth
// follows it too: near y 0.56 the trunk's radius is about 0.1725, and 0.1725 * 1.25 * 0.88 gives
// 0.19.
Shape Santa() {
    const Shape face = Face(Skull(FairSkin))
                           .Eyes({.Iris = Blue, .Size = 0.85f, .Y = 0.01f})
                           .Cheeks(-0.07f)
                           .Nose(Hex(0xFF8F8F), 0.04f, -0.06f);
    return {OnHead({face, Beard(White, 0.22f), Moustache(White, 0.08f), StockingCap(Red, White, {0.32f, 0.12f, -0.08f}),
                    Ball({0.26f, 0.14f, 0.16f}, White).At(0, -0.03f, -0.12f)}),
            OnTorso({Trunk(Red, 1.25f), Belt(Coal, Gold, 1.25f)}), Limbs({Red, White, Red, Coal, Slate}),
            WindUpKey(0.19f)};
}

Shape MrsClause() {
    const Color hair = Hex(0xEDEBF7);
    const Shape face = Face(Skull(FairSkin))
                           .Eyes({.Iris = Green, .Size = 0.85f, .Lashes = true})
                           .Glasses(Gold, 0.08f)
                           .Cheeks(-0.11f, 0.16f)
                           .Smile(-0.13f, 0.04f, 0.02f, Red);
    const Shape holly{Leaf(0.13f, 0.08f, Pine).Turned(0, 0, 70).Mirrored(), Ball(0.03f, Red, 6).At(0, 0.01f, 0.03f)};
    // Face works on clothes as well: it projects the white panel onto the front of the skirt, so
    // that the panel follows the flare. The panel's coordinates are therefore in the avatar's
    // space, like the skirt's.
    return {OnHead({face, Hair(hair), Fringe(hair, 0), Ball(0.125f, hair).At(0, 0.33f, -0.05f),
                    Ring(0.1f, 0.028f, Red, 10).At(0, 0.26f, -0.04f), holly.At(0, 0.28f, 0.1f)}),
            OnTorso({Trunk(Red, 1.1f),
                     Face(Skirt(Red, White, 0.29f, 0.22f)).Paint(Panel({0, 0.37f}, {0.22f, 0.18f}, 0.06f), White)}),
            Limbs({Red, White, White, Pine}), WindUpKey(0.165f)};
}

Shape Reindeer() {
    const Color fur = Hex(0xB5773F);
    // The spots come last because From changes the view for every later mark. Their x and y lie in
    // the plane of that turned view, not in that of the eyes.
    const Shape face = Face(Skull(fur))
                           .Eyes({.Y = 0.03f})
                           .Muzzle(Cream, {0.135f, 0.095f, 0.125f}, Cocoa, 0.05f)
                           .From(70, 180)
                           .PaintPair(Disc(0.05f, -0.05f, 0.018f), Cream)
                           .PaintPair(Disc(0.12f, -0.11f, 0.021f), Cream)
                           .PaintPair(Disc(0.045f, -0.15f, 0.021f), Cream);
    // One antler, on the +x side. Both branches start close to the beam's middle point, {0.19,
    // 0.36, -0.02}, so they must move with it.
    const Shape antler{Strand({{0.1f, 0.2f, 0}, {0.19f, 0.36f, -0.02f}, {0.33f, 0.5f, -0.04f}}, 0.034f, 0.024f, Sand),
                       Strand({{0.17f, 0.33f, 0}, {0.12f, 0.48f, 0.03f}}, 0.026f, 0.022f, Sand, 5),
                       Strand({{0.22f, 0.39f, -0.02f}, {0.37f, 0.36f, 0}}, 0.026f, 0.022f, Sand, 5)};
    return {OnHead({face, antler.Mirrored(), PointedEars({fur, Cream, {0.065f, 0.095f}, 72, 8})}),
            Tummy(fur, Cream),
            OnTorso({Collar(Red), Ball(0.048f, Gold, 8).Glossy().At(0, 0.63f, 0.165f)}),
            BobTail(Cream),
            FurryLimbs(fur, Cocoa),
            WindUpKey()};
}

Shape Elf() {
    const Shape face = Face(Skull(FairSkin)).Nose(Pink).Eyes({.Iris = Green}).Cheeks().Grin();
    // Built round its own origin, so that the tilt of -14 degrees pivots at the brim before the
    // hat is lifted onto the head.
    const Shape hat{PointedHat(Green, 0.245f, 0.42f), Ring(0.24f, 0.035f, Red).Segmented(White, 14),
                    Ball(0.05f, Gold, 8).Glossy().At(0.18f, 0.38f, 0.02f)};
    const Shape cane = Strand({{}, {0.01f, 0.06f, 0}, {0.06f, 0.08f, 0}, {0.1f, 0.03f, 0}}, 0.022f, 0.022f, White, 5)
                           .Segmented(Red, 7);
    return {OnHead({face, Hair(Tan), PointedEars({FairSkin, Pink, {0.065f, 0.11f}, 92, -22}),
                    hat.Turned(-14, 0, 0).At(0, 0.16f, -0.03f)}),
            OnTorso({Trunk(Green), Belt(Cocoa, Gold),
                     Spike({0, 0.71f, 0.07f}, {0, 0.6f, 0.19f}, 0.055f, Red, 4).Around(8)}),
            Staff(0.24f, Red, cane), Limbs({Green, White, Red, Green, Gold}), WindUpKey()};
}

/// A sour old spoilsport in his night things, with a scuttle of coal.
Shape Grinch() {
    const Color skin = Hex(0xA3B1E0);
    // The positive slants lower the lids and brows toward the nose. The negative sag lifts the
    // middle of the mouth from -0.18 to -0.15, which makes a frown.
    const Shape face = Face(Jowls(skin))
                           .Eyes({.Iris = Slate, .Size = 0.9f, .Open = 0.3f, .Slant = 0.35f})
                           .Brows(White, 1, 0.065f, 0.045f)
                           .Nose(Hex(0xE06A8C), 0.052f, -0.07f)
                           .Smile(-0.18f, 0.075f, -0.03f);
    // Hangs below the origin, which InHand puts in the hand. The profile returns to the axis at y
    // -0.05, just under the rim, and so closes the top that the three lumps lie on.
    const Shape scuttle{Lathe({{0, -0.17f}, {0.07f, -0.17f}, {0.095f, -0.04f}, {0, -0.05f}}, 8).Painted(Steel),
                        Ball(0.045f, Ink, 5).At(0.04f, -0.035f, 0).Around(3)};
    return {OnHead({face, CheekFur(White, 0.09f), StockingCap(Wine, Lilac, {-0.33f, 0.02f, -0.1f})}),
            OnTorso({Trunk(Lilac).Striped(White, Axis::Right, 0.045f), Scarf(Wine, Coal)}),
            InHand(scuttle.At(0.04f, -0.03f, 0.06f)), Limbs({Lilac, skin, Lilac, Wine, Pink}), WindUpKey(0.15f, Steel)};
}

Shape OldManWinter() {
    const Shape face = Face(Skull(FairSkin))
                           .Eyes({.Iris = Sky, .Size = 0.85f, .Open = 0.5f})
                           .Brows(White, -0.4f, 0.085f, 0.045f)
                           .Nose(Hex(0xFF8F9F), 0.04f);
    const Shape cloud{Ball(0.125f, Ice, 7).At(0, 0.21f, 0.15f).Around(6), Ball(0.16f, White, 8).At(0, 0.29f, 0),
                      Spike({0.24f, 0.17f, 0.06f}, {0.33f, -0.03f, 0.06f}, 0.035f, Sky, 4)
                          .Glossy()
                          .Repeated(2, {-0.01f, 0, -0.13f})
                          .Mirrored()};
    // The fade is given in head space, because the beard is coloured before OnHead moves it.
    return {OnHead({face, Beard(White, 0.42f).Faded(Sky, {0, -0.35f, 0}, {0, -0.7f, 0}), Moustache(White, 0.09f),
                    Hair(White).Scaled(0.98f), cloud}),
            OnTorso({Trunk(Teal, 1.08f), Skirt(Teal, White, 0.27f, 0.2f)}),
            Staff(0.6f, Brown, Snowflake(0.13f, Sky).At(0, 0.05f, 0)), Limbs({Teal, White, Navy, Brown, Ice}),
            WindUpKey(0.16f, Steel)};
}

Shape SnowGirl() {
    // Five discs make the mouth: the pairs rise from -0.15 to -0.142 and -0.12, which bends it
    // into a smile.
    const Shape face = Face(Skull(White, Vector3{0.26f}).Glossy(0))
                           .Eyes({.Iris = Sky, .Size = 1.05f, .Y = 0.025f, .Lashes = true, .Beady = true})
                           .Cheeks(-0.07f, 0.17f, Pink)
                           .Paint(Disc(0, -0.15f, 0.013f), Coal)
                           .PaintPair(Disc(0.04f, -0.142f, 0.013f), Coal)
                           .PaintPair(Disc(0.075f, -0.12f, 0.013f), Coal)
                           .Stick(Spike({}, {0, 0, 0.17f}, 0.038f, Orange), 0, -0.05f);
    const Shape muffs{
        Ball({0.075f, 0.105f, 0.105f}, Rose).At(0.27f, 0, 0).Mirrored(),
        Strand({{-0.27f, 0.05f, 0}, {-0.19f, 0.21f, 0}, {0, 0.28f, 0}, {0.19f, 0.21f, 0}, {0.27f, 0.05f, 0}}, 0.022f,
               0.022f, Teal, 5),
        Bow(0.12f, Rose).At(0, 0.32f, 0)};
    // The ball is raised to y 0.48 before Face wraps it, so the buttons' heights are in the
    // avatar's space. At y 0.56 the ball's back is about 0.2 behind the spine, hence the key's
    // depth.
    const Shape body = Face(Ball({0.235f, 0.23f, 0.215f}, White, 14).Glossy(0).At(0, 0.48f, 0))
                           .Paint(Disc(-0.01f, 0.53f, 0.022f), Coal)
                           .Paint(Disc(-0.01f, 0.44f, 0.022f), Coal);
    return {OnHead({face, muffs}), OnTorso({body, Scarf(Teal, White).At(0, 0, 0.02f)}),
            Limbs({Brown, Rose, White, Rose}), WindUpKey(0.2f)};
}

} // namespace

Designs WinterFolk() {
    using enum AvatarRsc;
    // The entries name the functions without calling them.
    return {{A045_Santa, Santa},   {A046_MrsClause, MrsClause},       {A047_Reindeer, Reindeer}, {A048_Elf, Elf},
            {A049_Grinch, Grinch}, {A050_OldManWinter, OldManWinter}, {A051_SnowGirl, SnowGirl}};
}

} // namespace Toys
