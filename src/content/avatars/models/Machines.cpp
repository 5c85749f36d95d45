/*
 * Builds the toy machines and pairs each with an avatar id in Machines(). Most heads are a box,
 * drum or lathed profile wrapped in a Face, so that eyes and mouth can be laid on it. TinTrunk and
 * Dial are shared by several builders: the first returns a torso already in its group, the second
 * a Face still open to more features. Details drawn later lie over earlier ones, so backgrounds
 * come first.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

/// A boxy tin trunk with a dial and two lamps.
Shape TinTrunk(Color color) {
    // OnTorso is applied here, so callers list the result as it is and must not wrap it again. The
    // body ends at y 0.675 and the neck begins at 0.65, which leaves no gap.
    return OnTorso({Face(Block({0.34f, 0.37f, 0.29f}, 0.07f, color).At(0, 0.49f, 0))
                        .Paint(Disc(0, 0.55f, 0.058f), White)
                        .Line({{0, 0.54f}, {0.03f, 0.585f}}, 0.014f, Red)
                        .Paint(Disc(0.05f, 0.43f, 0.02f), Lime, 0.8f)
                        .Paint(Disc(-0.05f, 0.43f, 0.02f), Yellow, 0.8f),
                    Cylinder(0.07f, 0.1f, 0, 8).At(0, 0.7f, 0).Painted(Slate)});
}

/// A round case whose dial faces +z.
Face Dial(float radius, Color color) {
    // The cylinder is 0.3 deep and turned to lie along z, so its front is at 0.15. The rim and the
    // white face below are placed by that number.
    const Shape drum = Cylinder(radius, 0.3f, 0.07f, 18).Turned(90, 0, 0).Painted(color).Glossy();
    Face dial({drum, Ring(radius - 0.035f, 0.028f, Gold, 18).Turned(90, 0, 0).At(0, 0, 0.145f)});
    // Turned towards +z first and scaled second, so that 0.02 flattens the depth. The other order
    // would squash the dome's height instead.
    dial.Add(
        Dome(1, 90, 18).Turned(90, 0, 0).Scaled(radius - 0.04f, radius - 0.04f, 0.02f).At(0, 0, 0.15f).Painted(White));
    // Twelve marks, 30 degrees apart and 0.025 long. For a radius of 0.29 they run from 0.195 to
    // 0.22, inside the white face's 0.25. The radius must stay above 0.095 or the inner ends pass
    // the centre.
    for (int hour = 0; hour < 12; ++hour)
        dial.Line({Polar(radius - 0.095f, 30 * float(hour)), Polar(radius - 0.07f, 30 * float(hour))}, 0.014f, Slate);
    return dial;
}

Shape BulbHead() {
    // Radius and height pairs from the open neck up to the closed top at radius 0. The widest
    // part, near y 0.13, is why the eyes sit at 0.11 and not at 0.
    const Outline glass{{0.11f, -0.19f}, {0.14f, -0.13f}, {0.22f, -0.04f}, {0.265f, 0.05f}, {0.275f, 0.13f},
                        {0.25f, 0.23f},  {0.19f, 0.31f},  {0.1f, 0.365f},  {0, 0.38f}};
    const Shape bulb =
        Face(Lathe(glass, 18).Painted(Yellow).Faded(Hex(0xFFFBD0), {0, 0, 0}, {0, 0.4f, 0}).Glossy().Glowing(0.45f))
            .Eyes({.Iris = Orange, .Y = 0.11f})
            .Grin(0, 0.06f)
            .Line({{-0.07f, 0.24f},
                   {-0.045f, 0.29f},
                   {-0.02f, 0.24f},
                   {0, 0.29f},
                   {0.02f, 0.24f},
                   {0.045f, 0.29f},
                   {0.07f, 0.24f}},
                  0.014f, Orange);
    Shape rays;
    // The rays fan out about (0, 0.12), near the middle of the round glass. Their inner ends, at
    // 0.29, just clear its greatest radius of 0.275, so a wider bulb needs longer offsets here.
    for (const float roll : {-70.f, -35.f, 0.f, 35.f, 70.f})
        rays += Spike({0, 0.38f, 0}, {0, 0.29f, 0}, 0.024f, Gold, 4).Glowing(0.6f).Turned(0, 0, roll).At(0, 0.12f, 0);
    // The steel rings repeat downwards in steps of 0.04 from the neck and have its radius of 0.11,
    // making the screw cap.
    return {OnHead({bulb, rays, Ring(0.11f, 0.024f, Steel, 12).Glossy().Repeated(3, {0, -0.04f, 0}).At(0, -0.18f, 0)}),
            TinTrunk(Teal), Limbs({Steel, White, Steel, Teal}), WindUpKey()};
}

Shape AlarmBot() {
    // Both hands start at (0, -0.04), and the nose is put on the same spot after them to serve as
    // the pin that covers their ends.
    const Shape dial = Dial(0.29f, Red)
                           .Eyes({.Iris = Sky, .Size = 0.8f, .Gap = 0.088f, .Y = 0.04f})
                           .Line({{0, -0.04f}, {0, 0.16f}}, 0.018f)
                           .Line({{0, -0.04f}, {0.11f, -0.075f}}, 0.022f)
                           .Nose(Red, 0.022f, -0.04f)
                           .Grin(-0.1f, 0.05f);
    // Modelled upright with its base at the origin. Lifting it by 0.3 and then rolling 38 puts one
    // bell near (-0.185, 0.236), leaning outwards, and mirroring gives the other.
    const Shape bell{Dome(0.13f, 95, 12).Painted(Gold).Glossy(), Cylinder(0.125f, 0.02f, 0, 12).Painted(Orange),
                     Ball(0.03f, Steel, 6).At(0, 0.14f, 0)};
    return {OnHead(Shape{dial, bell.At(0, 0.3f, 0).Turned(0, 0, 38).Mirrored(),
                         Strand({{0, 0.28f, 0}, {0, 0.38f, 0}}, 0.012f, 0.028f, Steel)}
                       .At(0, 0.04f, 0)),
            TinTrunk(Red), Limbs({Steel, White, Steel, Red}), WindUpKey()};
}

Shape FatherClock() {
    const Shape dial = Dial(0.25f, Brown)
                           .Eyes({.Iris = Slate, .Size = 0.72f, .Gap = 0.078f, .Y = 0.025f, .Open = 0.5f})
                           .Nose(Gold, 0.026f, -0.04f);
    // Half a roof. The slab reaches from x -0.04 to 0.38 before the roll, so the halves overlap at
    // the ridge. The 33 degrees follow the gable, which drops 0.16 over 0.26, or about 32.
    const Shape roof = Block({0.42f, 0.06f, 0.42f}, 0.02f, Wine, 1).At(0.17f, 0, 0).Turned(0, 0, -33).At(0, 0.36f, 0);
    const Shape gable =
        Plate({{-0.26f, -0.2f}, {0.26f, -0.2f}, {0.26f, 0.19f}, {0, 0.35f}, {-0.26f, 0.19f}}, 0.27f, Tan);
    // The pendulum's disc is centred close to the lower end of its rod, and both are painted over
    // the dark panel that forms the case door.
    const Shape trunk = Face(Block({0.33f, 0.42f, 0.28f}, 0.04f, Brown).At(0, 0.5f, 0))
                            .Paint(Panel({0, 0.47f}, {0.2f, 0.28f}, 0.05f), Cocoa)
                            .Line({{0, 0.62f}, {0.02f, 0.43f}}, 0.018f, Gold)
                            .Paint(Disc(0.022f, 0.41f, 0.05f), Gold, 0.3f);
    return {OnHead({dial, gable, roof.Mirrored(), Ball(0.045f, Gold, 8).At(0, 0.42f, 0.1f),
                    Moustache(Steel, 0.09f).At(0, 0.02f, -0.05f)}),
            OnTorso(trunk), Limbs({Brown, White, Cocoa, Wine, Gold}), WindUpKey()};
}

Shape Copter() {
    const Shape cabin = Face(Skull(Orange, {0.275f, 0.25f, 0.28f}).Glossy())
                            .Paint(Panel({0, 0.03f}, {0.42f, 0.23f}, 0.1f), Sky, 0.3f)
                            .Eyes({.Iris = Navy, .Y = 0.03f})
                            .Grin(-0.125f, 0.055f);
    // A blade has a half length of 0.22 and is shifted by the same amount, so it starts on the
    // axis. Four of them meet in the middle, where the red hub covers the crossing.
    const Shape rotor{Ball({0.22f, 0.014f, 0.05f}, White, 8).At(0.22f, 0, 0).Striped(Red, Axis::Right, 0.32f).Around(4),
                      Ball(0.045f, Red, 8)};
    // The boom starts at z -0.2, inside the cabin's 0.28, so the joint is hidden.
    const Shape boom{Strand({{0, 0.03f, -0.2f}, {0, 0.1f, -0.52f}}, 0.085f, 0.03f, Orange, 8),
                     Block({0.22f, 0.022f, 0.08f}, 0.01f, White, 1).At(0, 0.1f, -0.5f),
                     Block({0.022f, 0.16f, 0.09f}, 0.01f, Red, 1).At(0, 0.17f, -0.52f)};
    // The mast spans y 0.22 to 0.34: its foot is sunk in the cabin, whose top is at 0.25, and the
    // rotor sits on its upper end. The rotor gets a bone of its own, so keep it a separate part.
    return {OnHead({cabin, boom, Cylinder(0.025f, 0.12f, 0, 6).At(0, 0.28f, 0).Painted(Slate),
                    rotor.Turned(0, 30, 0).At(0, 0.34f, 0).OnBone(Rig::Rotor)}),
            TinTrunk(Orange), Limbs({Slate, White, Slate, Steel, Slate}), WindUpKey()};
}

Shape Rocket() {
    // One profile serves as head and body, from 0.2 down to -0.62, with the face near 0. It
    // therefore goes on the spine and not on the head or torso.
    const Outline hull{{0, -0.62f},      {0.14f, -0.62f}, {0.19f, -0.45f}, {0.225f, -0.25f},
                       {0.245f, -0.05f}, {0.24f, 0.08f},  {0.21f, 0.2f}};
    const Shape body =
        Face(Lathe(hull, 16).Painted(White).Glossy())
            .Eyes({.Iris = Blue, .Gap = 0.098f, .Y = 0.04f})
            .Grin(-0.08f, 0.06f)
            .Stick({Ring(0.06f, 0.018f, Red, 12).Turned(90, 0, 0), Ball({0.058f, 0.058f, 0.02f}, Sky).Glossy()}, 0,
                   -0.32f);
    // The lip is 0.222 wide at y 0.19, where the hull is about 0.21, so the nose cone overhangs
    // the hull's open top and hides it.
    const Shape nose =
        Lathe({{0.2f, 0.18f}, {0.222f, 0.19f}, {0.17f, 0.31f}, {0.09f, 0.43f}, {0, 0.51f}}, 16).Painted(Red).Glossy();
    const Shape fin =
        Plate({{0.14f, 0.54f}, {0.3f, 0.38f}, {0.33f, 0.2f}, {0.25f, 0.28f}, {0.12f, 0.34f}}, 0.04f, Red).Glossy();
    // The fins' heights, 0.2 to 0.54, are torso figures and cannot be compared with the hull's.
    // Yaws of 40 and -25, each mirrored, make four fins: two towards the back and two towards the
    // front, 0.04 lower.
    return {
        OnSpine({body, nose}),
        OnTorso({fin.Turned(0, 40, 0).Mirrored(), fin.Turned(0, -25, 0).At(0, -0.04f, 0).Mirrored()}),
        OnTail(
            Spike({0, -0.02f, 0}, {0, -0.16f, -0.25f}, 0.08f, Yellow).Faded(Orange, {}, {0, -0.12f, -0.2f}).Glowing()),
        Limbs({Steel, Red, Steel, Blue}), WindUpKey(0.21f)};
}

Shape MatchaBot() {
    const Color tea = Hex(0x86C440);
    // The profile goes up the outside, over the lip and a short way down the inside, ending at
    // radius 0.27, which gives the rim its thickness.
    const Outline cup{{0, -0.24f},    {0.14f, -0.24f}, {0.15f, -0.2f},  {0.24f, -0.13f}, {0.29f, 0},
                      {0.31f, 0.19f}, {0.295f, 0.21f}, {0.275f, 0.19f}, {0.27f, 0.15f}};
    const Shape face = Face(Lathe(cup, 18).Painted(Cream).Glossy())
                           .Eyes({.Iris = Green, .Size = 1.1f, .Y = 0.03f, .Beady = true})
                           .Cheeks(-0.045f, 0.185f)
                           .Smile(-0.06f, 0.04f);
    // The tea's edge, at 0.28, reaches past the inner wall and leaves no gap. Its surface faces
    // up, so From(90, 0) aims the painting from above and must come before the highlight.
    const Shape brew = Face(Lathe({{0.28f, 0.165f}, {0, 0.18f}}, 18).Painted(tea))
                           .From(90, 0)
                           .Paint(Ellipse({0.04f, -0.02f}, {0.13f, 0.07f}, 40), Hex(0xE2F5B8));
    const Shape whisk{Strand({{0, 0.1f, 0}, {0, 0.27f, 0}}, 0.026f, 0.026f, Sand),
                      Lathe({{0.1f, -0.06f}, {0.085f, 0.04f}, {0.025f, 0.13f}}, 8).Painted(Cream).Segmented(Tan, 16)};
    return {OnHead({face, brew, Ring(0.3f, 0.022f, Pine, 18).At(0, 0.2f, 0),
                    whisk.Turned(-10, 0, 22).At(-0.11f, 0.22f, -0.06f),
                    Leaf(0.24f, 0.13f, Green).Turned(0, 0, -30).At(0.15f, 0.17f, 0),
                    Ring(0.085f, 0.028f, Pine, 10).Turned(90, 0, 0).At(0.33f, 0.02f, 0)}),
            TinTrunk(tea), Limbs({Sand, Cream, Sand, Pine}), WindUpKey()};
}

Shape GameGuy() {
    Face cabinet(Block({0.54f, 0.46f, 0.42f}, 0.06f, Purple));
    // The dark screen goes first and everything lit lies on it. The mouth bar ends at x 0.065, y
    // -0.085, just where the small squares begin, so together they step up into a blocky smile.
    cabinet.Paint(Panel({0, 0.01f}, {0.44f, 0.32f}, 0.04f), Ink)
        .LitEyes(Panel({0.1f, 0.05f}, {0.085f, 0.115f}, 0), Lime)
        .PaintPair(Panel({0.085f, 0.075f}, {0.03f, 0.035f}, 0), White, 1)
        .Paint(Panel({0, -0.1f}, {0.13f, 0.03f}, 0), Lime, 1)
        .PaintPair(Panel({0.08f, -0.07f}, {0.03f, 0.03f}, 0), Lime, 1);
    // A button without a colour; each use below paints and places its own copy.
    const Shape button = Cylinder(0.05f, 0.05f, 0.015f, 8).Glossy();
    const Shape controls{Strand({{0.12f, 0.22f, 0}, {0.16f, 0.38f, 0}}, 0.018f, 0.018f, Steel),
                         Ball(0.075f, Red).Glossy().At(0.165f, 0.41f, 0),
                         button.Painted(Coal).At(0.12f, 0.23f, 0),
                         button.Painted(Yellow).At(-0.06f, 0.24f, 0.08f),
                         button.Painted(Sky).At(-0.17f, 0.24f, 0),
                         button.Painted(Lime).At(-0.06f, 0.24f, -0.08f)};
    // This body is made here instead of with TinTrunk, because its front carries a direction cross
    // and two buttons in place of the dial and lamps.
    const Shape trunk = Face(Block({0.34f, 0.4f, 0.29f}, 0.06f, Coal).At(0, 0.51f, 0))
                            .Paint(Panel({0.07f, 0.53f}, {0.12f, 0.04f}, 0), White)
                            .Paint(Panel({0.07f, 0.53f}, {0.04f, 0.12f}, 0), White)
                            .Paint(Disc(-0.05f, 0.5f, 0.026f), Red)
                            .Paint(Disc(-0.095f, 0.56f, 0.026f), Yellow);
    return {OnHead({cabinet, controls}), OnTorso(trunk), Limbs({Purple, White, Purple, Lime}), WindUpKey()};
}

Shape SailorBot() {
    // The white panel is about 0.01 smaller than the dark one on each side, which leaves an
    // outline. Two short lines at x 0.025 and -0.025 cut the white into three teeth.
    const Shape face = Face(Block({0.5f, 0.43f, 0.44f}, 0.12f, Steel, 3).At(0, -0.02f, 0))
                           .Eyes({.Iris = Blue, .Y = 0.01f})
                           .StickPair(Ring(0.082f, 0.016f, Gold, 12).Turned(90, 0, 0).Glossy(), 0.108f, 0.01f)
                           .Paint(Panel({0, -0.135f}, {0.17f, 0.055f}), Ink)
                           .Paint(Panel({0, -0.135f}, {0.15f, 0.036f}, 0), White, 0.4f)
                           .LinePair({{0.025f, -0.115f}, {0.025f, -0.155f}}, 0.008f);
    const Shape cap =
        Lathe({{0.18f, 0}, {0.19f, 0.06f}, {0.26f, 0.1f}, {0.25f, 0.135f}, {0, 0.15f}}, 14).Painted(White);
    // The navy band is wider than the cap by about 0.01 (0.192 against 0.18 at the foot), so the
    // white does not show through it.
    const Shape hat{cap, Lathe({{0.192f, 0}, {0.198f, 0.062f}}, 14).Painted(Navy), Ball(0.05f, Red, 8).At(0, 0.17f, 0)};
    // The shank ends at y -0.21, the lowest point of the curved arms, so the separate strands join
    // there.
    const Shape anchor{
        Strand({{-0.1f, -0.12f, 0}, {-0.06f, -0.19f, 0}, {0, -0.21f, 0}, {0.06f, -0.19f, 0}, {0.1f, -0.12f, 0}}, 0.02f,
               0.02f, Gold, 4),
        Strand({{0, 0.03f, 0}, {0, -0.21f, 0}}, 0.02f, 0.02f, Gold, 4),
        Strand({{-0.055f, -0.06f, 0}, {0.055f, -0.06f, 0}}, 0.016f, 0.016f, Gold, 4)};
    // The slate cylinder is 0.57 long and passes through a head 0.5 wide, so a single part makes
    // both ears, each showing 0.035.
    return {OnHead({face, hat.Turned(-6, 0, 9).At(-0.02f, 0.18f, 0),
                    Cylinder(0.06f, 0.57f, 0.015f, 8).Turned(0, 0, 90).Painted(Slate)}),
            OnTorso({Trunk(White).Striped(Navy, Axis::Up, 0.045f), Bow(0.08f, Red).At(0, 0.65f, 0.15f)}),
            InHand(anchor.At(0.03f, 0, 0.08f)), Limbs({White, Steel, Navy, Coal}), WindUpKey()};
}

} // namespace

// TinTrunk and Dial do not appear here because they are parts that need arguments, while the
// listed builders take none.
Designs Machines() {
    using enum AvatarRsc;
    return {{A002_BulbHead, BulbHead}, {A003_AlarmBot, AlarmBot},  {A019_FatherClock, FatherClock},
            {A026_Copter, Copter},     {A035_Rocket, Rocket},      {A052_MatchaBot, MatchaBot},
            {A053_GameGuy, GameGuy},   {A058_SailorBot, SailorBot}};
}

} // namespace Toys
