/*
 * Builds a 30-unit chunk of single-armed flippers that rest along the edge and whip across the
 * track once a cycle. PlaceFlipper turns a side and a Flick into one of two registered directions
 * plus a starting yaw, then adds the post and a painted warning of the reach. The arm's length is
 * shared by blade, rod and paint, so all three change together.
 */
#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr float PostZ = 1.45f;
constexpr float ArmHeight = 0.42f;
constexpr float ArmLength = 1.7f;

Shape FlipperModel(const Theme& theme) {
    // This arc ends at 275 degrees, the same bearing as the -85 where the next one begins, so the
    // two round ends join into one tapering outline.
    Outline blade = ArcOutline(0.42f, 85, 275, 8);
    std::ranges::copy(ArcOutline(0.22f, -85, 85, 5, {ArmLength, 0}), std::back_inserter(blade));
    return Shape{
        Hazardous(Extrude(blade, 0.42f, 0.1f).Turned(90, 0, 0), theme, {1, 0, 0.7f}, 0.2f),
        Cylinder(0.25f, 0.14f, 0.05f).Painted(theme.Frame).Glossy().At(0, 0.25f, 0),
        Dome(0.13f, 90, 8).Painted(theme.Trim).Glossy().At(0, 0.31f, 0),
    };
}

/// `turn` is 1 for clockwise from above, and -1 for the other way.
void BuildFlipper(SceneObject& root, float turn) {
    Harmful(root, 440);
    AddRod(root, {}, {ArmLength, 0, 0}, 0.21f);
    // It lies along the edge, draws back, whips over the track and coasts home round the outside.
    const Curve flick{{0.25f, 0}, {0.45f, -0.07f}, {0.72f, 0.55f, 2.4f, 2.4f}, {1, 1}};
    // Curve values are parts of a turn: -0.07 is about 25 degrees back, and 0.55 is 198 degrees,
    // just past the half turn that takes the arm across. Ending on 1 brings it to the pose it
    // began in, so the loop does not jump.
    Turning(root, {0, 360 * turn, 0},
            {Curves::Make(flick), 1.9f, 2.9f, {{0.45f, Sound::WindUp, 0.5f}, {0.6f, Sound::Swish}}});
}

/// Shows how far the arm reaches over the track.
Shape SweepMark(const Theme& theme) {
    constexpr float Reach = ArmLength + 0.2f;
    constexpr float HalfAngle = 78;
    const Color paint = Lerp(theme.Track, theme.Trim, 0.45f);
    Shape mark;
    for (const float radius : {Reach, Reach - 0.4f, Reach - 0.8f}) {
        // Radii 1.9, 1.5 and 1.1 get 78, 68 and 58 degrees to either side. The inner edge is then
        // traced backwards, so that each band closes.
        const float spread = HalfAngle - 25 * (Reach - radius);
        Outline band = ArcOutline(radius, 270 - spread, 270 + spread, 12);
        std::ranges::copy(ArcOutline(radius - 0.12f, 270 + spread, 270 - spread, 12), std::back_inserter(band));
        mark += Decal(band).Painted(Lerp(paint, theme.Track, (Reach - radius) * 0.6f));
    }
    return mark;
}

enum class Flick { HeadOn, FromBehind };

void PlaceFlipper(Course& course, float x, float side, Flick flick) {
    const bool headOn = flick == Flick::HeadOn;
    // Head on from side 1 is clockwise; changing either the side or the flick reverses the turn,
    // and changing both restores it.
    const bool clockwise = (side > 0) == headOn;
    course.Place(clockwise ? ObstacleRsc::SweeperRushFwd : ObstacleRsc::SweeperRushBwd, {x, ArmHeight, side * PostZ},
                 headOn ? 0.f : 180.f);
    course.Pillar({x, ArmHeight, side * PostZ}, 0.22f);
    // Scaling comes after placing, so side -1 mirrors the post's offset along with the arcs. PostZ
    // must therefore not be multiplied by side here.
    course.Mark([=](const Theme& theme) { return SweepMark(theme).At(x, 0, PostZ).Scaled(1, 1, side); });
}

void BuildSweeperRush(Course& course) {
    course.Track(0, 30);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 23);
    PlaceFlipper(course, 6, 1, Flick::HeadOn);
    course.From(Diff::Med, [](Course& harder) { PlaceFlipper(harder, 10.8f, -1, Flick::FromBehind); });
    PlaceFlipper(course, 15.6f, 1, Flick::FromBehind);
    PlaceFlipper(course, 20.4f, -1, Flick::HeadOn);
    course.EndInCelebration(30);
}

} // namespace

void RegisterSweeperRush() {
    const auto looks = [] { return Looks(FlipperModel); };
    RegisterObstacle(
        ObstacleRsc::SweeperRushFwd, [](SceneObject& root) { BuildFlipper(root, 1); }, looks);
    RegisterObstacle(
        ObstacleRsc::SweeperRushBwd, [](SceneObject& root) { BuildFlipper(root, -1); }, looks);
    Course::Register(ChunkRsc::SweeperRush, BuildSweeperRush);
}
