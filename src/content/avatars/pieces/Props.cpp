/*
 * Builds trunks, tails, plants and held things from the kit's solids. Tummy, Staff and the tails
 * other than BushyTail end with OnTorso, InHand or OnTail, which put them on the rig. Buttoned and
 * BushyTail stop short of that, so that more can be painted, and the plants, stars and fuses are
 * left for the caller to place.
 */
#include "content/avatars/pieces/Props.h"

namespace Toys {

Shape Tummy(Color fur, Color patch, float girth) {
    // The patch follows the girth in width but not in height: at 1.2 its radii are 0.138 and
    // 0.135.
    return OnTorso(Face(Trunk(fur, girth)).Paint(Ellipse({0, 0.49f}, {0.115f * girth, 0.135f}), patch));
}

Face Buttoned(Color cloth, Color buttons, float girth) {
    return Face(Trunk(cloth, girth)).Paint(Disc(0, 0.6f, 0.019f), buttons).Paint(Disc(0, 0.53f, 0.019f), buttons);
}

Shape BobTail(Color color, float radius) {
    // Set back by its radius, the ball touches the tail's root with its front.
    return OnTail(Ball(radius, color, 8).At(0, 0, -radius));
}

Shape LongTail(Color color, Color rings, float radius) {
    const std::vector<Vector3> path{
        {}, {0.1f, -0.04f, -0.16f}, {0.27f, 0.04f, -0.24f}, {0.35f, 0.22f, -0.22f}, {0.42f, 0.3f, -0.2f}};
    return OnTail(Strand(path, radius, radius * 0.85f, color).Segmented(rings, 8));
}

Shape TuftedTail(Color color, Color tuft) {
    const Vector3 end{0.24f, 0.02f, -0.27f};
    return OnTail(
        {Strand({{}, {0.08f, -0.06f, -0.16f}, end}, 0.024f, 0.018f, color, 5),
         Ball({0.05f, 0.08f, 0.05f}, tuft, 8).Pointing({1, 1, -0.4f}).At(end + Vector3{0.03f, 0.03f, -0.01f})});
}

Shape BushyTail(Color color, Color tip) {
    const Shape brush =
        Lathe({{0.03f, 0}, {0.09f, 0.1f}, {0.125f, 0.22f}, {0.12f, 0.32f}, {0.075f, 0.42f}, {0, 0.52f}}, 10);
    // The stripe comes before the turn, while the brush still stands along the axis that the
    // stripe is measured on.
    return brush.Painted(color).Striped(tip, Axis::Up, 0.33f).Pointing({0.65f, 0.42f, -0.75f});
}

Shape ReptileTail(Color color, Color spines) {
    Shape tail = Strand({{0, 0.03f, 0.02f}, {0.03f, -0.06f, -0.17f}, {0.13f, -0.11f, -0.33f}, {0.27f, -0.06f, -0.43f}},
                        0.115f, 0.02f, color, 7);
    // These roots are fixed numbers near the path above, and have to move with it.
    for (const Vector3 root :
         {Vector3{0.03f, 0.01f, -0.2f}, Vector3{0.11f, -0.06f, -0.31f}, Vector3{0.19f, -0.07f, -0.385f}})
        tail += Spike(root, root + Vector3{0, 0.09f, -0.02f}, 0.04f, spines, 4);
    return OnTail(tail);
}

Shape Leaf(float length, float width, Color color) {
    const Outline profile{{0.008f, 0},
                          {width * 0.3f, length * 0.25f},
                          {width * 0.5f, length * 0.55f},
                          {width * 0.36f, length * 0.82f},
                          {0, length}};
    // Flattens the leaf and bends it forward with the square of the height: the tip by a quarter
    // of the length, the middle by a sixteenth.
    const auto curl = [&](Vector3 p) { return Vector3{p.x, p.y, p.z * 0.35f + 0.25f * p.y * p.y / length}; };
    return Lathe(profile, 6).Warped(curl).Painted(color).Glossy(0.4f);
}

Shape Star(float radius, Color color) {
    return Plate(StarOutline(5, radius, radius * 0.52f), radius * 0.35f, color).Glowing(0.35f);
}

Shape Flower(float radius, Color petals) {
    return Shape{Ball({0.4f, 0.5f, 0.2f}, petals, 6).At(0, 0.55f, 0).Around(5, Axis::Forward),
                 Ball(0.32f, Gold, 6).At(0, 0, 0.08f)}
        .Scaled(radius);
}

Shape Snowflake(float radius, Color color) {
    const Shape ray{Spike({}, {0, 1, 0}, 0.16f, color, 4),
                    Spike({0, 0.42f, 0}, {0.3f, 0.75f, 0}, 0.09f, color, 3).Mirrored()};
    return ray.Around(6, Axis::Forward).Scaled(radius).Glowing(0.4f);
}

Shape Fuse() {
    const Vector3 tip{0.1f, 0.17f, -0.02f};
    const Shape spark = Spike({}, {0, 0.085f, 0}, 0.028f, Orange, 4).Around(7, Axis::Forward).Turned(35, 0, 0);
    return {Strand({{}, {0.015f, 0.1f, 0}, tip}, 0.018f, 0.016f, Cream, 5).Segmented(Tan, 6),
            Shape{spark, Ball(0.036f, Yellow, 6)}.Glowing().At(tip)};
}

Shape Staff(float length, Color color, const Shape& top) {
    // The origin is the grip, a quarter of the way up: a length of 0.8 runs from -0.2 to 0.6.
    const Shape pole = Strand({{0, -length * 0.25f, 0}, {0, length * 0.75f, 0}}, 0.017f, 0.017f, color, 5);
    return InHand(Shape{pole, top.At(0, length * 0.75f, 0)}.Turned(22, 0, -12).At(0, 0, 0.035f));
}

} // namespace Toys
