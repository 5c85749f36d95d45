/*
 * Drops spiked grates onto the track. PlaceCrusher puts the moving obstacle at its raised height
 * and builds the still posts and knobs beside it, while BuildCrusher gives the obstacle its box
 * and its slide. The mesh has its origin at the spikes' tips, so the placing height, the slide and
 * the box all follow from the same few constants.
 */
#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr Vector3 BlockSize{1.3f, 0.44f, 2.2f};
constexpr float SpikeLength = 0.22f;
constexpr float Lift = 1.55f; ///< Of the spikes' tips at rest: just over the avatar, so as to hide little of it.
constexpr float FrameWidth = 0.3f;
constexpr float PostZ = 1.65f;

/// A grate rather than a slab, so that the avatar shows through it.
Shape CrusherModel(const Theme& theme) {
    // The middle lines of the frame's bars, half a bar's width in from the edge: 0.5 along x and
    // 0.95 along z.
    constexpr Vector3 Rim = (BlockSize - FrameWidth) / 2.f;
    const Shape frame{
        RoundedBox({FrameWidth, BlockSize.y, BlockSize.z}, 0.13f).At(Rim.x, 0, 0).Mirrored(),
        RoundedBox({BlockSize.x, BlockSize.y, FrameWidth}, 0.13f).At(0, 0, Rim.z).Mirrored(Axis::Forward)};
    const Shape bar = Capsule({-Rim.x, 0, 0}, {Rim.x, 0, 0}, 0.045f, 6).Painted(Darker(theme.Hazard, 0.3f));
    // The top 0.1 of the spike is sunk in the frame, so SpikeLength shows below it and the tip
    // comes to 0 after the last lift.
    const Shape spike =
        SpikeModel(0.14f, SpikeLength + 0.1f).Pointing(-Axis::Up).At(Rim.x, 0.1f - BlockSize.y / 2, -0.84f);
    // The sleeves share PostZ with the pillars, and so stay round them as the block moves straight
    // up and down.
    const Shape sleeve{Cylinder(0.27f, 0.5f, 0.08f, 10).At(0, 0, PostZ), Capsule({0, 0, 1}, {0, 0, PostZ}, 0.15f, 8)};
    return Shape{
        Hazardous(frame, theme, {1, 0.6f, 1}, 0.2f),
        bar.At(0, -0.1f, -0.48f).Repeated(4, {0, 0, 0.32f}),
        spike.Repeated(5, {0, 0, 0.42f}).Mirrored(),
        sleeve.Painted(Darker(theme.Trim, 0.2f)).Glossy().Mirrored(Axis::Forward),
    }
        .At(0, SpikeLength + BlockSize.y / 2, 0);
}

void BuildCrusher(SceneObject& root) {
    Harmful(root, 320);
    // Reaches from the tips at 0 to the top of the frame at 0.66, and stops 0.05 short of the mesh
    // at either end of x.
    AddBox(root, {0, (SpikeLength + BlockSize.y) / 2, 0}, BlockSize + Vector3{-0.1f, SpikeLength, 0});
    // A slide of exactly Lift takes the tips from their placing height down to the track's surface
    // at 0.
    Sliding(root, {0, -Lift, 0}, {Curves::Slam(), 2.0f, 3.4f, {{0.42f, Sound::WindUp}, {0.5f, Sound::Slam}}});
}

void PlaceCrusher(Course& course, float x) {
    course.Place(ObstacleRsc::Crusher, {x, Lift, 0});
    for (const float z : {-PostZ, PostZ})
        course.Pillar({x, Lift + 0.9f, z}, 0.16f);
    course.Decorate(
        [x](const Theme& theme) { return KnobModel(theme, 0.26f).At(x, Lift + 1, PostZ).Mirrored(Axis::Forward); });
}

void BuildCrushers(Course& course) {
    course.Track(0, 27);
    course.RevivePoint(2);
    PlaceCrusher(course, 6);
    course.From(Diff::Med, [](Course& harder) { PlaceCrusher(harder, 10); });
    PlaceCrusher(course, 14);
    PlaceCrusher(course, 18);
    course.EndInCelebration(27);
}

} // namespace

void RegisterCrushers() {
    RegisterObstacle(ObstacleRsc::Crusher, BuildCrusher, [] { return Looks(CrusherModel); });
    Course::Register(ChunkRsc::Crushers, BuildCrushers);
}
