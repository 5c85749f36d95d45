/*
 * Builds the toy children and pairs each with an avatar id in Kids(). A builder dresses a head,
 * usually begun with Person or a painted Skull, then adds torso, limbs, anything held and the
 * wind-up key. Paired parts are modelled on one side and mirrored last. The calls in a chain act
 * in the order written, so swapping a turn with a move puts a part somewhere else. LifeJacket is a
 * helper shared by two builders and has no id of its own.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

Shape ZonkBoy() {
    const Shape face = Person(FairSkin).Eyes({.Iris = Blue}).Cheeks().Grin();
    // The shell is the hair shape enlarged by 1.06, so it clears the head. From points the
    // painting at the upper back and has to come before the star it applies to.
    const Shape shell = Face(Hair(Blue).Scaled(1.06f).Glossy()).From(70, 180).Paint(Twinkle(0, 0, 0.16f), Yellow, 0.2f);
    const Shape lens{Ring(0.058f, 0.02f, Yellow, 10), Dome(0.055f, 90, 8).Scaled(1, 0.45f, 1).Painted(Sky).Glossy()};
    // Each lens is lifted to y 0.295, rolled 15 and then pitched 30, which brings it to about
    // (-0.08, 0.25, 0.14); mirroring supplies the one at +0.08. The roll and pitch are separate
    // calls to fix their order.
    const Shape helmet{shell,
                       Ring(0.305f, 0.022f, White, 18).At(0, -0.025f, 0).Turned(-46, 0, 0).Scaled(1.03f, 0.95f, 0.96f),
                       Cylinder(0.085f, 0.06f, 0.025f, 10)
                           .Turned(0, 0, 90)
                           .At(0.295f, -0.03f, -0.01f)
                           .Painted(Yellow)
                           .Glossy()
                           .Mirrored(),
                       lens.At(0, 0.295f, 0).Turned(0, 0, 15).Turned(30, 0, 0).Mirrored()};
    // The fringe is shrunk to 0.97 so that it stays under the enlarged helmet shell.
    return {OnHead({face, Fringe(Hex(0xE8702A)).Turned(5, 0, 0).Scaled(0.97f), helmet}),
            OnTorso({Face(Trunk(Orange)).Paint(Twinkle(0, 0.56f, 0.075f), White), Shorts(Blue)}),
            Limbs({Orange, White, Blue, Red}), WindUpKey()};
}

Shape ZonkGirl() {
    const Color hair = Hex(0x7A3FC4);
    const Shape face = Person(OliveSkin).Eyes({.Iris = Teal, .Lashes = true}).Cheeks().Grin(-0.115f, 0.055f);
    // The hair tie points along (1, 0.8, 0), close to the direction from the tie to the ball,
    // (0.065, 0.055), so it seems to grip the bunch at its root.
    const Shape bunch{Ball(0.115f, hair).At(0.28f, 0.23f, -0.03f),
                      Ring(0.07f, 0.026f, Yellow, 8).Pointing({1, 0.8f, 0}).At(0.215f, 0.175f, -0.03f)};
    return {OnHead({face, Hair(hair), Fringe(hair), bunch.Mirrored()}),
            OnTorso({Face(Trunk(Rose)).Paint(Twinkle(0, 0.585f, 0.06f), Yellow), Skirt(Teal, White, 0.24f, 0.31f)}),
            Limbs({Rose, White, OliveSkin, Yellow}), WindUpKey()};
}

Shape Afro() {
    const Color hair = Hex(0x4F3038), skin = Hex(0xB97A50);
    // A wide ball fills the middle of the hair, and the smaller balls added below break up its
    // outline.
    Shape curls = Ball({0.34f, 0.29f, 0.29f}, hair).At(0, 0.19f, -0.09f);
    // Angles run from -15 to 195 in steps of 30, leaving a gap of 150 degrees. Neighbours are
    // about 0.14 apart with a radius of 0.135, so they overlap without holes.
    for (int i = 0; i < 8; ++i)
        curls += Ball(0.135f, hair, 7).At({Polar(0.27f, -15 + 30 * float(i)) + Vector2{0, 0.15f}, 0.01f});
    // Fills in the back: five balls circle the forward axis 72 degrees apart, and the group is
    // then tilted and raised. The chain is finished before += runs, so the curls already gathered
    // are not turned.
    curls += Ball(0.14f, hair, 7).At(0, 0.16f, -0.19f).Around(5, Axis::Forward).Turned(25, 0, 0).At(0, 0.17f, -0.05f);
    const Shape face = Face(Skull(skin)).Nose(Darker(skin, 0.1f)).Eyes().Smile(-0.125f, 0.07f, 0.03f);
    const Shape band{Ring(0.262f, 0.028f, Rose, 14).Segmented(Gold, 14).Turned(-20, 0, 0).At(0, 0.08f, 0.005f),
                     Star(0.08f, Gold).Turned(-15, 25, 0).At(0.15f, 0.25f, 0.2f)};
    // One collar triangle is given, with its first corner on the centre line, so the painted pair
    // meets there just above the gold disc.
    const Shape shirt = Face(Trunk(Purple))
                            .PaintPair({{0, 0.55f}, {0.13f, 0.6f}, {0.06f, 0.7f}}, White)
                            .Paint(Disc(0, 0.535f, 0.03f), Gold);
    const Shape mirrorBall =
        Ball(0.085f, White, 8).Chequered(Lilac, 0.035f, Axis::Right, Axis::Up).Glossy().Glowing(0.4f);
    return {OnHead({face, curls.Glossy(0.15f), band}), OnTorso({shirt, Shorts(White)}),
            InHand(mirrorBall.At(0.04f, 0.08f, 0.1f)), Limbs({Purple, skin, White, Gold, Rose}), WindUpKey()};
}

Shape Nerd() {
    const Shape face =
        Person(FairSkin).Eyes({.Iris = Green}).Glasses(Coal, 0.094f).Smile(-0.13f).BuckTeeth(-0.15f, 0.04f);
    // The tuft is spread round its own root first and lifted to the crown afterwards. With the
    // move first, the three leaves would circle the head's axis at a distance.
    const Shape hair{Hair(Brown), Ball({0.15f, 0.06f, 0.1f}, Brown).Turned(25, 0, 20).At(-0.1f, 0.2f, 0.14f),
                     Ball({0.1f, 0.055f, 0.09f}, Brown, 8).Turned(25, 0, -35).At(0.15f, 0.18f, 0.13f),
                     Leaf(0.17f, 0.06f, Brown).Turned(25, 0, 0).Around(3).At(0, 0.25f, -0.08f)};
    // The pages are 0.02 thinner than the cover, so red shows on both faces. They stand 0.005
    // proud at top, bottom and front (0.075 + 0.015 against 0.085) and stop 0.025 short of the
    // back, which leaves a spine.
    const Shape book{Block({0.06f, 0.2f, 0.17f}, 0.01f, Red, 1),
                     Block({0.04f, 0.21f, 0.15f}, 0.004f, Cream, 1).At(0, 0, 0.015f)};
    // The two check directions are at right angles but slanted, which turns the squares into
    // diamonds.
    return {OnHead({face, hair}),
            OnTorso({Trunk(Green).Chequered(Lime, 0.08f, {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}), Shorts(Tan),
                     Bow(0.085f, Red).At(0, 0.66f, 0.15f)}),
            InHand(book.At(0.06f, -0.02f, 0.03f)), Limbs({White, FairSkin, Tan, Brown}), WindUpKey()};
}

Shape TopHat() {
    // The eyes are set one by one because their openness differs: the +x eye stays wide behind the
    // monocle at 0.11 and the other is half shut.
    const Shape face = Person(FairSkin)
                           .Eye(1, {.Iris = Slate})
                           .Eye(-1, {.Iris = Slate, .Open = 0.35f})
                           .Stick(Ring(0.086f, 0.013f, Gold).Turned(90, 0, 0).Glossy(), 0.11f, 0);
    // Half a moustache, starting at x 0.01. It is thick enough there to cross the centre line and
    // join its mirrored twin, then thins towards the tip.
    const Shape curl =
        Strand({{0.01f, -0.1f, 0.25f}, {0.08f, -0.125f, 0.235f}, {0.16f, -0.115f, 0.21f}, {0.185f, -0.07f, 0.21f}},
               0.03f, 0.01f, Cocoa);
    // Lathe points read as radius and height. The band's 0.203 at height 0.1 is about 0.01 outside
    // the crown, which is 0.193 there, and its last point turns in to 0.18 to close the upper edge
    // against the crown.
    const Shape hat{
        Brim(Coal, 0.33f),
        Lathe({{0.19f, 0}, {0.195f, 0.15f}, {0.23f, 0.33f}, {0.21f, 0.35f}, {0, 0.35f}}, 14).Painted(Coal).Glossy(),
        Lathe({{0.2f, 0.02f}, {0.203f, 0.1f}, {0.18f, 0.105f}}, 14).Painted(Red)};
    const Shape coat = Face(Trunk(Coal)).Paint({{0, 0.42f}, {0.085f, 0.69f}, {-0.085f, 0.69f}}, White);
    return {OnHead({face, Hair(Cocoa).Scaled(0.98f), curl.Mirrored(), hat.Turned(-10, 0, 7).At(-0.02f, 0.18f, -0.02f)}),
            OnTorso({coat, Bow(0.07f, Red).At(0, 0.655f, 0.15f)}), Staff(0.36f, Cocoa, Ball(0.04f, Gold, 8)),
            Limbs({Coal, White, Slate, Coal}), WindUpKey()};
}

Shape Tinker() {
    const Color hair = Hex(0xC4462B);
    const Shape face = Person(OliveSkin)
                           .Eyes({.Iris = Green, .Lashes = true})
                           .Smile()
                           .Line({{0.15f, -0.11f}, {0.21f, -0.08f}}, 0.025f, Slate);
    const Shape cog{Plate(CogOutline(6, 0.085f, 0.06f), 0.03f, Gold), Ball(0.028f, Slate, 6)};
    // The outline dips to y 0.03 between x -0.03 and 0.03, cutting a mouth 0.06 wide and 0.08
    // deep: a spanner's jaw for the end of the staff.
    const Shape jaw = Plate({{0, -0.05f},
                             {0.07f, 0},
                             {0.07f, 0.08f},
                             {0.03f, 0.11f},
                             {0.03f, 0.03f},
                             {-0.03f, 0.03f},
                             {-0.03f, 0.11f},
                             {-0.07f, 0.08f},
                             {-0.07f, 0}},
                            0.035f, Steel);
    // The bib's top edge is at 0.52 + 0.09 = 0.61 and the straps start at 0.6, so they overlap and
    // no shirt shows between them.
    const Shape bib = Face(Trunk(Yellow))
                          .Paint(Panel({0, 0.52f}, {0.19f, 0.18f}), Teal)
                          .LinePair({{0.07f, 0.6f}, {0.08f, 0.7f}}, 0.035f, Teal);
    // The cap is built facing forward with the cog behind it. The half turn puts the peak at the
    // back and the cog in front, and only then does -14 tip the front up; the cog ends near (0,
    // 0.30, 0.17).
    return {OnHead({face, Hair(hair),
                    Shape{PeakedCap(Teal, Pine), cog.Turned(20, 0, 0).At(0, 0.25f, -0.235f)}.Turned(0, 180, 0).Turned(
                        -14, 0, 0)}),
            OnTorso({bib, Shorts(Teal)}), Staff(0.3f, Steel, jaw), Limbs({Yellow, Tan, Teal, Brown, Cocoa}),
            WindUpKey()};
}

Shape GameGirl() {
    const Color hair = Hex(0x2FD5C8);
    const Shape face = Face(Skull(FairSkin)).Eyes({.Iris = Purple, .Lashes = true}).Cheeks().Smile(-0.115f);
    const Shape cup = Cylinder(0.1f, 0.09f, 0.03f, 10).Turned(0, 0, 90).At(0.3f, -0.01f, 0).Painted(Rose).Glossy();
    // The headband ends at x 0.31 on either side, level with the cups at 0.3. The last strand is
    // the microphone arm, on the -x side alone, curving round to the front of the mouth.
    const Shape headset{
        cup.Mirrored(),
        Strand({{-0.31f, 0.05f, 0}, {-0.22f, 0.25f, 0}, {0, 0.32f, 0}, {0.22f, 0.25f, 0}, {0.31f, 0.05f, 0}}, 0.03f,
               0.03f, Coal, 5),
        Strand({{-0.31f, -0.05f, 0.06f}, {-0.25f, -0.14f, 0.19f}, {-0.12f, -0.16f, 0.26f}}, 0.01f, 0.018f, Coal, 4)};
    // Two panels with swapped width and height share one centre and form the cross of the
    // direction pad.
    const Shape pad = Face(Block({0.22f, 0.12f, 0.05f}, 0.025f, Coal, 1))
                          .Paint(Panel({0.055f, 0}, {0.07f, 0.022f}, 0), White)
                          .Paint(Panel({0.055f, 0}, {0.022f, 0.07f}, 0), White)
                          .Paint(Disc(-0.04f, -0.015f, 0.017f), Red)
                          .Paint(Disc(-0.075f, 0.015f, 0.017f), Yellow);
    // The ponytail's colour starts to change at z -0.3 and its tip, at -0.42, is four fifths of
    // the way to the end of the fade. The chest outline is a heart, symmetrical about x = 0.
    return {OnHead({face, Hair(hair), Fringe(hair, -25), headset,
                    Strand({{0, 0.15f, -0.22f}, {0.05f, 0.22f, -0.36f}, {0.16f, 0.05f, -0.42f}}, 0.085f, 0.03f, hair)
                        .Faded(Purple, {0, 0, -0.3f}, {0, 0, -0.45f})}),
            OnTorso(Face(Trunk(Purple))
                        .Paint({{0, 0.46f},
                                {0.085f, 0.55f},
                                {0.07f, 0.6f},
                                {0.03f, 0.605f},
                                {0, 0.575f},
                                {-0.03f, 0.605f},
                                {-0.07f, 0.6f},
                                {-0.085f, 0.55f}},
                               Rose, 0.4f)),
            InHand(pad.Turned(-20, 0, 20).At(0, 0.03f, 0.1f)), Limbs({Purple, FairSkin, Coal, Rose}), WindUpKey()};
}

Shape Goggles() {
    // The pale discs go on before the eyes so that the eyes lie over them. The orange rings, of
    // radius 0.1, cover the edges of the 0.098 discs.
    const Shape face = Face(Skull(OliveSkin))
                           .PaintPair(Disc(0.112f, 0, 0.098f), Ice, 0.4f)
                           .Eyes({.Size = 0.9f})
                           .StickPair(Ring(0.1f, 0.028f, Orange, 12).Turned(90, 0, 0), 0.115f, 0)
                           .Smile(-0.145f);
    // Runs from beside the mouth round the -x cheek and up to y 0.38, above the head.
    const Shape snorkel =
        Strand({{-0.05f, -0.17f, 0.21f}, {-0.24f, -0.15f, 0.16f}, {-0.33f, 0.02f, 0.08f}, {-0.33f, 0.38f, 0.03f}},
               0.026f, 0.032f, Lime);
    return {OnHead({face, Hair(Blue).Striped(White, Axis::Right, 0.07f),
                    Ring(0.283f, 0.022f, Orange, 16).Scaled(1, 1.4f, 0.92f).At(0, 0, -0.03f), snorkel}),
            OnTorso({Trunk(White).Striped(Red, Axis::Up, 0.05f),
                     Ring(0.22f, 0.065f, Yellow, 12).Segmented(Sky, 6).At(0, 0.36f, 0)}),
            Limbs({OliveSkin, OliveSkin, OliveSkin, Lime, Green}), WindUpKey()};
}

/// An orange life jacket over shorts.
Shape LifeJacket() {
    // Spans y 0.435 to 0.705, which bounds the belt and zip lines below. Half its depth is 0.175,
    // the figure both wearers pass to WindUpKey, so change them together.
    const Shape vest = Block({0.4f, 0.27f, 0.35f}, 0.1f, Orange, 3).At(0, 0.57f, 0);
    // Returned without a body group, so the caller has to wrap it in OnTorso. The zip is drawn
    // after the belt and crosses over it.
    return {
        Trunk(Navy),
        Face(vest).Line({{-0.17f, 0.54f}, {0.17f, 0.54f}}, 0.035f, White).Line({{0, 0.69f}, {0, 0.45f}}, 0.016f, Coal)};
}

Shape SkiffGirl() {
    const Shape face = Person(FairSkin).Eyes({.Iris = Blue, .Lashes = true}).Cheeks().Grin(-0.115f, 0.05f);
    const Shape plait =
        Strand({{0.22f, -0.03f, -0.06f}, {0.3f, -0.16f, 0}, {0.37f, -0.24f, 0.02f}}, 0.065f, 0.035f, Gold)
            .Segmented(Orange, 5);
    // Dome and brim are left unpainted here, so one Painted call below colours both while the band
    // and star, added outside it, keep their own colours.
    const Shape hat{Dome(0.25f, 90, 14).Scaled(1, 0.8f, 1),
                    Lathe({{0, 0}, {0.37f, -0.06f}, {0.375f, -0.04f}, {0.24f, 0.03f}}, 16)};
    return {OnHead({face, plait.Mirrored(), Hair(Gold),
                    Shape{hat.Painted(Teal).Glossy(), Ring(0.245f, 0.022f, White).At(0, 0.04f, 0),
                          Star(0.09f, Orange).Turned(-50, 110, 0).At(0.18f, 0.15f, -0.06f)}
                        .Turned(-20, 0, 0)
                        .At(0, 0.17f, -0.04f)}),
            OnTorso(LifeJacket()), Staff(0.55f, Tan, Ball({0.06f, 0.12f, 0.018f}, Red, 8).At(0, 0.06f, 0)),
            Limbs({Teal, FairSkin, Navy, Yellow}), WindUpKey(0.175f)};
}

Shape SkiffBoy() {
    const Shape face = Person(DarkSkin).Eyes().Brows(Ink).Grin();
    // The round hull is stretched by 1.35 and squeezed by 0.8 into an oval, so its rim of 0.275
    // becomes about 0.37 by 0.22.
    const Shape hull =
        Lathe({{0, 0}, {0.2f, 0.01f}, {0.27f, 0.1f}, {0.275f, 0.14f}, {0.245f, 0.14f}, {0.23f, 0.11f}, {0, 0.11f}}, 12)
            .Painted(Red)
            .Scaled(1.35f, 1, 0.8f)
            .Glossy();
    // The deck takes the same stretch as the hull or it would not fit. Its radius of 0.24 is a
    // little over the inner wall's 0.235 at that height, which buries the edge, and the mast
    // starts below the deck at 0.1.
    const Shape boat{hull,
                     Cylinder(0.24f, 0.02f, 0)
                         .Scaled(1.35f, 1, 0.8f)
                         .At(0, 0.12f, 0)
                         .Painted(Sand)
                         .Striped(Tan, Axis::Forward, 0.05f),
                     Strand({{0, 0.1f, 0}, {0, 0.42f, 0}}, 0.014f, 0.012f, Brown, 4),
                     Plate({{0.02f, 0.17f}, {0.24f, 0.17f}, {0.02f, 0.42f}}, 0.025f, White),
                     Plate({{-0.02f, 0.17f}, {-0.17f, 0.17f}, {-0.02f, 0.37f}}, 0.025f, Yellow)};
    return {OnHead({face, Hair(Cocoa), boat.Turned(-8, 0, 6).At(0, 0.17f, 0)}), OnTorso(LifeJacket()),
            Limbs({Blue, DarkSkin, Navy, White, Blue}), WindUpKey(0.175f)};
}

} // namespace

// Pairs ids with functions, not with finished shapes; using enum lets the ids stand without their
// type name.
Designs Kids() {
    using enum AvatarRsc;
    return {{A000_ZonkBoy, ZonkBoy},     {A001_ZonkGirl, ZonkGirl}, {A010_Afro, Afro},         {A017_Nerd, Nerd},
            {A032_TopHat, TopHat},       {A033_Tinker, Tinker},     {A054_GameGirl, GameGirl}, {A057_Goggles, Goggles},
            {A061_SkiffGirl, SkiffGirl}, {A062_SkiffBoy, SkiffBoy}};
}

} // namespace Toys
