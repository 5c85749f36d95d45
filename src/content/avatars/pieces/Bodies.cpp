/*
 * Makes the coloured pieces of the avatars and hangs them on the bones of the rig. Plain solids
 * come from the kit and get their paint and gloss here; the hanging functions then move a piece to
 * its place before they assign bones, because blend ranges are given in the avatar's space. Head
 * pieces pass through AsHead, which gives the eyes their own bones back, and limbs through
 * Bending. Trunk, Shorts and Belt are shaped to fit each other, so pieces worn together need the
 * same girth.
 */
#include "content/avatars/pieces/Bodies.h"

namespace Toys {

namespace {

// Depth of a trunk as a share of its width. Shorts and Belt use it too, so that they follow the
// same flattened section.
constexpr float TrunkDepth = 0.88f;

Vector3 Joint(Rig::Bone bone) {
    return Rig::Bones[bone].Position;
}

/// `shape` as `skinned` places it, with its eyes and rotors left on their own bones. It glows a little, because a face
/// that looks down, away from the key light, would be dull.
Shape AsHead(const Shape& shape, const Shape& skinned) {
    MeshData mesh = skinned.Data();
    // Vertices are matched by index, so moving and skinning must keep their number and order.
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        Vertex& vertex = mesh.Vertices[i];
        vertex.Glow = std::max(vertex.Glow, ToByte(0.25f));
        // Only the bones are taken back. The position stays the one in `skinned`, already moved to
        // the head.
        if (const Vertex& own = shape.Data().Vertices[i]; own.Bones[0] >= Rig::Rotor)
            vertex.Bones = own.Bones;
    }
    return Shape(std::move(mesh));
}

/// Hangs a right limb on its two bones.
Shape Bending(const Shape& limb, Rig::Bone upper, Rig::Bone lower) {
    // The blend reaches 0.04 to either side of the lower joint, along the upper bone, so the bend
    // is spread over 0.08.
    const Vector3 reach = 0.04f * Normalised(Joint(lower) - Joint(upper));
    return limb.OnBone(upper).Blending(lower, Joint(lower) - reach, Joint(lower) + reach);
}

} // namespace

Shape Ball(Vector3 radii, Color color, int sides) {
    return Sphere(1, sides).Scaled(radii).Painted(color).Glossy(0.3f);
}

Shape Ball(float radius, Color color, int sides) {
    return Ball(Vector3{radius}, color, sides);
}

Shape Block(Vector3 size, float radius, Color color, int pieces) {
    return RoundedBox(size, radius, pieces).Painted(color).Glossy(0.5f);
}

Shape Ring(float radius, float thickness, Color color, int sides) {
    return Torus(radius, thickness, sides, thickness < 0.03f ? 4 : 6).Painted(color).Glossy(0.3f);
}

Shape Plate(const Outline& outline, float depth, Color color) {
    // The bevel is at most 0.35 of the depth, so the bevels of the two faces can't meet: a depth
    // of 0.02 gives 0.007, while 0.09 is held to 0.012.
    return Extrude(outline, depth, std::min(depth * 0.35f, 0.012f)).Painted(color).Glossy(0.3f);
}

Shape Strand(const std::vector<Vector3>& path, float startRadius, float endRadius, Color color, int sides) {
    return Tube(path, startRadius, endRadius, sides, sides > 6 ? 3 : 2).Painted(color).Glossy(0.3f);
}

Shape Spike(Vector3 from, Vector3 to, float radius, Color color, int sides) {
    const float length = glm::distance(from, to);
    // Fuller than a straight cone: at 0.42 of the length it still has 0.78 of the radius. The
    // profile starts at the full radius, not on the axis, so the wide end is open and is best sunk
    // into another piece. The two points must differ to give a direction.
    const Outline profile{{radius, 0}, {radius * 0.78f, length * 0.42f}, {radius * 0.22f, length * 0.92f}, {0, length}};
    return Lathe(profile, sides).Pointing(to - from).At(from).Painted(color).Glossy(0.3f);
}

Shape OnHead(const Shape& shape) {
    return AsHead(shape, shape.At(Rig::HeadCentre).OnBone(Rig::Head));
}

Shape OnTorso(const Shape& shape) {
    // Below y 0.4 the piece follows the hips, above 0.56 the chest, and between them it blends.
    return shape.OnBone(Rig::Hips).Blending(Rig::Chest, {0, 0.4f, 0}, {0, 0.56f, 0});
}

Shape OnSpine(const Shape& shape) {
    const Shape placed = shape.At(Rig::HeadCentre);
    return AsHead(shape, placed.OnBone(Rig::Chest).Blending(Rig::Head, {0, 0.5f, 0}, {0, 0.82f, 0}));
}

Shape OnTail(const Shape& shape) {
    return shape.At(Joint(Rig::Tail)).OnBone(Rig::Tail);
}

