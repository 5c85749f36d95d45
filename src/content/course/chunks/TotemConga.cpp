/*
 * Builds two round floors on which two lines of three totems circle a calm middle. Each totem's
 * body and model sit RingRadius away from its root, so turning the root carries it round the ring.
 * DanceFloor therefore places all six at the floor's centre and tells them apart by yaw alone.
 */
#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/chunks/Totem.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr float RingRadius = 1.9f;
constexpr float FloorRadius = 2.5f;
constexpr int Lines = 2;
constexpr int LineLength = 3;
constexpr float Spacing = 30; ///< Degrees from one totem to the next: too close to slip between.
// A step is 360 / 12 = 30 degrees, the same as Spacing, so each step brings a totem to where the
// one in front of it stood.
constexpr int StepsRound = 12;

/// It goes clockwise round its origin, with its hands on the one in front, and looks to both sides.
Shape DancerModel(const Theme& theme) {
    const Shape arm{Capsule({0.33f, 0.62f, 0.05f}, {0.3f, 0.72f, 0.5f}, 0.06f, 6).Painted(theme.Hazard),
                    Sphere(0.1f, 8).Painted(theme.Stripe).At(0.3f, 0.73f, 0.55f)};
    const Shape hat{Cone(0.24f, 0.42f).Painted(theme.Frame).Striped(theme.Trim, Axis::Up, 0.11f),
                    Sphere(0.08f, 6).Painted(theme.Stripe).At(0, 0.42f, 0)};
    return Shape{TotemModel(theme).Turned(0, 90, 0), arm.Mirrored(), hat.Turned(-12, 0, 0).At(0, 1.22f, 0)}.At(
        -RingRadius, 0, 0);
}

void BuildDancer(SceneObject& root) {
    AddTotem(root, {-RingRadius, 0, 0});
    std::vector<Curve::Key> shuffle;
    std::vector<Sounds::Cue> cues;
    // Runs to 12 inclusive so that the curve closes on a full turn. The cue at 12 is left out, as
    // it would coincide with the next cycle's first.
    for (int step = 0; step <= StepsRound; ++step) {
        const float phase = float(step) / StepsRound;
        // Value equals time at each key, so the 0.2 pair is what sets the shuffle apart from an
        // even turn.
        shuffle.push_back({phase, phase, 0.2f, 0.2f});
        if (step < StepsRound)
            cues.push_back({phase, Sound::Shuffle, step % 3 == 0 ? 1 : 0.55f});
    }
    Turning(root, {0, 360, 0}, {Curves::Make(Curve(shuffle)), 5, 7.6f, cues});
}

/// The path of the dance, and the ring in the middle where it is safe to watch.
Shape FloorMarks(const Theme& theme) {
    const Color paint = Lerp(theme.Track, theme.Trim, 0.4f);
    return Shape{Decal(CircleOutline(0.13f, 10)).At(RingRadius, 0, 0).Around(2 * StepsRound),
                 Lathe({{1.1f, 0}, {0.98f, 0}}, 28)}
        .Painted(paint)
        .At(0, 0.014f, 0);
}

void DanceFloor(Course& course, float x) {
    course.Plaza(x, FloorRadius);
    course.Mark([x](const Theme& theme) { return FloorMarks(theme).At(x, 0, 0); });
    // Yaws come to 0, -30 and -60 for one line and 180, 150 and 120 for the other, which leaves
    // 120 degrees open between the lines. Subtracting puts each totem behind the one before it, as
    // they turn towards greater yaw. Just the first to be added keeps its voice.
    std::vector<Course::Dancer> dancers;
    for (int line = 0; line < Lines; ++line)
        for (int place = 0; place < LineLength; ++place)
            dancers.push_back({.Kind = ObstacleRsc::TotemFwd,
                               .Position = {x, 0, 0},
                               .Yaw = 360.f * float(line) / Lines - Spacing * float(place),
                               .Silent = !dancers.empty()});
    course.PlaceInStep(dancers);
}

void BuildTotemConga(Course& course) {
    // Makes the track run 0.3 into each floor: the first stretch ends at 5.3, while its floor
    // begins at 5.
    constexpr float Reach = FloorRadius - 0.3f;
    course.Track(0, 7.5f - Reach);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 19);
    DanceFloor(course, 7.5f);
    course.Track(7.5f + Reach, 15.5f - Reach);
    DanceFloor(course, 15.5f);
    course.Coins(15.5f, 15.5f, 1);
    course.Track(15.5f + Reach, 26);
    course.EndInCelebration(26);
}

} // namespace

void RegisterTotemConga() {
    RegisterObstacle(ObstacleRsc::TotemFwd, BuildDancer, [] { return Looks(DancerModel); });
    Course::Register(ChunkRsc::TotemConga, BuildTotemConga);
}
