/*
 * Builds the monster avatars, each in a function without arguments that joins coloured solids into
 * a Shape. A Face wraps a solid so that features can be drawn on its surface, where later paint
 * covers earlier paint. Finished parts go through calls such as OnHead, OnTorso or InHand, which
 * place them on the figure, and join ready-made limbs and a wind-up key. The functions share no
 * state, and Monsters() ties them to their avatar ids.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

/// A seam from one point to another, with stitches across it.
void Stitch(Face& face, Vector2 from, Vector2 to) {
    face.Line({from, to}, 0.01f);
    // The seam's direction after a quarter turn, cut to 0.02, so a stitch is 0.04 long at any
    // slope. The two ends must differ, as normalize would divide by a zero length. From (-0.18,
    // 0.09) to (-0.05, 0.15) this gives about (-0.008, 0.018).
    const Vector2 across = 0.02f * glm::normalize(Vector2{from.y - to.y, to.x - from.x});
    for (const float share : {0.2f, 0.5f, 0.8f})
        face.Line({Lerp(from, to, share) - across, Lerp(from, to, share) + across}, 0.009f);
}

Shape Cyclops() {
    const Color skin = Hex(0x9A6BE8);
    const Shape face = Face(Jowls(skin, {0.28f, 0.26f, 0.26f}))
                           .Eyes({.Iris = Orange, .Size = 1.6f, .Gap = 0, .Y = 0.04f})
                           .Smile(-0.15f, 0.11f, 0.03f)
                           .Fangs(-0.168f, 0.07f, -0.055f);
    const Shape club =
        Strand({{0, -0.06f, 0}, {0, 0.26f, 0}}, 0.022f, 0.07f, Brown, 7).Turned(35, 0, -20).At(0, 0, 0.03f);
    const Shape pelt = Face(Trunk(skin, 1.1f)).Line({{0.13f, 0.68f}, {-0.12f, 0.44f}}, 0.07f, Gold);
    // The key's number follows the girth of the trunk, at about 0.15 times: 1.1 gives 0.165 here,
    // 0.9 gives 0.14 for the bride. Change one with the other.
    return {OnHead({face, Spike({0, 0.22f, 0.04f}, {0, 0.44f, 0.08f}, 0.075f, Cream, 8).Striped(Sand, Axis::Up, 0.045f),
                    PointedEars({skin, Lilac, {0.065f, 0.08f}, 88, -12})}),
            OnTorso({pelt, Skirt(Gold, Brown, 0.23f, 0.31f)}), InHand(club), FurryLimbs(skin, Purple),
            WindUpKey(0.165f)};
}

Shape Zombie() {
    const Color skin = Hex(0x9CCB7A);
    // Stays a Face instead of a Shape because Stitch draws on it by reference.
    Face face = Person(skin);
    face.Eye(1, {.Iris = Red, .Size = 1.15f, .Whites = Hex(0xFFF6B8)})
        .Eye(-1, {.Iris = Red, .Size = 0.8f, .Open = 0.2f, .Whites = Hex(0xFFF6B8)})
        .Paint(Ellipse({0, -0.155f}, {0.075f, 0.035f}, 12), Wine)
        .Paint(Panel({0.025f, -0.135f}, {0.03f, 0.035f}, 0), Cream);
    Stitch(face, {-0.18f, 0.09f}, {-0.05f, 0.15f});
    Shape brain;
    // Four folds from front to back, 0.07 apart and 0.05 in half-depth, so that neighbours sink
    // into each other. The middle two stand highest: y is 0.20, 0.22, 0.22, 0.20. At x 0.068 with
    // a half-width of 0.085, a fold crosses the centre line and meets its mirror image.
    for (int fold = 0; fold < 4; ++fold)
        brain += Ball({0.085f, 0.07f, 0.05f}, fold % 2 ? Pink : Hex(0xFF8AB0), 8)
                     .At(0.068f, 0.23f - 0.02f * std::abs(float(fold) - 1.5f), 0.105f - 0.07f * float(fold));
    const Shape rags = Face(Trunk(Hex(0x8C7BB5)))
                           .Paint(Ellipse({0.08f, 0.51f}, {0.04f, 0.025f}, 35), skin)
                           .Paint({{0, 0.68f}, {-0.045f, 0.54f}, {-0.03f, 0.49f}, {0.02f, 0.54f}}, Red);
    // Mirroring comes before the tilt, so that both halves of the brain lean the same way; in the
    // reverse order they would lean against each other.
    return {OnHead({face, brain.Mirrored().Turned(0, 0, -12)}), OnTorso({rags, Shorts(Brown)}),
            Limbs({skin, skin, Brown, Cocoa, Slate}), WindUpKey(0.15f, Tan)};
}

Shape Witch() {
    const Color skin = Hex(0xB4E07A), cloth = Hex(0x4B3390);
    const Shape face =
        Face(Skull(skin))
            .Eyes({.Iris = Purple, .Open = 0.7f, .Lashes = true})
            .Grin(-0.135f, 0.06f)
            .Stick(Strand({{}, {0, 0.005f, 0.06f}, {0, -0.025f, 0.11f}}, 0.034f, 0.016f, Darker(skin, 0.1f)), 0,
                   -0.06f);
    // After From(90, 0) the drawing is seen from above, so the stars' coordinates run across the
    // brim. A star at (0.3, 0.1) lies 0.32 from the centre and reaches 0.05 further, which fits
    // between the cone's 0.22 and the brim's 0.42. The orange band starts at 0.222, a hair wider
    // than the cone, so that it shows.
    const Shape hat{Face(Brim(cloth, 0.42f))
                        .From(90, 0)
                        .PaintPair(Twinkle(0.3f, 0.1f, 0.05f), Yellow)
                        .Paint(Twinkle(0, 0.32f, 0.05f), Yellow),
                    PointedHat(cloth, 0.22f, 0.44f), Lathe({{0.222f, 0.02f}, {0.19f, 0.09f}}, 12).Painted(Orange),
                    Block({0.08f, 0.075f, 0.02f}, 0.008f, Gold, 1).Turned(-22, 0, 0).At(0, 0.06f, 0.205f)};
    return {
        OnHead({face, LongHair(Orange, 0.26f), hat.Turned(-14, 0, 0).At(0, 0.18f, -0.02f)}),
        OnTorso({Trunk(cloth), Skirt(cloth, Purple)}),
        Staff(0.4f, Brown,
              Lathe({{0.02f, -0.04f}, {0.05f, 0.02f}, {0.085f, 0.16f}, {0, 0.14f}}, 8).Painted(Gold).Segmented(Tan, 8)),
        Limbs({cloth, skin, Orange, Coal, Purple}), WindUpKey()};
}

Shape PumpkinHead() {
    const Color carved = Hex(0x5A1E12);
    Face gourd(Ball({0.335f, 0.262f, 0.3f}, Orange, 20).Segmented(Hex(0xEE6C10), 20));
    // Layers from the bottom up: dark sockets and mouth, smaller lit shapes that leave a dark rim,
    // and last the teeth in the gourd's orange. The teeth start at y -0.08, just above the mouth's
    // upper edge of about -0.088 there, so they seem to grow out of the rind.
    gourd.PaintPair({{0.035f, -0.015f}, {0.22f, -0.005f}, {0.13f, 0.15f}}, carved)
        .LitEyes({{0.07f, 0.003f}, {0.19f, 0.01f}, {0.13f, 0.11f}}, Yellow)
        .Paint({{-0.03f, -0.06f}, {0.03f, -0.06f}, {0, -0.015f}}, carved)
        .Paint({{-0.2f, -0.055f},
                {-0.1f, -0.085f},
                {0, -0.09f},
                {0.1f, -0.085f},
                {0.2f, -0.055f},
                {0.14f, -0.15f},
                {0.07f, -0.185f},
                {-0.07f, -0.185f},
                {-0.14f, -0.15f}},
               carved)
        .Paint(Ellipse({0, -0.155f}, {0.085f, 0.022f}), Yellow, 1)
        .PaintPair({{0.035f, -0.08f}, {0.105f, -0.075f}, {0.07f, -0.13f}}, Orange);
    // One spike, set off from the upright axis, is copied around it at steps of 40 degrees to form
    // the collar.
    return {OnHead({gourd, Strand({{0, 0.22f, 0}, {0.01f, 0.33f, 0}, {0.07f, 0.38f, 0}}, 0.055f, 0.03f, Pine),
                    Leaf(0.22f, 0.16f, Green).Turned(55, -110, 0).At(0, 0.26f, 0)}),
            OnTorso({Buttoned(Purple, Gold), Spike({0, 0.71f, 0.07f}, {0, 0.62f, 0.22f}, 0.045f, Sand, 4).Around(9)}),
            Limbs({Purple, Sand, Pine, Cocoa, Tan}), WindUpKey()};
}

Shape Frankie() {
    const Color skin = Hex(0x7FD6C0);
    // Block takes full sizes where Ball takes radii: this head is 0.47 wide and runs from y -0.24
    // to 0.32. The hair, 0.5 wide, thus overhangs it by 0.015 on either side.
    Face face(Block({0.47f, 0.56f, 0.44f}, 0.11f, skin, 3).At(0, 0.04f, 0).Glossy(0.2f));
    face.Paint(Panel({-0.11f, 0.15f}, {0.17f, 0.13f}), Hex(0xB9A2EE))
        .Eyes({.Iris = Gold, .Y = -0.02f, .Open = 0.35f})
        .Line({{-0.18f, 0.04f}, {0.18f, 0.04f}}, 0.035f, Coal)
        .Nose(Darker(skin, 0.15f), 0.028f, -0.085f)
        .Smile(-0.16f, 0.09f, 0.01f)
        .Fangs(-0.165f, 0.05f, -0.03f);
    Stitch(face, {0.02f, 0.16f}, {0.18f, 0.13f});
    // The five fringe spikes stand at x -0.18, -0.09, 0, 0.09 and 0.18; another count or step
    // needs another start to stay centred.
    const Shape hair{Block({0.5f, 0.11f, 0.47f}, 0.05f, Coal).At(0, 0.29f, 0),
                     Spike({-0.18f, 0.27f, 0.21f}, {-0.18f, 0.19f, 0.23f}, 0.05f, Coal, 4).Repeated(5, {0.09f, 0, 0})};
    // Made upright, then laid over so that its head points to positive x. Moved to 0.27, the shaft
    // reaches from 0.21 to 0.33, and its inner end is buried in the face block, whose side is at
    // 0.235.
    const Shape bolt = Shape{Cylinder(0.03f, 0.12f, 0, 6), Cylinder(0.065f, 0.05f, 0.008f, 6).At(0, 0.07f, 0)}
                           .Turned(0, 0, -90)
                           .At(0.27f, 0.05f, 0)
                           .Painted(Steel)
                           .Glossy();
    return {
        OnHead({face, hair, bolt.Mirrored()}),
        OnTorso({Face(Trunk(Wine, 1.12f))
                     .Paint({{0.03f, 0.64f}, {-0.05f, 0.52f}, {0, 0.52f}, {-0.03f, 0.43f}, {0.05f, 0.55f}, {0, 0.55f}},
                            Yellow, 0.4f)}),
        Limbs({Wine, skin, Slate, Coal, Slate}), WindUpKey(0.165f, Steel)};
}

Shape BrideOfFrankie() {
    const Color skin = Hex(0xA6E6D6), hair = Hex(0x59308F);
    Face face(Skull(skin));
    face.Eyes({.Iris = Rose, .Open = 0.6f, .Lashes = true}).Smile(-0.135f, 0.04f, 0.015f, Wine);
    Stitch(face, {0.1f, -0.14f}, {0.21f, -0.08f});
    const Shape tower{Ball({0.22f, 0.12f, 0.21f}, hair).At(0, 0.26f, -0.04f),
                      Ball({0.17f, 0.1f, 0.16f}, Rose).At(0, 0.39f, -0.06f),
                      Ball({0.115f, 0.085f, 0.11f}, hair, 8).At(0, 0.5f, -0.08f)};
    const Shape veil = Leaf(0.5f, 0.26f, White).Turned(0, 180, 145).Turned(14, 0, 0).At(0.02f, 0.33f, -0.24f);
    // The neck bolt is a single rod laid along x: 0.66 long and centred, it ends at 0.33 on one
    // side and at -0.33 on the other.
    return {OnHead({face, Hair(hair), tower, veil.Mirrored(),
                    Flower(0.075f, White).Turned(-20, 25, 0).At(0.14f, 0.2f, 0.19f),
                    Cylinder(0.04f, 0.66f, 0.008f, 6).Turned(0, 0, 90).At(0, -0.04f, 0).Painted(Steel).Glossy()}),
            OnTorso({Trunk(White, 0.9f), Skirt(White, Lilac, 0.28f, 0.2f)}),
            InHand(Flower(0.085f, Red).Turned(-30, 0, 0).At(0, 0.06f, 0.08f)), Limbs({White, skin, skin, Lilac}),
            WindUpKey(0.14f, Steel)};
}

Shape MrBones() {
    const Color bone = Hex(0xFFF9EA);
    // Skull and jaw go into one Face so that the features can run over both: the sockets fall on
    // the skull, the teeth on the jaw block between y -0.25 and -0.09. The crack comes last
    // because From moves the point of view to the back for what is drawn after it.
    const Shape skull =
        Face({Skull(bone, {0.28f, 0.235f, 0.255f}).At(0, 0.03f, 0),
              Block({0.28f, 0.16f, 0.26f}, 0.06f, bone).At(0, -0.17f, 0.08f)})
            .PaintPair(Ellipse({0.11f, 0.02f}, {0.078f, 0.088f}, -12), Ink)
            .LitEyes(Disc(0.1f, 0.01f, 0.028f), Ice)
            .Paint({{-0.028f, -0.095f}, {0.028f, -0.095f}, {0, -0.045f}}, Ink)
            .Smile(-0.175f, 0.11f, 0.012f)
            .LinePair({{0.025f, -0.155f}, {0.025f, -0.22f}}, 0.009f)
            .LinePair({{0.075f, -0.15f}, {0.075f, -0.21f}}, 0.009f)
            .From(70, 180)
            .Line({{-0.12f, -0.14f}, {-0.06f, -0.06f}, {-0.12f, -0.01f}, {-0.05f, 0.06f}}, 0.014f, Slate);
    Face ribs(Trunk(Coal, 0.92f));
    ribs.Line({{0, 0.68f}, {0, 0.4f}}, 0.03f, bone).PaintPair(Ellipse({0.05f, 0.385f}, {0.05f, 0.03f}, 25), bone);
    // The ribs stand 0.065 apart, more than twice the 0.03 of their lines, which leaves dark trunk
    // between them.
    for (const float y : {0.62f, 0.555f, 0.49f})
        ribs.Line(Bend({-0.115f, y - 0.02f}, {0.115f, y - 0.02f}, -0.02f), 0.03f, bone);
    const Shape bowler{Brim(Purple, 0.17f), Dome(0.115f, 100, 10).Painted(Purple).At(0, 0.035f, 0)};
    // Here the tilt comes after the lift, so the bowler swings about the centre of the head and
    // slides to one side: from (0, 0.26) to about (-0.11, 0.24).
    return {OnHead({skull, bowler.At(0, 0.26f, 0).Turned(0, 0, 24)}), OnTorso(ribs),
            Limbs({bone, bone, bone, Coal, bone}), WindUpKey(0.14f, Steel)};
}

Shape Werewolf() {
    const Color fur = Hex(0x66688C), pale = Hex(0xC2C5DE);
    const Shape face = Face(Skull(fur))
                           .Eyes({.Iris = Red, .Y = 0.03f, .Open = 0.55f, .Slant = 0.5f, .Whites = Yellow})
                           .Brows(Coal, 1, 0.11f, 0.035f)
                           .Muzzle(pale, {0.115f, 0.085f, 0.17f}, Ink, 0.042f);
    const Shape ruff = Spike({0, 0.2f, 0}, {0, 0.35f, -0.08f}, 0.075f, Coal);
    return {OnHead({face, PointedEars({fur, Coal, {0.09f, 0.125f}, 40, -12}), CheekFur(fur, 0.13f),
                    ruff.Turned(22, 0, 0), ruff.Turned(-12, 0, 0), ruff.Turned(-48, 0, 0),
                    Spike({0.06f, -0.15f, 0.29f}, {0.06f, -0.225f, 0.3f}, 0.02f, White, 4).Mirrored()}),
            OnTorso({Face(Trunk(Red, 1.08f).Chequered(Wine, 0.07f, Axis::Right, Axis::Up))
                         .Paint({{0, 0.47f},
                                 {0.035f, 0.55f},
                                 {0.06f, 0.53f},
                                 {0.09f, 0.68f},
                                 {-0.09f, 0.68f},
                                 {-0.06f, 0.53f},
                                 {-0.035f, 0.55f}},
                                pale),
                     Shorts(Navy, 1.08f)}),
            OnTail(BushyTail(fur, pale).Scaled(0.8f)), Limbs({fur, pale, Navy, fur, Coal}), WindUpKey(0.16f)};
}

Shape Vampire() {
    const Color skin = Hex(0xE6E0FA);
    const Shape face = Face(Skull(skin))
                           .Paint({{0, 0.085f}, {0.13f, 0.2f}, {-0.13f, 0.2f}}, Ink)
                           .Eyes({.Iris = Red, .Y = -0.005f, .Open = 0.6f, .Slant = 0.3f})
                           .Paint(Panel({0, -0.135f}, {0.15f, 0.04f}, 0.02f), Wine)
                           .Fangs(-0.12f, 0.042f, 0.07f);
    const Shape collar = Plate({{0.05f, 0}, {0.2f, 0.02f}, {0.37f, 0.3f}, {0.22f, 0.22f}, {0.05f, 0.25f}}, 0.025f, Red)
                             .Turned(-18, -18, 0)
                             .At(0, 0.66f, -0.17f);
    // The hair is wrapped in a Face of its own to take the steel streaks. The key's number is 0.19
    // although the trunk has its normal girth, as a cape hangs on this back.
    return {
        OnHead(
            {face,
             Face(Hair(Ink).Glossy()).From(80, 0).LinePair({{0.07f, -0.14f}, {0.1f, 0}, {0.06f, 0.19f}}, 0.035f, Steel),
             PointedEars({skin, Lilac, {0.05f, 0.07f}, 90, -25})}),
        OnTorso({Face(Trunk(Coal))
                     .Paint({{0, 0.45f}, {0.08f, 0.69f}, {-0.08f, 0.69f}}, White)
                     .Stick(Ball(0.03f, Red, 6).Glossy(), 0, 0.63f),
                 Cape(Purple, Red).Scaled(1.15f, 1, 1), collar.Mirrored()}),
        Limbs({Coal, White, Coal, Wine, Coal}), WindUpKey(0.19f)};
}

Shape Banshee() {
    const Color skin = Hex(0xDDF6FF), hair = Hex(0x8FA5F5);
    const Shape face =
        Face(Skull(skin, {0.26f, 0.26f, 0.25f}).Glowing(0.3f))
            .Eyes({.Iris = Teal, .Size = 1.25f, .Y = 0.025f, .Open = 0.7f, .Slant = -0.5f, .Beady = true})
            .Paint(Ellipse({0, -0.135f}, {0.05f, 0.07f}), Navy)
            .Paint(Ellipse({0, -0.175f}, {0.03f, 0.02f}), Lilac);
    Shape locks = LongHair(hair, 0.34f);
    // Five strands fanned 36 degrees apart. The roll is about z, the axis along which they fade,
    // so the fade sits at the same depth in each.
    for (const float roll : {-72.f, -36.f, 0.f, 36.f, 72.f})
        locks +=
            Strand({{0, 0.17f, 0.05f}, {0, 0.3f, -0.03f}, {0, 0.33f, -0.2f}, {0, 0.42f, -0.36f}}, 0.13f, 0.02f, hair)
                .Faded(White, {0, 0, -0.1f}, {0, 0, -0.4f})
                .Turned(0, 0, roll);
    return {OnHead({face, locks}),
            OnTorso({Trunk(skin, 0.9f).Glowing(0.3f), Spike({0, 0.48f, 0.1f}, {0, 0.14f, 0.23f}, 0.1f, skin, 5)
                                                          .Faded(hair, {0, 0.4f, 0}, {0, 0.1f, 0})
                                                          .Around(8)}),
            Limbs({skin, skin, hair, hair, Ice}), WindUpKey(0.14f, Steel)};
}

Shape Mummy() {
    const Color linen = Hex(0xF5E9CB), old = Hex(0xD6C296);
    const Shape face = Face(Skull(linen).Striped(old, {0.25f, 1, 0.3f}, 0.05f).Glossy(0))
                           .Paint(Ellipse({0, 0}, {0.215f, 0.085f}, -6), Cocoa)
                           .Eye(1, {.Iris = Teal, .Size = 0.9f, .Y = -0.01f, .Whites = Yellow})
                           .Eye(-1, {.Iris = Teal, .Size = 0.65f, .Y = 0.01f, .Whites = Yellow})
                           .Smile(-0.15f, 0.05f, 0.012f, Cocoa);
    // Doubling the height turns the round ring into a flat band about 0.08 high.
    const Shape wrap = Ring(0.245f, 0.02f, linen, 16).Scaled(1, 2, 0.95f);
    const Shape loose =
        Strand({{}, {0.08f, -0.02f, 0}, {0.12f, -0.12f, 0}, {0.18f, -0.2f, 0}}, 0.014f, 0.012f, linen, 4)
            .Scaled(1, 1, 3.5f);
    // The third wrap is shrunk to 0.78 since the head is narrower at that height.
    return {OnHead({face, wrap.At(0, 0.125f, 0).Turned(0, 0, -10), wrap.At(0, -0.12f, 0).Turned(0, 0, 8),
                    wrap.Scaled(0.78f).At(0, 0.18f, 0).Turned(-12, 0, 18), loose.At(0.23f, 0.14f, -0.03f)}),
            OnTorso({Trunk(linen).Striped(old, {-0.35f, 1, 0}, 0.045f), Collar(Gold, 0.045f).Segmented(Teal, 12)}),
            InHand(loose.At(0, 0.03f, 0).Scaled(0.8f)), FurryLimbs(linen, old), WindUpKey()};
}

} // namespace

// The functions are stored, not called, so no shape is built here. A new monster needs its row,
// since the unnamed namespace hides its function from other files.
Designs Monsters() {
    using enum AvatarRsc;
    return {{A012_Cyclops, Cyclops},         {A024_Zombie, Zombie},     {A031_Witch, Witch},
            {A036_PumpkinHead, PumpkinHead}, {A037_Frankie, Frankie},   {A042_BrideOfFrankie, BrideOfFrankie},
            {A038_MrBones, MrBones},         {A039_Werewolf, Werewolf}, {A040_Vampire, Vampire},
            {A041_Banshee, Banshee},         {A043_Mummy, Mummy}};
}

} // namespace Toys