Shape InHand(const Shape& shape) {
    return shape.At(Rig::RightHand).OnBone(Rig::ForearmR);
}

Shape AsWings(const Shape& wing) {
    // Placed before it is reflected, so the left wing's root lands at the mirror image of the
    // right one's.
    const Shape right = wing.At(Joint(Rig::WingR));
    return {right.OnBone(Rig::WingR), right.Scaled(-1, 1, 1).OnBone(Rig::WingL)};
}

Shape Arms(Color sleeves, Color mittens) {
    const Vector3 shoulder = Joint(Rig::ArmR) + Vector3{-0.025f, 0.005f, 0};
    const Shape arm = Strand({shoulder, Joint(Rig::ForearmR), Rig::RightHand}, 0.054f, 0.045f, sleeves);
    const Shape mitten =
        Shape{Ball({0.066f, 0.076f, 0.072f}, mittens), Ball(0.032f, mittens, 6).At(-0.03f, 0.012f, 0.06f)}.At(
            Rig::RightHand);
    const Shape bent = Bending(arm, Rig::ArmR, Rig::ForearmR);
    // The left arm is the finished right arm reflected in x. Its vertices still carry right-hand
    // bones, and each index other than ArmR becomes ForearmL, so a piece on a third bone can't be
    // added here without extending the mapping.
    MeshData left = Shape{bent, mitten.OnBone(Rig::ForearmR)}.Scaled(-1, 1, 1).Data();
    for (Vertex& vertex : left.Vertices)
        for (std::uint8_t& bone : vertex.Bones)
            bone = bone == Rig::ArmR ? Rig::ArmL : Rig::ForearmL;
    return {bent, mitten.OnBone(Rig::ForearmR), Shape(std::move(left))};
}

Shape Legs(Color trousers, Color shoes, Color soles) {
    // The profile is open at the bottom, y 0.07, which the shoe hides: its top reaches (0.03 +
    // 0.11) * 1.08, about 0.15.
    const Shape leg =
        Lathe({{0.048f, 0.07f}, {0.053f, 0.17f}, {0.056f, 0.215f}, {0.06f, 0.26f}, {0.066f, 0.36f}, {0, 0.41f}}, 8)
            .Painted(trousers);
    // Modelled with a radius of 1 and then stretched to 0.094 by 0.15. The turn of 7 degrees
    // points the toes outward, which is why the left shoe is a reflection while the left leg is
    // merely moved.
    const Shape shoe = Shape{Dome(1, 90, 12).Scaled(1, 0.11f, 1).At(0, 0.03f, 0).Painted(shoes).Glossy(0.6f),
                             Lathe({{0, 0}, {1, 0}, {1.07f, 0.018f}, {0.98f, 0.036f}}, 12).Painted(soles)}
                           .Scaled(0.094f, 1.08f, 0.15f)
                           .At(0.012f, 0, 0.046f)
                           .Turned(0, 7, 0);
    const float x = Joint(Rig::ThighR).x;
    return {Bending(leg.At(x, 0, 0), Rig::ThighR, Rig::ShinR), Bending(leg.At(-x, 0, 0), Rig::ThighL, Rig::ShinL),
            shoe.At(x, 0, 0).OnBone(Rig::FootR), shoe.At(x, 0, 0).Scaled(-1, 1, 1).OnBone(Rig::FootL)};
}

Shape Limbs(const Clothes& clothes) {
    return {Arms(clothes.Sleeves, clothes.Mittens), Legs(clothes.Trousers, clothes.Shoes, clothes.Soles)};
}

Shape FurryLimbs(Color fur, Color paws) {
    return Limbs({fur, paws, fur, paws, Darker(paws, 0.2f)});
}

Shape WindUpKey(float depth, Color color) {
    // The lathe runs along y, and the turn of -90 degrees lays it along -z, out of the back. It
    // starts 0.02 inside `depth`, so the joint with the body doesn't show.
    const Shape shaft =
        Lathe({{0.05f, -0.02f}, {0.045f, 0.015f}, {0.024f, 0.025f}, {0.024f, 0.1f}}, 6).Turned(-90, 0, 0);
    const Shape lobe = Torus(0.055f, 0.031f, 10, 4).Scaled(1.08f, 0.7f, 0.85f).Turned(0, 12, 0).At(0.085f, 0, -0.125f);
    const Shape key{shaft, lobe.Mirrored(), Sphere(1, 6).Scaled(0.045f, 0.03f, 0.04f).At(0, 0, -0.115f)};
    return key.At(0, 0.56f, -depth).Painted(color).Glossy(0.9f).OnBone(Rig::Key);
}

