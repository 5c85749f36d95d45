/*
 * Builds eight toys of food from shared pieces and pairs them with their avatars in Food. Carrot,
 * Banana, Chili, Pizza and HotDog are one long body on the spine, with the face near its top and
 * no trunk; Raddish, Burger and Fries are a head on a trunk. Lathe spins an outline of (radius,
 * height) points about the upright axis, so an outline that starts and ends at radius 0 gives a
 * closed body.
 */
#include "content/avatars/models/Designs.h"
#include "content/avatars/pieces/Heads.h"
#include "content/avatars/pieces/Props.h"

namespace Toys {

namespace {

Shape Carrot() {
    const Color groove = Hex(0xD9620F);
    const Outline root{{0, -0.78f},      {0.09f, -0.68f}, {0.165f, -0.56f}, {0.19f, -0.42f}, {0.22f, -0.22f},
                       {0.245f, -0.02f}, {0.255f, 0.1f},  {0.22f, 0.2f},    {0.13f, 0.25f},  {0, 0.26f}};
    // The grooves have to end within the root's half-width at their height: the first reaches x =
    // 0.19 at y = -0.22, where the root is 0.22 wide.
    const Shape body = Face(Lathe(root, 16).Painted(Orange).Glossy(0.3f))
                           .Eyes({.Iris = Green, .Gap = 0.1f, .Y = 0.04f})
                           .Grin(-0.08f)
                           .Line(Bend({0.04f, -0.23f}, {0.19f, -0.22f}, 0.008f), 0.016f, groove)
                           .Line(Bend({-0.16f, -0.33f}, {-0.02f, -0.34f}, 0.008f), 0.016f, groove)
                           .Line(Bend({0.02f, -0.45f}, {0.13f, -0.44f}, 0.008f), 0.016f, groove);
    const Shape top{Leaf(0.33f, 0.13f, Green).Turned(22, 0, 0).Around(5), Leaf(0.4f, 0.12f, Lime)};
    return {OnSpine({body, top.At(0, 0.23f, 0)}), Limbs({Orange, Green, groove, Green}), WindUpKey(0.185f)};
}

Shape Raddish() {
    const Color skin = Hex(0xE8336F);
    const Outline bulb{{0, -0.4f},      {0.06f, -0.3f}, {0.19f, -0.22f}, {0.28f, -0.11f}, {0.31f, 0.01f},
                       {0.285f, 0.12f}, {0.2f, 0.21f},  {0.09f, 0.25f},  {0, 0.255f}};
    const Shape face = Face(Lathe(bulb, 18).Painted(skin).Faded(White, {0, -0.08f, 0}, {0, -0.24f, 0}).Glossy(0.6f))
                           .Eyes({.Iris = Green, .Gap = 0.115f, .Y = 0.04f, .Lashes = true})
                           .Cheeks(-0.055f, 0.2f, Pink)
                           .Smile(-0.075f, 0.045f);
    const Shape leaf{Spike({}, {0, 0.2f, 0}, 0.02f, Pink, 4), Ball({0.11f, 0.14f, 0.025f}, Green).At(0, 0.23f, 0)};
    // The leaves are grouped so that one At sets their common foot at 0.23, just inside the bulb's
    // top of 0.255.
    return {OnHead({face, Shape{leaf.Turned(0, 0, 42).Mirrored(), leaf.Turned(-28, 0, 0)}.At(0, 0.23f, 0)}),
            OnTorso(Trunk(White, 0.95f)),
            OnTail(Strand({{0, 0, 0.03f}, {0.04f, -0.04f, -0.12f}, {0.12f, 0.03f, -0.2f}}, 0.035f, 0.008f, White, 5)),
            Limbs({White, skin, White, skin}), WindUpKey(0.14f)};
}

Shape Banana() {
    // Pushes points to +x by the square of their distance from y = -0.2. Push and slope are both 0
    // there, so the change of factor leaves no kink. The tip at 0.44 moves by 0.42 * 0.64 * 0.64 =
    // 0.17, the foot at -0.72 by 0.42 * 0.52 * 0.52 * 0.3 = 0.034.
    const auto curve = [](Vector3 p) {
        return p + Vector3{0.42f * (p.y + 0.2f) * (p.y + 0.2f) * (p.y > -0.2f ? 1 : 0.3f), 0, 0};
    };
    const Outline fruit{{0.19f, -0.25f}, {0.21f, -0.05f}, {0.2f, 0.12f}, {0.165f, 0.27f}, {0.1f, 0.39f}, {0, 0.44f}};
    // The rim turns in to 0.19 at y = -0.15, where the fruit's radius is 0.2, so the fruit's open
    // lower end at -0.25 stays hidden.
    const Outline skin{{0, -0.72f},     {0.11f, -0.66f},  {0.18f, -0.53f},
                       {0.215f, -0.3f}, {0.225f, -0.16f}, {0.19f, -0.15f}};
    const Shape face = Face(Lathe(fruit, 14).Painted(Hex(0xFFF5CC)))
                           .Eyes({.Size = 0.92f, .Gap = 0.086f, .Y = 0.09f})
                           .Grin(-0.025f, 0.06f);
    const Shape flap =
        Strand({{0, -0.2f, 0.17f}, {0, -0.12f, 0.28f}, {0, -0.16f, 0.38f}, {0, -0.3f, 0.42f}}, 0.045f, 0.014f, Yellow)
            .Scaled(2.6f, 1, 1)
            .Faded(Brown, {0, 0, 0.4f}, {0, 0, 0.45f});
    // Two mirrorings make four flaps of one. The curve is applied to the joined shape, so that
    // fruit, peel and flaps bend together.
    return {OnSpine(Shape{face, Lathe(skin, 10).Painted(Yellow).Segmented(Hex(0xFFD230), 10),
                          flap.Turned(0, 52, 0).Mirrored().Mirrored(Axis::Forward)}
                        .Warped(curve)),
            Limbs({Yellow, White, Yellow, Brown}), WindUpKey(0.19f)};
}

Shape Burger() {
    const Color bun = Hex(0xF0A64A);
    Face top(Lathe({{0, -0.02f},
                    {0.31f, -0.02f},
                    {0.335f, 0.03f},
                    {0.32f, 0.13f},
                    {0.255f, 0.23f},
                    {0.14f, 0.29f},
                    {0, 0.305f}},
                   18)
                 .Painted(bun)
                 .Glossy(0.4f));
    top.Eyes({.Size = 0.9f, .Gap = 0.12f, .Y = 0.115f}).Smile(0.035f, 0.04f, 0.02f).From(90, 0);
    // The seeds follow a spiral seen from above, as the last From set it. Its radius grows from
    // 0.055 to 0.055 * sqrt(11) = 0.18, within the bun.
    for (int i = 0; i < 11; ++i)
        top.Paint(Ellipse(Polar(0.055f * std::sqrt(float(i) + 1), 137 * float(i)) + Vector2{0, 0.02f}, {0.021f, 0.011f},
                          50 * float(i)),
                  Cream);
    // Each layer touches or sinks a little into the one above, so a change of thickness means
    // moving those below. The yellow square is turned by 45 degrees: its corners reach 0.39 and
    // stick out past the 0.335 of the layer under it.
    const Shape filling{Plate(StarOutline(9, 0.385f, 0.32f), 0.025f, Lime).Turned(90, 0, 0).At(0, -0.03f, 0),
                        Cylinder(0.315f, 0.045f, 0.015f, 14).Painted(Red).At(0, -0.065f, 0),
                        Block({0.55f, 0.018f, 0.55f}, 0.008f, Yellow, 1).Turned(0, 45, 0).At(0, -0.095f, 0),
                        Cylinder(0.335f, 0.085f, 0.04f, 14).Painted(Cocoa).At(0, -0.145f, 0),
                        Cylinder(0.31f, 0.09f, 0.04f, 14).Painted(bun).At(0, -0.225f, 0)};
    return {OnHead({top, filling}), OnTorso(Trunk(White).Chequered(Red, 0.07f, Axis::Right, Axis::Up)),
            Limbs({White, bun, Cocoa, Red}), WindUpKey()};
}

Shape Fries() {
    // Widens with height: x grows by 1.135 at the carton's top, y = 0.15, and shrinks to 0.775 at
    // its foot, y = -0.25. The stripes are set before the warp and fan out with it; the face is
    // painted after and keeps its shape.
    const auto flare = [](Vector3 p) { return Vector3{p.x * (1 + p.y * 0.9f), p.y, p.z * (1 + p.y * 0.4f)}; };
    const Shape carton =
        Face(Block({0.5f, 0.4f, 0.34f}, 0.04f, White).At(0, -0.05f, 0).Striped(Red, Axis::Right, 0.0715f).Warped(flare))
            .Paint(Ellipse({0, -0.05f}, {0.2f, 0.16f}), Cream)
            .Eyes({.Iris = Blue, .Size = 0.85f, .Gap = 0.085f, .Y = -0.015f})
            .Grin(-0.11f, 0.055f);
    Shape chips;
    // Rows of five, five and three chips, front to back. Chip 7 is in row 1 with x = 0.03, z = 0
    // and length 0.3 + 0.045 * (21 % 4) = 0.345.
    for (int i = 0; i < 13; ++i) {
        const int row = i / 5;
        const float x = float(i % 5 - 2) * 0.095f + float(row % 2) * 0.03f, z = float(1 - row) * 0.1f;
        const float length = 0.3f + 0.045f * float(i * 3 % 4);
        // Adding half the length puts the foot of each chip at 0.04 before it leans, below the rim
        // at 0.15, whatever its length. Chips lean outwards more the further they are from the
        // middle, up to 14 degrees sideways.
        chips += Block({0.075f, length, 0.07f}, 0.012f, i % 2 ? Yellow : Gold, 1)
                     .Turned(z * 70, float(i) * 20, 0)
                     .Turned(0, 0, -x * 65)
                     .At(x * 1.08f, 0.08f + length / 2 - 0.04f, z);
    }
    return {OnHead({carton, chips}), OnTorso(Face(Trunk(Red, 0.9f)).Paint(Twinkle(0, 0.53f, 0.07f), Cream)),
            Limbs({Gold, White, Gold, Red}), WindUpKey(0.135f)};
}

Shape Chili() {
    const Color skin = Hex(0xE8252F);
    const Outline pod{{0, -0.66f},     {0.15f, -0.6f}, {0.19f, -0.42f}, {0.215f, -0.2f}, {0.245f, 0},
                      {0.245f, 0.11f}, {0.2f, 0.2f},   {0.1f, 0.245f},  {0, 0.25f}};
    const Shape body = Face(Lathe(pod, 16).Painted(skin).Glossy(1))
                           .Eyes({.Iris = Gold, .Gap = 0.1f, .Y = 0.03f, .Open = 0.55f, .Slant = 0.45f})
                           .Grin(-0.09f, 0.085f);
    const Shape stalk{Leaf(0.2f, 0.14f, Green).Turned(92, 0, 0).Around(6).At(0, 0.28f, 0),
                      Strand({{0, 0.26f, 0}, {0.02f, 0.38f, 0}, {0.13f, 0.45f, 0}}, 0.05f, 0.028f, Pine)};
    const Shape flame = Shape{Lathe({{0, 0}, {0.06f, 0.04f}, {0.055f, 0.1f}, {0, 0.22f}}, 7)
                                  .Painted(Yellow)
                                  .Faded(Orange, {0, 0.02f, 0}, {0, 0.14f, 0})}
                            .Glowing();
    // The tail's thick end starts at z = 0.1, forward of the tail's origin, to bury it in the pod.
    return {OnSpine({body, stalk}),
            OnTail(Strand({{0, 0.05f, 0.1f}, {0.06f, -0.06f, -0.07f}, {0.2f, -0.08f, -0.22f}, {0.33f, 0.06f, -0.28f}},
                          0.13f, 0.018f, skin, 8)
                       .Glossy(1)),
            InHand(flame.At(0.04f, 0.06f, 0.05f)), Limbs({skin, Green, Pine, Green}), WindUpKey(0.18f)};
}

Shape Pizza() {
    const Outline slice =
        Rounded({{0, -0.78f}, {0.16f, -0.56f}, {0.39f, 0.24f}, {0, 0.29f}, {-0.39f, 0.24f}, {-0.16f, -0.56f}}, 0.06f);
    const Color crust = Hex(0xE3A052);
    Face cheese(Extrude(slice, 0.17f, 0.04f).Painted(Hex(0xFFD45C)));
    cheese.Eyes({.Iris = Green, .Y = 0.04f})
        .Grin(-0.075f)
        .PaintPair(Disc(0.245f, 0.14f, 0.048f), Red)
        .Paint(Disc(0.06f, -0.25f, 0.06f), Red)
        .Paint(Disc(-0.02f, -0.44f, 0.05f), Red);
    cheese.Paint(Ellipse({-0.1f, -0.23f}, {0.04f, 0.02f}, 50), Green)
        .Paint(Ellipse({0, 0.17f}, {0.04f, 0.018f}, -20), Green)
        .From(0, 180);
    // These paints follow From(0, 180) and so give the back of the slice its own toppings.
    cheese.PaintPair(Disc(0.16f, 0.08f, 0.06f), Red)
        .Paint(Disc(0, -0.08f, 0.065f), Red)
        .Paint(Ellipse({0, 0.13f}, {0.04f, 0.02f}, 30), Green);
    // The key's 0.085 is half the slice's thickness of 0.17, which is where the flat back lies;
    // change both together.
    return {OnSpine({cheese, Strand({{-0.35f, 0.25f, 0}, {0, 0.31f, 0}, {0.35f, 0.25f, 0}}, 0.1f, 0.1f, crust, 10)}),
            Limbs({crust, White, crust, Red}), WindUpKey(0.085f)};
}

Shape HotDog() {
    const Color bun = Hex(0xF2B866);
    const Shape sausage =
        Face(Capsule({0, -0.48f, 0.03f}, {0, 0.17f, 0.03f}, 0.185f, 14).Painted(Hex(0xD2513A)).Glossy(0.6f))
            .Eyes({.Size = 0.85f, .Gap = 0.078f, .Y = 0.14f})
            .Grin(0.035f, 0.055f);
    // The zigzag lies on the sausage: at x = 0.06 the surface is at z = 0.03 + sqrt(0.185 * 0.185
    // - 0.06 * 0.06) = 0.205. A wider swing at this depth would leave the strand hanging in front.
    const Shape mustard = Strand({{0.05f, -0.09f, 0.205f},
                                  {-0.06f, -0.16f, 0.205f},
                                  {0.06f, -0.24f, 0.205f},
                                  {-0.06f, -0.32f, 0.205f},
                                  {0.06f, -0.4f, 0.205f},
                                  {-0.03f, -0.48f, 0.21f}},
                                 0.024f, 0.02f, Yellow, 5);
    const Shape topping = Strand({{0.05f, 0.33f, 0.1f},
                                  {-0.06f, 0.345f, 0.01f},
                                  {0.06f, 0.31f, -0.07f},
                                  {-0.06f, 0.24f, -0.13f},
                                  {0.04f, 0.15f, -0.15f}},
                                 0.022f, 0.022f, Yellow, 4);
    // Only one side is shaped here; Mirrored adds the other, so both halves stay alike.
    const Shape half = Capsule({0, -0.47f, 0}, {0, 0.02f, 0}, 0.14f, 10)
                           .Scaled(0.85f, 1, 1.35f)
                           .Turned(0, 20, 0)
                           .At(0.16f, 0, -0.05f)
                           .Painted(bun);
    return {OnSpine({sausage, mustard.Glossy(), topping.Glossy(), half.Mirrored()}), Limbs({bun, White, Tan, Yellow}),
            WindUpKey(0.19f)};
}

} // namespace

Designs Food() {
    using enum AvatarRsc;
    return {{A006_Carrot, Carrot}, {A007_Raddish, Raddish}, {A011_Banana, Banana}, {A063_Burger, Burger},
            {A064_Fries, Fries},   {A065_Chili, Chili},     {A066_Pizza, Pizza},   {A067_HotDog, HotDog}};
}

} // namespace Toys
