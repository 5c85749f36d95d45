/*
 * Lays out a 32-unit chunk in which three-armed sweepers turn steadily on posts beside the track.
 * One builder serves both directions and is registered twice, with turn 1 and -1; the side a post
 * stands on decides which of the two is placed. The drawn arms and the collision rods share the
 * same constants, so a change to an arm's length, radius or count reaches both.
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

constexpr int Arms = 3;
constexpr float HubZ = 1.7f;
constexpr float ArmHeight = 0.55f;
// From a hub 1.7 off the centre line, an arm reaches 1.05 past that line, before its radius is
// added.
constexpr float ArmLength = 2.75f;
constexpr float ArmRadius = 0.22f;

Shape ArmModel(const Theme& theme) {
    return {
        Hazardous(Capsule({0.7f, 0, 0}, {ArmLength, 0, 0}, ArmRadius), theme, {1, 0.5f, 0.5f}, 0.3f),
        Capsule({}, {0.7f, 0, 0}, 0.11f, 8).Painted(Darker(theme.Trim, 0.2f)),
    };
}

Shape DrumModel(const Theme& theme) {
    const Outline drum{{0.3f, -0.3f}, {0.46f, -0.2f}, {0.46f, 0.2f}, {0.36f, 0.38f}, {0.15f, 0.5f}, {0, 0.52f}};
    return {
        Lathe(drum).Painted(theme.Trim).Segmented(Lighter(theme.Trim, 0.85f), 6).Glossy(),
        KnobModel(theme, 0.16f).At(0, 0.6f, 0),
    };
}

Looks SweeperLooks() {
    return Looks(DrumModel).AddAround(ArmModel, Arms);
}

/// `turn` is 1 for clockwise from above, and -1 for the other way.
void BuildSweeper(SceneObject& root, float turn) {
    Harmful(root, 380);
    std::vector<Sounds::Cue> cues;
    for (int arm = 0; arm < Arms; ++arm) {
        // With three arms this is 0, 1/3 and 2/3, giving rods at 0, 120 and 240 degrees and cues
        // at 0.25, 0.58 and 0.92, all within one cycle.
        const float part = float(arm) / Arms;
        AddRod(root, {}, Euler(0, 360 * part, 0) * Vector3{ArmLength, 0, 0}, ArmRadius);
        cues.push_back({part + 0.25f, Sound::Swing, 0.6f});
    }
    Turning(root, {0, 360 * turn, 0}, {Curves::Linear(), 5.4f, 8, cues});
}

/// Every arm crosses the track the way the runner goes, so there is always one to follow.
void PlaceSweeper(Course& course, float x, float side) {
    // The turn has to flip with the side, or the arm over the track would sweep against the
    // runner.
    course.Place(side > 0 ? ObstacleRsc::SweeperBwd : ObstacleRsc::SweeperFwd, {x, ArmHeight, side * HubZ});
    course.Pillar({x, ArmHeight, side * HubZ}, 0.34f);
}

void BuildSweeperAlley(Course& course) {
    course.Track(0, 32);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 25);
    PlaceSweeper(course, 7, 1);
    // Halves the 14.4 units between the other two, from the opposite side.
    course.From(Diff::Med, [](Course& harder) { PlaceSweeper(harder, 14.2f, -1); });
    PlaceSweeper(course, 21.4f, 1);
    course.Coins(13.6f, 14.8f, 2);
    course.EndInCelebration(32);
}

} // namespace

void RegisterSweeperAlley() {
    RegisterObstacle(
        ObstacleRsc::SweeperFwd, [](SceneObject& root) { BuildSweeper(root, 1); }, SweeperLooks);
    RegisterObstacle(
        ObstacleRsc::SweeperBwd, [](SceneObject& root) { BuildSweeper(root, -1); }, SweeperLooks);
    Course::Register(ChunkRsc::SweeperAlley, BuildSweeperAlley);
}