Shape Trunk(Color color, float girth) {
    const Outline profile{{0, 0.285f},    {0.1f, 0.297f},  {0.162f, 0.345f}, {0.186f, 0.43f},
                          {0.18f, 0.53f}, {0.155f, 0.63f}, {0.11f, 0.705f},  {0, 0.75f}};
    return Lathe(profile, 14).Scaled(girth, 1, girth * TrunkDepth).Painted(color).Glossy(0.25f);
}

Shape Shorts(Color color, float girth) {
    // Slightly wider than the trunk, 0.194 against 0.186 at y 0.43. The last point drops to 0.18,
    // inside the trunk, and so hides the open edge.
    const Outline profile{{0, 0.278f}, {0.105f, 0.29f}, {0.169f, 0.341f}, {0.194f, 0.43f}, {0.18f, 0.445f}};
    return Lathe(profile, 14).Scaled(girth, 1, girth * TrunkDepth).Painted(color);
}

Shape Skirt(Color color, Color hem, float radius, float hemHeight) {
    // Starts on the axis to close the underside, then climbs from the hem to the waist. The middle
    // point makes the flare bulge: with the default sizes it has a radius of 0.2285, where a
    // straight line would have 0.215.
    const Outline profile{{0, hemHeight + 0.03f},
                          {radius, hemHeight},
                          {Lerp(0.17f, radius, 0.65f), (hemHeight + 0.5f) / 2},
                          {0.17f, 0.5f}};
    return Shape{Lathe(profile, 14).Painted(color), Ring(radius, 0.024f, hem).At(0, hemHeight, 0)}.Scaled(1, 1, 0.92f);
}

Shape Belt(Color color, Color buckle, float girth) {
    // Both edges lie just inside the trunk and the middle just outside, so the band needs no
    // closed back.
    const Shape band = Lathe({{0.18f, 0.415f}, {0.198f, 0.425f}, {0.196f, 0.475f}, {0.175f, 0.485f}}, 14);
    return {band.Scaled(girth, 1, girth * TrunkDepth).Painted(color),
            Block({0.09f, 0.075f, 0.03f}, 0.012f, buckle, 1).At(0, 0.45f, 0.195f * girth * TrunkDepth)};
}

Shape Collar(Color color, float thickness) {
    return Ring(0.125f, thickness, color, 12).At(0, 0.69f, 0);
}

Shape Scarf(Color color, Color stripes) {
    const Shape end = Block({0.075f, 0.19f, 0.035f}, 0.015f, color, 1).Striped(stripes, Axis::Up, 0.04f);
    return {Collar(color, 0.048f).Segmented(stripes, 12), end.Turned(-18, 15, 10).At(0.075f, 0.58f, 0.16f)};
}

Shape Cape(Color outside, Color lining) {
    // Wraps a flat sheet round the back: x from -1 to 1 becomes 160 degrees, and y from 0 to 1
    // runs from neck to hem while the radius grows from 0.15 to 0.32. The sheet has z 0; z adds to
    // the radius so that its forward side becomes the outside. The cosine alternates between 1 and
    // -1 from column to column, which puts the hem at y 0.235 and 0.285 in turn.
    const auto drape = [](Vector3 p) {
        const Vector2 round = Polar(0.15f + 0.17f * p.y + p.z, 80 * p.x);
        return Vector3{round.y, 0.7f - 0.44f * p.y - 0.025f * p.y * std::cos(p.x * 4 * Pi), -round.x * 0.9f};
    };
    constexpr std::uint32_t Columns = 9;
    MeshData cloth;
    for (std::uint32_t i = 0; i < 3 * Columns; ++i) {
        const std::uint32_t row = i / Columns;
        cloth.Vertices.push_back({{float(i % Columns) / 4 - 1, float(row) / 2, 0}, Axis::Forward});
        // Skips the first row and the first column, so that each remaining vertex closes one quad
        // with its neighbours above and to the left: 16 quads from 27 vertices.
        if (i > Columns && i % Columns > 0)
            cloth.Indices.insert(cloth.Indices.end(), {i - Columns - 1, i - Columns, i, i - Columns - 1, i, i - 1});
    }
    const Shape sheet(std::move(cloth));
    // The lining is the same sheet flipped in z before the warp, so it has the same positions but
    // faces inward.
    return {sheet.Warped(drape).Painted(outside), sheet.Scaled(1, 1, -1).Warped(drape).Painted(lining)};
}

Shape Bow(float size, Color color) {
    // Lathed upward and then laid along +x, with its narrow end at the knot. It spans 1.05 before
    // scaling, so a bow of size 0.12 reaches 0.126 to each side.
    const Shape loop = Lathe({{0, 0}, {0.55f, 0.8f}, {0.42f, 1}, {0, 1.05f}}, 6).Scaled(1, 1, 0.55f).Turned(0, 0, -90);
    return Shape{loop.Mirrored(), Sphere(0.3f, 6)}.Scaled(size).Painted(color).Glossy(0.4f);
}

} // namespace Toys
