/*
 * Builds avatars out of everyday objects: paper, a carton, a tent, a log, four kinds of bomb and a
 * piggy bank. The object itself serves as the head, with a face drawn on it and extras set against
 * its surface, and a matching torso, limbs and key complete the figure. Many positions are worked
 * out from the size of the solid they touch, so resizing one means moving the other. The functions
 * keep no state, and Things() lists them by id.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

Shape PaperBot() {
    const Color rule = Hex(0x9CCBF2);
    Face sheet(Block({0.48f, 0.44f, 0.4f}, 0.015f, White, 1).Glossy(0));
    // The rules go on before the face, so that the features lie over them.
    for (const float y : {0.15f, 0.075f, 0.f, -0.075f, -0.15f})
        sheet.Line({{-0.225f, y}, {0.225f, y}}, 0.007f, rule);
    sheet.Line({{0.19f, 0.2f}, {0.19f, -0.2f}}, 0.008f, Rose)
        .Eyes({.Iris = Blue, .Gap = 0.1f})
        .Smile(-0.125f, 0.07f, 0.03f, Navy);
    // Drawn upright, so a first turn lays the wing down with its nose forward and a second lifts
    // its outer edge; the order of the two calls matters. It is one half, mirrored before the
    // whole plane is turned onto the head.
    const Shape wing = Plate({{0, 0.33f}, {0, -0.24f}, {0.27f, -0.28f}}, 0.014f, Sky)
                           .Turned(90, 0, 0)
                           .Turned(0, 0, 20)
                           .At(0.01f, 0.08f, 0);
    const Shape keel = Plate({{0.31f, 0.08f}, {-0.24f, 0.08f}, {-0.22f, -0.04f}}, 0.02f, Blue).Turned(0, -90, 0);
    const Shape trunk =
        Block({0.32f, 0.42f, 0.26f}, 0.012f, White, 1).At(0, 0.52f, 0).Glossy(0).Striped(Ice, Axis::Up, 0.04f);
    const Shape pencil{Cylinder(0.03f, 0.22f, 0, 6).Painted(Gold), Cone(0.03f, 0.08f, 6).At(0, 0.11f, 0).Painted(Sand),
                       Ball(0.03f, Rose, 6).At(0, -0.11f, 0)};
    return {OnHead({sheet, Shape{wing.Mirrored(), keel}.Turned(-8, -55, -18).At(0, 0.23f, 0)}), OnTorso(trunk),
            InHand(pencil.Turned(25, 0, -20).At(0.02f, 0.08f, 0.08f)), Limbs({rule, White, rule, White, Sky}),
            WindUpKey(0.13f)};
}

Shape Cardboard() {
    const Color card = Hex(0xD9A566);
    const Shape box = Face(Block({0.54f, 0.42f, 0.44f}, 0.02f, card, 1).Glossy(0).At(0, -0.02f, 0))
                          .Eye(1, {.Iris = Green, .Size = 1.1f, .Gap = 0.115f})
                          .Eye(-1, {.Iris = Green, .Size = 0.85f, .Gap = 0.115f})
                          .Smile(-0.125f, 0.1f, 0.045f, Red)
                          .Paint(Panel({0, 0.15f}, {0.09f, 0.075f}, 0), Cream)
                          .From(90, 0)
                          .Paint(Panel({}, {0.49f, 0.39f}, 0), Brown);
    // Moved by half its depth of 0.18, the flap has its hinge at the origin, turns there, and is
    // then set near the box's edge. At 48 degrees the free edge rises by about 0.13.
    const auto flap = [&](float width, float out, float pitch) {
        return Block({width, 0.018f, 0.18f}, 0.006f, Lighter(card, 0.15f), 1)
            .Glossy(0)
            .At(0, 0, 0.09f)
            .Turned(-pitch, 0, 0)
            .At(0, 0.185f, out);
    };
    const Shape trunk = Face(Block({0.35f, 0.4f, 0.29f}, 0.02f, card, 1).Glossy(0).At(0, 0.51f, 0))
                            .PaintPair({{0.02f, 0.54f}, {0.12f, 0.54f}, {0.07f, 0.62f}}, Cocoa)
                            .PaintPair(Panel({0.07f, 0.5f}, {0.036f, 0.08f}, 0), Cocoa)
                            .Paint(Panel({0, 0.4f}, {0.24f, 0.05f}, 0), Red);
    // Around(2) adds the opposite flap; the narrower one is first turned by 90 degrees so that its
    // pair closes the sides.
    return {OnHead({box, flap(0.52f, 0.21f, 48).Around(2), flap(0.42f, 0.26f, 25).Turned(0, 90, 0).Around(2)}),
            OnTorso(trunk), Limbs({Tan, Cream, Tan, card, Brown}), WindUpKey()};
}

Shape Tipi() {
    // Pairs of radius and height, from the axis at the bottom to the axis at the top, which closes
    // the solid.
    Face tent(Lathe({{0, -0.27f},
                     {0.36f, -0.27f},
                     {0.355f, -0.22f},
                     {0.27f, -0.03f},
                     {0.17f, 0.17f},
                     {0.06f, 0.38f},
                     {0, 0.39f}},
                    14)
                  .Painted(Cream));
    tent.Paint({{-0.09f, -0.26f}, {0.09f, -0.26f}, {0, -0.15f}}, Orange)
        .Eyes({.Size = 0.88f, .Gap = 0.092f, .Y = 0.01f})
        .Smile(-0.085f);
    // Sits on the slope of the tent: at y -0.19 the outline's radius is about 0.342, and the wall
    // leans inwards by some 24 degrees. A new outline needs new numbers here and in the bands
    // below, which stand about 0.005 outside it.
    const Shape pattern = Ball({0.045f, 0.06f, 0.012f}, Teal, 4).Turned(-25, 0, 0).At(0, -0.19f, 0.342f);
    Shape trim{Lathe({{0.195f, 0.13f}, {0.158f, 0.205f}}, 14).Painted(Red),
               Lathe({{0.14f, 0.24f}, {0.123f, 0.272f}}, 14).Painted(Teal)};
    // Ten places 36 degrees apart; starting at 1 leaves out the front, where the door is.
    for (int i = 1; i < 10; ++i)
        trim += pattern.Turned(0, 36 * float(i), 0);
    // A pole leans through the axis and crosses it at about y 0.37, just below the tent's top at
    // 0.39, so the five fan out above.
    return {OnHead({tent, trim, Ring(0.355f, 0.02f, Red).At(0, -0.26f, 0),
                    Strand({{0, 0.3f, -0.04f}, {0, 0.55f, 0.1f}}, 0.017f, 0.017f, Brown, 4).Around(5)}),
            OnTorso({Trunk(Teal).Chequered(Cream, 0.07f, {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}), Shorts(Red)}),
            Limbs({Teal, Cream, Red, Tan, Cream}), WindUpKey()};
}

Shape Woody() {
    const Color bark = Hex(0x96603A), grain = Hex(0x6E4128);
    const Shape log = Face(Cylinder(0.255f, 0.48f, 0.03f, 16).Painted(bark).Segmented(Darker(bark, 0.12f), 16))
                          .Eyes({.Iris = Green, .Y = 0.03f})
                          .Brows(Lime, -0.3f, 0.15f, 0.028f)
                          .Grin(-0.11f)
                          .Stick(Strand({{}, {0, 0.01f, 0.05f}}, 0.028f, 0.024f, Sand), 0, -0.055f);
    // The pale disc has a radius of 0.225 against the log's 0.255, which leaves a rim of bark. Set
    // at 0.238, it stands 0.008 above the log's end at 0.24.
    const Shape rings{Cylinder(0.225f, 0.02f, 0, 16).Painted(Sand), Ring(0.15f, 0.01f, Tan, 12).At(0, 0.008f, 0),
                      Ring(0.075f, 0.01f, Tan, 10).At(0, 0.008f, 0)};
    const Shape twig{Strand({{0.22f, 0.08f, 0}, {0.33f, 0.16f, 0}, {0.35f, 0.3f, 0}}, 0.04f, 0.022f, bark),
                     Leaf(0.19f, 0.12f, Green).Turned(0, 0, 35).At(0.35f, 0.29f, 0),
                     Leaf(0.16f, 0.1f, Lime).Turned(0, 0, -30).At(0.35f, 0.28f, 0)};
    const Shape toadstool{Dome(0.085f, 90, 8).Painted(Red).At(0, 0.07f, 0),
                          Cylinder(0.028f, 0.09f, 0, 6).Painted(Cream).At(0, 0.03f, 0)};
    const Shape trunk = Face(Cylinder(0.17f, 0.42f, 0.04f).At(0, 0.51f, 0).Painted(bark))
                            .Paint(Ellipse({0, 0.52f}, {0.05f, 0.07f}), grain);
    return {OnHead({log, rings.At(0, 0.238f, 0), twig, toadstool.Turned(0, 0, 45).At(-0.24f, 0.13f, 0)}),
            OnTorso(trunk), Limbs({grain, Sand, grain, Sand, Tan}), WindUpKey()};
}

/// A pirate's cannonball.
Shape BlackBomber() {
    // The strap runs through (-0.11, 0), the centre of the patch that takes the place of the
    // second eye. The star comes last, after the view has moved to the back.
    const Shape ball = Face(Skull(Coal, Vector3{0.285f}).Glossy())
                           .Eye(1, {.Iris = Gold, .Open = 0.6f, .Slant = 0.35f})
                           .Line({{0.03f, 0.14f}, {-0.11f, 0}, {-0.25f, -0.06f}}, 0.022f, Red)
                           .Paint(Disc(-0.11f, 0, 0.07f), Red)
                           .Smile(-0.12f, 0.08f, 0.035f, White)
                           .From(55, 180)
                           .Paint(Twinkle(0, -0.04f, 0.1f, 8), Yellow);
    return {OnHead(Shape{ball, Cylinder(0.08f, 0.08f, 0.015f, 10).At(0, 0.3f, 0).Painted(Gold).Glossy(),
                         Fuse().At(0, 0.33f, 0)}
                       .At(0, 0.03f, 0)),
            OnTorso({Trunk(White).Striped(Coal, Axis::Up, 0.05f), Belt(Brown, Gold)}),
            Limbs({White, Coal, Coal, Brown, Cocoa}), WindUpKey()};
}

/// A powder keg.
Shape OrangeBomber() {
    // The outline climbs to the rim at 0.26 and drops back to 0.23, which sinks the lid by 0.03.
    const Outline staves{{0, -0.25f},    {0.21f, -0.25f}, {0.265f, -0.13f}, {0.285f, 0}, {0.265f, 0.14f},
                         {0.22f, 0.26f}, {0.19f, 0.26f},  {0.185f, 0.23f},  {0, 0.23f}};
    const Shape keg = Face(Lathe(staves, 16).Painted(Orange).Segmented(Hex(0xF07314), 16))
                          .Eyes({.Y = 0.03f, .Open = 0.45f, .Slant = -0.3f})
                          .Smile(-0.115f, 0.06f, -0.02f);
    // Mirrored along the upright axis, the hoop at 0.18 gets a twin at -0.18.
    return {OnHead({keg, Ring(0.25f, 0.02f, Coal, 16).Scaled(1, 1.5f, 1).At(0, 0.18f, 0).Mirrored(Axis::Up),
                    Fuse().At(0, 0.22f, 0)}),
            OnTorso({Face(Trunk(Brown)).Paint(Twinkle(0, 0.55f, 0.085f, 8), Yellow), Shorts(Orange)}),
            Limbs({Brown, Orange, Orange, Coal}), WindUpKey()};
}

/// A bundle of blasting sticks.
Shape RedBomber() {
    // The cream core is 0.01 longer than the red tube, so 0.005 shows at each end; flush ends
    // would share one plane and flicker.
    const auto stick = [](float radius, float height) {
        return Shape{Cylinder(radius, height, 0.025f, 12).Painted(Red).Glossy(0.4f),
                     Cylinder(radius * 0.7f, height + 0.01f, 0, 8).Painted(Cream)};
    };
    const Shape face = Face(stick(0.2f, 0.6f).At(0, 0.05f, 0.05f))
                           .Eyes({.Iris = Orange, .Size = 0.9f, .Gap = 0.085f, .Y = 0.11f, .Open = 0.6f, .Slant = 0.5f})
                           .Grin(0, 0.075f);
    // A cylinder of radius 1 makes the scale factors its radii. They just take in the bundle: the
    // side sticks reach x 0.335 against 0.35, the front one z 0.25 against 0.265.
    return {
        OnHead({face, stick(0.115f, 0.48f).At(0.22f, 0, -0.07f).Mirrored(), stick(0.115f, 0.52f).At(0, 0.02f, -0.2f),
                Cylinder(1, 0.07f, 0, 14).Scaled(0.35f, 1, 0.3f).At(0, -0.15f, -0.035f).Painted(Coal),
                Fuse().At(0, 0.34f, 0.05f)}),
        OnTorso({Trunk(Red), Belt(Coal, Yellow)}), Limbs({Coal, Red, Coal, Red}), WindUpKey()};
}

/// An aerial bomb, tail up.
Shape YellowBomber() {
    const Outline shell{{0, -0.26f},   {0.13f, -0.23f}, {0.23f, -0.14f}, {0.27f, -0.02f}, {0.26f, 0.09f},
                        {0.2f, 0.21f}, {0.11f, 0.32f},  {0.06f, 0.42f},  {0, 0.43f}};
    const Shape face = Face(Lathe(shell, 18).Painted(Yellow).Glossy())
                           .Eye(1, {.Iris = Red, .Size = 1.05f, .Y = 0.02f})
                           .Eye(-1, {.Iris = Red, .Y = 0.02f, .Open = 0.3f, .Slant = 0.3f})
                           .Grin(-0.095f, 0.1f);
    // The turn by 45 degrees puts the four fins on the diagonals and keeps them off the middle of
    // the face.
    const Shape fin = Plate({{0.05f, 0.42f}, {0.14f, 0.25f}, {0.24f, 0.36f}, {0.24f, 0.5f}, {0.1f, 0.48f}}, 0.03f, Coal)
                          .Turned(0, 45, 0);
    return {OnHead({face, fin.Around(4),
                    Lathe({{0.232f, 0.16f}, {0.205f, 0.215f}, {0.175f, 0.25f}}, 18).Painted(Coal).Segmented(White, 12),
                    Fuse().Scaled(0.8f).At(0, 0.42f, 0)}),
            OnTorso(Trunk(Yellow).Striped(Coal, {1, 1, 0}, 0.06f)), Limbs({Coal, Yellow, Coal, Yellow, Coal}),
            WindUpKey()};
}

Shape PiggyBank() {
    const Color glaze = Hex(0xFFA6C1), snout = Hex(0xFF7FA6);
    // The snout is turned to face forward before it is scaled, so that 1.25 widens it and 0.9
    // lowers it. The nostrils need it in place, and the slot comes last because it is drawn from
    // above.
    const Shape face = Face(Skull(glaze, {0.31f, 0.25f, 0.28f}).Glossy())
                           .Eyes({.Iris = Wine, .Size = 1.05f, .Gap = 0.135f, .Y = 0.04f, .Beady = true})
                           .Cheeks(-0.06f, 0.21f, snout)
                           .Smile(-0.165f, 0.05f, 0.018f)
                           .Add(Cylinder(0.075f, 0.1f, 0.025f)
                                    .Turned(90, 0, 0)
                                    .Scaled(1.25f, 0.9f, 1)
                                    .At(0, -0.06f, 0.28f)
                                    .Painted(snout)
                                    .Glossy())
                           .PaintPair(Ellipse({0.034f, -0.06f}, {0.015f, 0.026f}), Wine)
                           .From(90, 0)
                           .Paint(Panel({}, {0.24f, 0.06f}), Wine);
    const Shape coin = Face(Cylinder(0.11f, 0.035f, 0.01f, 14).Turned(90, 0, 0).Painted(Gold).Glossy().Glowing(0.2f))
                           .Paint(Twinkle(0, 0, 0.07f), Cream, 0.4f);
    // The coin fits the painted slot, 0.22 by 0.035 against 0.24 by 0.06, and its lower edge at y
    // 0.21 is sunk in the skull, whose top is at 0.25.
    return {OnHead({face, coin.At(0, 0.32f, 0), PointedEars({glaze, snout, {0.085f, 0.075f}, 52, 8})}),
            Tummy(glaze, Lighter(glaze, 0.5f), 1.18f),
            OnTail(Strand({{}, {0.04f, 0.02f, -0.1f}, {0, 0.07f, -0.13f}, {-0.03f, 0.02f, -0.15f}, {0.03f, 0, -0.2f}},
                          0.018f, 0.014f, snout, 5)),
            FurryLimbs(glaze, snout), WindUpKey(0.18f)};
}

} // namespace

// The names in the rows are the functions above, handed over without being called; one left out of
// the table cannot be reached from other files.
Designs Things() {
    using enum AvatarRsc;
    return {{A014_PaperBot, PaperBot},   {A055_Cardboard, Cardboard},       {A018_Tipi, Tipi},
            {A034_Woody, Woody},         {A020_BlackBomber, BlackBomber},   {A021_OrangeBomber, OrangeBomber},
            {A022_RedBomber, RedBomber}, {A023_YellowBomber, YellowBomber}, {A009_PiggyBank, PiggyBank}};
}

} // namespace Toys
