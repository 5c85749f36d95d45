/*
 * Builds the shapes of the track, its plazas and pillars, and small parts that obstacles share.
 * Lengths are cut into whole pieces that are stretched to fit, so a track of whatever length ends
 * flush. Heights are measured from the running surface at 0, and surfaces that would coincide are
 * set slightly apart or overlapped, which avoids flicker and gaps.
 */
#include "content/course/kit/TrackModels.h"

#include "content/course/kit/Trimmings.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr float BolsterRadius = 0.17f;
constexpr float FoamReach = 0.6f;

// The nearest whole number of pieces, but at least one, so that callers can divide by it. A length
// of 2.4 with an ideal of 1 gives 2 pieces of 1.2, and a length of 0.3 gives one.
int PiecesIn(float length, float idealLength) {
    return std::max(1, int(std::lround(length / idealLength)));
}

Shape Cushions(const Theme& theme, float length, float width) {
    const int count = PiecesIn(length, 1);
    const float pitch = length / float(count);
    const Shape cushion = RoundedBox({pitch, 0.3f, width}, 0.07f, 1).Without(-Axis::Up);
    const Color joint = Lerp(theme.Track, theme.Trim, 0.55f);
    Shape cushions;
    for (int i = 0; i < count; ++i)
        cushions += cushion.Painted(i % 2 ? theme.Tile : theme.Track)
                        .Faded(joint, {0, 0.15f, 0}, {0, 0.08f, 0})
                        .At((float(i) + 0.5f) * pitch, -0.15f, 0);

    const Shape emblem = CushionEmblem(theme);
    // Even cushions carry an emblem, on alternate sides: i = 0 at -z, 2 at +z, 4 at -z. Those are
    // the cushions painted `theme.Track`, the colour that `CushionEmblem` tints from. Narrow
    // tracks go without.
    for (int i = 0; i < count && width > 2; i += 2)
        cushions += emblem.At((float(i) + 0.5f) * pitch, 0.002f, (width / 2 - 0.42f) * (i % 4 ? 1 : -1));
    return cushions;
}

Shape Bolster(const Theme& theme, float length) {
    const int count = PiecesIn(length, 2);
    const float pitch = length / float(count);
    // Each round end reaches 0.3 radii past its piece, so neighbouring rolls overlap and leave no
    // gap.
    const Shape roll = Capsule({BolsterRadius * 0.7f, 0, 0}, {pitch - BolsterRadius * 0.7f, 0, 0}, BolsterRadius, 8);
    return Shape{roll.Painted(theme.Trim), BolsterTrimming(theme, BolsterRadius).At(pitch / 2, 0, 0)}
        .Glossy(0.5f)
        .Repeated(count, {pitch, 0, 0});
}

} // namespace

Shape TrackModel(const Theme& theme, float length, float width) {
    return {
        Cushions(theme, length, width - BolsterRadius),
        Bolster(theme, length).At(0, -0.09f, width / 2 - 0.03f).Mirrored(Axis::Forward),
        RoundedBox({length, TrackDepth - 0.16f, width + 0.08f}, 0.12f, 1)
            .Without(Axis::Up)
            .Painted(Darker(theme.Trim, 0.25f))
            .At(length / 2, -0.08f - TrackDepth / 2, 0),
    };
}

Shape PlazaModel(const Theme& theme, float radius) {
    constexpr int Sides = 32;
    // Higher than the track's surface at 0 and its emblems at 0.002, so that neither shows through
    // where the two overlap.
    constexpr float Top = 0.012f;
    const Outline skirt{{radius - 0.2f, -TrackDepth}, {radius, -TrackDepth + 0.15f}, {radius, -0.1f}};
    return {
        Lathe({{radius, Top}, {0, Top}}, Sides)
            .Painted(theme.Track)
            .Segmented(Lerp(theme.Track, theme.Frame, 0.3f), 16),
        Torus(radius, BolsterRadius, Sides, 6).Painted(theme.Trim).Glossy(0.5f).At(0, Top - BolsterRadius * 0.8f, 0),
        Lathe(skirt, Sides).Painted(Darker(theme.Trim, 0.25f)),
    };
}

Shape PillarModel(const Theme& theme, float top, float radius) {
    // The post starts 0.1 below the water, so that no gap shows at the waterline.
    return {
        Lathe({{radius, WaterLevel - 0.1f}, {radius, top}}, 10)
            .Painted(theme.Frame)
            .Faded(Darker(theme.Frame, 0.3f), {0, top, 0}, {0, WaterLevel, 0})
            .Glossy(0.5f),
        Torus(radius + 0.04f, 0.12f, 10, 5).Painted(Lighter(theme.Trim, 0.8f)).At(0, WaterLevel + 0.05f, 0),
    };
}

Shape FoamModel(float radius) {
    MeshData ring = Lathe({{radius + FoamReach, 0}, {radius * 0.9f, 0}}, 16).Data();
    // The outer edge gets 1 and the inner 0: for a radius of 1 they lie at 1.6 and 0.9. The
    // distance is taken from the origin, so this must come before the ring is moved.
    for (Vertex& vertex : ring.Vertices)
        vertex.Uv.y = glm::length(vertex.Position) > radius ? 1 : 0;
    // A little above the water, so that the two do not flicker through each other.
    return Shape(std::move(ring)).At(0, 0.02f, 0);
}

Shape Hazardous(const Shape& shape, const Theme& theme, Vector3 across, float width) {
    return shape.Painted(theme.Hazard).Striped(theme.Stripe, across, width).Glossy(0.6f);
}

Shape SpikeModel(float radius, float length) {
    return Cone(radius, length, 6).Painted(Hex(0xE9EDFB)).Glossy();
}

Shape KnobModel(const Theme& theme, float radius) {
    return Sphere(radius, 10).Painted(theme.Frame).Glossy();
}

Shape ChevronModel(float size) {
    // One unit across z and 0.9 along x before rounding, so that `size` is the width.
    const Outline arrow{{0.45f, 0}, {-0.05f, 0.5f}, {-0.45f, 0.5f}, {0.02f, 0}, {-0.45f, -0.5f}, {-0.05f, -0.5f}};
    return Decal(Rounded(arrow, 0.08f, 1)).Scaled(size);
}
