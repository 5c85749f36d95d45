/*
 * Assembles toy hero figures from stock pieces and lists them by avatar id. Heroes() hands out the
 * builder functions uncalled, and they share no state. A builder makes its parts around the
 * origin, turns them, moves them into place and returns one Shape grouped by body part. Head parts
 * are measured from the middle of the head, torso parts from much lower down, with +y up and +z to
 * the front.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

Shape Ninja() {
    const Color cloth = Hex(0x36406E);
    // The head starts as all cloth and the skin is painted on as a slot, which makes the hood.
    // Slot and eyes share the height -0.005, so move them together.
    const Shape face = Face(Skull(cloth))
                           .Paint(Panel({0, -0.005f}, {0.41f, 0.17f}, 0.08f), FairSkin)
                           .Eyes({.Size = 0.88f, .Y = -0.005f, .Open = 0.55f, .Slant = 0.4f});
    const Shape ribbons{Leaf(0.28f, 0.09f, Red).Turned(0, 0, -65), Leaf(0.24f, 0.09f, Red).Turned(0, 0, -115)};
    // Built upright along y from -0.25 to 0.38, with the gold guard at 0.23, so that one turn of
    // 55 degrees later slants the whole sword across the back.
    const Shape sword{Strand({{0, -0.25f, 0}, {0, 0.22f, 0}}, 0.025f, 0.025f, Coal),
                      Cylinder(0.06f, 0.02f, 0, 8).At(0, 0.23f, 0).Painted(Gold),
                      Strand({{0, 0.25f, 0}, {0, 0.38f, 0}}, 0.024f, 0.024f, White).Segmented(Red, 5)};
    return {OnHead({face, Ring(0.243f, 0.025f, Red, 16).Scaled(1, 1.4f, 0.94f).At(0, 0.125f, 0),
                    ribbons.Turned(0, 25, 0).At(0.1f, 0.14f, -0.21f)}),
            OnTorso({Face(Trunk(cloth)).Line({{0.1f, 0.68f}, {-0.07f, 0.47f}}, 0.025f, Slate), Belt(Red, Red),
                     sword.Turned(0, 0, 55).At(-0.12f, 0.6f, -0.18f)}),
            InHand(Plate(StarOutline(4, 0.1f, 0.035f), 0.02f, Steel).At(0.02f, 0.03f, 0.09f)),
            Limbs({cloth, Coal, cloth, Coal, Slate}), WindUpKey()};
}

Shape Samurai() {
    const Shape face = Face(Skull(FairSkin))
                           .Nose(OliveSkin)
                           .Eyes({.Y = -0.01f, .Open = 0.6f, .Slant = 0.3f})
                           .Smile(-0.15f, 0.04f, -0.008f);
    // Pushed out to z -0.305 before any yaw, so the turns below swing the plate round the head
    // instead of spinning it in place.
    const Shape plate = Block({0.24f, 0.25f, 0.03f}, 0.012f, Red, 1)
                            .Striped(Gold, Axis::Up, 0.05f)
                            .Turned(24, 0, 0)
                            .At(0, 0.02f, -0.305f);
    // Yaws of 0, 45 and 90 give back, corner and side; mirroring adds the other corner and side,
    // leaving the front open. The back plate stays outside the mirrored group because its twin
    // would land on itself.
    const Shape guard{plate, Shape{plate.Turned(0, 45, 0), plate.Turned(0, 90, 0)}.Mirrored()};
    // Drawn for the +x side only. Its root lies on x = 0 from y -0.03 to 0.04, where it meets its
    // mirror image, and the red ball of radius 0.045 hides the seam.
    const Shape horn =
        Plate({{0, -0.03f}, {0.12f, 0}, {0.21f, 0.1f}, {0.22f, 0.26f}, {0.15f, 0.13f}, {0.08f, 0.06f}, {0, 0.04f}},
              0.03f, Gold)
            .Glossy();
    const Shape helmet{Dome(0.29f, 90, 14).Scaled(1, 0.75f, 0.95f).At(0, 0.11f, 0).Painted(Coal).Glossy(), guard,
                       Shape{horn.Mirrored(), Ball(0.045f, Red, 8)}.Turned(-12, 0, 0).At(0, 0.2f, 0.26f)};
    const Shape pad = Block({0.15f, 0.035f, 0.17f}, 0.015f, Red, 1).Turned(0, 0, -40).At(0.215f, 0.665f, 0);
    return {OnHead({face, Moustache(Ink, 0.05f).At(0, 0, -0.005f), helmet}),
            OnTorso({Trunk(Red).Striped(Coal, Axis::Up, 0.055f), Skirt(Red, Gold, 0.23f, 0.32f), pad.Mirrored()}),
            Limbs({Coal, Coal, Coal, Red, Coal}), WindUpKey()};
}

Shape MonkeyMagic() {
    const Color fur = Hex(0xA8622F), skin = Hex(0xFFD9A8);
    // The eye gap of 0.095 matches the centres of the skin patches. The muzzle is added before the
    // nostrils and grin, which lie at its height and need it beneath them.
    const Shape face = Face(Skull(fur))
                           .PaintPair(Ellipse({0.095f, 0}, {0.105f, 0.115f}), skin)
                           .Eyes({.Size = 0.9f, .Gap = 0.095f, .Y = 0.01f})
                           .Add(Ball({0.155f, 0.09f, 0.1f}, skin, 12).At(0, -0.125f, 0.17f))
                           .PaintPair(Disc(0.018f, -0.085f, 0.009f), Cocoa)
                           .Grin(-0.12f, 0.055f);
    const Shape hat = Face(PointedHat(Purple, 0.16f, 0.33f)).Paint(Twinkle(0, 0.1f, 0.055f), Yellow, 0.4f);
    return {OnHead({face, RoundEars({fur, skin, {0.09f, 0.085f}, 90}),
                    Shape{hat, Ring(0.16f, 0.028f, Gold, 12)}.At(0, 0.205f, 0)}),
            Tummy(fur, skin),
            Staff(0.32f, Coal, Star(0.075f, Yellow)),
            LongTail(fur, fur, 0.028f),
            FurryLimbs(fur, skin),
            WindUpKey()};
}

Shape Fairy() {
    const Color hair = Hex(0xFF8FC0);
    const Shape face =
        Face(Skull(FairSkin)).Eyes({.Iris = Purple, .Size = 1.05f, .Lashes = true}).Cheeks().Smile(-0.12f, 0.04f);
    // Each flat ball is raised by slightly more than its half length (0.22 against 0.21, 0.17
    // against 0.15), so its inner tip stays near the origin and the rolls fan both out from one
    // root.
    const Shape wing = Shape{Ball({0.14f, 0.21f, 0.018f}, Hex(0x7FEBD8)).At(0, 0.22f, 0).Turned(0, 0, -62),
                             Ball({0.085f, 0.15f, 0.018f}, Lilac, 8).At(0, 0.17f, 0).Turned(0, 0, -122)}
                           .Glowing(0.4f)
                           .Turned(25, 12, 0);
    return {OnHead({face, Hair(hair), Fringe(hair), Flower(0.14f, White).At(0, 0, 0.315f).Turned(-48, 42, 0)}),
            OnTorso({Trunk(Lilac, 0.9f), Leaf(0.24f, 0.2f, Rose).Turned(128, 0, 0).At(0, 0.48f, 0.11f).Around(6)}),
            AsWings(wing),
            Staff(0.32f, White, Star(0.08f, Yellow)),
            Limbs({FairSkin, FairSkin, White, Lilac}),
            WindUpKey(0.13f)};
}

Shape Damsel() {
    const Color hair = Hex(0x6B3A24);
    const Shape face = Face(Skull(FairSkin))
                           .Nose(Pink, 0.02f)
                           .Eyes({.Iris = Green, .Lashes = true})
                           .Cheeks()
                           .Smile(-0.125f, 0.035f, 0.018f, Red);
    // The cone stands on the origin, so the later tilt of -18 pivots on its base: the tip at 0.42
    // ends near y 0.62, z -0.18.
    const Shape hat{Cone(0.17f, 0.42f, 12).Painted(Pink).Striped(White, {0.5f, 1, 0}, 0.075f),
                    Ring(0.17f, 0.028f, Gold, 12), Leaf(0.42f, 0.2f, Lilac).Turned(0, 0, -135).At(0, 0.41f, 0)};
    return {OnHead({face, LongHair(hair), Fringe(hair, 0), hat.Turned(-18, 0, 0).At(0, 0.22f, -0.05f)}),
            OnTorso({Buttoned(Rose, White, 0.92f), Skirt(Rose, White, 0.29f, 0.19f)}),
            Limbs({Pink, White, White, Rose}), WindUpKey()};
}

Shape Cyborg() {
    // A roll of 90 lays the dome over the -x side. Scaling comes after it so that the radii still
    // match the skull's own axes.
    const auto half = [](Vector3 radii, Color color) {
        return Dome(1, 90, 16).Turned(0, 0, 90).Scaled(radii).Painted(color).Glossy();
    };
    const Shape lens{Ring(0.07f, 0.024f, Coal, 12).Turned(90, 0, 0), Ball({0.06f, 0.06f, 0.03f}, Lime).Glowing(),
                     Ball(0.016f, White, 6).Glowing().At(0.015f, 0.02f, 0.026f)};
    // The steel half is 0.008 larger than the skull, which keeps it outside the skin. The normal
    // eye goes on the bare +x side and the lens on the steel side.
    const Shape face = Face({Skull(OliveSkin), half(SkullRadii + 0.008f, Steel)})
                           .Eye(1, {.Iris = Sky, .Open = 0.65f, .Slant = 0.25f})
                           .Stick(lens, -0.112f, 0)
                           .Smile(-0.14f, 0.06f, 0.012f)
                           .Paint(Disc(-0.05f, 0.17f, 0.012f), Slate)
                           .Paint(Disc(-0.17f, -0.12f, 0.012f), Slate);
    Shape spikes;
    // One spike is turned about the middle of the head in steps of 30 degrees, giving a row from
    // front to back. The pitches must share one type, as a braced list in a range-for requires.
    for (const float pitch : {35.f, 5.f, -25.f, -55.f})
        spikes += Spike({0.04f, 0.21f, 0}, {0.13f, 0.39f, -0.03f}, 0.075f, Purple).Turned(pitch, 0, 0);
    const Shape aerial{Cylinder(0.075f, 0.07f, 0.015f, 10).Turned(0, 0, 90).Painted(Slate),
                       Spike({-0.02f, 0, 0}, {-0.05f, 0.3f, 0}, 0.015f, Coal, 4),
                       Ball(0.028f, Red, 6).Glowing().At(-0.05f, 0.3f, 0)};
    const Shape chest =
        Face(Trunk(Slate))
            .Paint(Panel({0, 0.56f}, {0.17f, 0.11f}), Coal)
            .Line({{-0.07f, 0.56f}, {-0.03f, 0.56f}, {-0.01f, 0.6f}, {0.02f, 0.525f}, {0.04f, 0.56f}, {0.07f, 0.56f}},
                  0.014f, Lime);
    return {OnHead({face, spikes, aerial.At(-0.28f, 0, 0)}),
            OnTorso({chest, Ball(0.085f, Steel, 8).Glossy().At(-0.18f, 0.65f, 0)}),
            Limbs({Steel, Coal, Coal, Steel, Red}), WindUpKey()};
}

} // namespace

// The builders are local to this file, so a new one can be reached only once it is paired with its
// id here.
Designs Heroes() {
    using enum AvatarRsc;
    return {{A013_Ninja, Ninja}, {A016_Samurai, Samurai}, {A028_MonkeyMagic, MonkeyMagic},
            {A030_Fairy, Fairy}, {A044_Damsel, Damsel},   {A059_Cyborg, Cyborg}};
}

} // namespace Toys
