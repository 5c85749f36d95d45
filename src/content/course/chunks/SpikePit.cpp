#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/motion/Climb.h"
#include "game/gameplay/triggers/JumpTrigger.h"

using namespace Kit;

namespace {

constexpr float Floor = -ClimbRise;
constexpr float PitStart = 4;
constexpr float PitEnd = 20;
constexpr float TrapPitch = 1;
constexpr float SpikeLength = 0.56f;
constexpr int TrapsInBank = 4;

/// A copy of `piece` at each of a trap's spikes.
Shape AtSpikes(const Shape& piece) {
    return piece.At(-0.22f, 0, -0.78f).Repeated(4, {0, 0, 0.52f}).Mirrored();
}

/// With the tips at the origin.
Shape SpikesModel(const Theme& theme) {
    const Shape spike = Hazardous(Cone(0.2f, SpikeLength, 8), theme, Axis::Up, SpikeLength / 3 + 0.005f);
    return AtSpikes(spike.At(0, -SpikeLength, 0));
}

Shape GrateModel(const Theme& theme) {
    return {
        Hazardous(RoundedBox({TrapPitch - 0.03f, 0.1f, 2.2f}, 0.04f, 1), theme, {1, 0, 1}, 0.16f).At(0, -0.035f, 0),
        Decal(Rounded(BoxOutline({TrapPitch - 0.16f, 2}), 0.1f)).Painted(Darker(theme.Trim, 0.45f)).At(0, 0.02f, 0),
        AtSpikes(Decal(CircleOutline(0.2f, 10)).Painted(Darker(theme.Trim, 0.95f)).At(0, 0.026f, 0)),
    };
}

void BuildTrap(SceneObject& root) {
    Harmful(root, 440);
    // Short of the tips, which peep out as a warning before the strike.
    AddBox(root, {0, -0.42f, 0}, {0.7f, 0.36f, 2});
    const Curve strike{{0.26f, 0}, {0.31f, 0.36f}, {0.46f, 0.3f}, {0.5f, 1}, {0.74f, 1}, {0.84f, 0}};
    Sliding(root, {0, SpikeLength, 0},
            {Curves::Make(strike), 2.4f, 3.8f, {{0.5f, Sound::Spikes, 0.7f}, {0.78f, Sound::Retract, 0.4f}}});
}

/// A row of traps along which a wave runs at about the avatar's pace.
void Bank(Course& course, float start) {
    std::vector<Course::Dancer> traps;
    for (int i = 0; i < TrapsInBank; ++i)
        traps.push_back({ObstacleRsc::SpikeTrap, {start + TrapPitch * float(i), Floor, 0}, 0.11f * float(i)});
    course.PlaceInStep(traps);
    course.Decorate([start](const Theme& theme) {
        return GrateModel(theme).At(start, Floor, 0).Repeated(TrapsInBank, {TrapPitch, 0, 0});
    });
}

/// Four units of the pit's padded sides, from the origin along +x.
Shape SidesModel(const Theme& theme) {
    const Shape bale = RoundedBox({1, 1.9f, 0.5f}, 0.16f, 1).Glossy(0.4f);
    return Shape{bale.Painted(theme.Frame).At(0.5f, 0, 0), bale.Painted(Lighter(theme.Frame, 0.4f)).At(1.5f, 0, 0)}
        .Repeated(2, {2, 0, 0})
        .At(0, Floor + 0.1f, TrackWidth / 2 + 0.3f)
        .Mirrored(Axis::Forward);
}

/// The walls under the track at both ends, and a ladder up the far one.
Shape EndsModel(const Theme& theme) {
    const Shape wall = RoundedBox({0.6f, 1.6f, TrackWidth + 0.2f}, 0.1f, 1).Painted(theme.Trim).At(0, -0.85f, 0);
    const Shape rung = Capsule({0, 0, -0.45f}, {0, 0, 0.45f}, 0.05f, 6).Painted(theme.Playful).Glossy();
    const Shape rail =
        Tube({{-0.08f, Floor, 0.5f}, {-0.08f, 0.1f, 0.5f}, {0.15f, 0.3f, 0.5f}, {0.4f, 0, 0.5f}}, 0.06f, 0.06f, 6);
    return {
        wall.At(PitStart - 0.28f, 0, 0),
        wall.At(PitEnd + 0.28f, 0, 0),
        rung.At(PitEnd - 0.08f, Floor + 0.25f, 0).Repeated(3, {0, 0.3f, 0}),
        rail.Painted(theme.Playful).Glossy().At(PitEnd, 0, 0).Mirrored(Axis::Forward),
    };
}

void BuildSpikePit(Course& course) {
    course.Track(0, PitStart);
    course.Track(PitStart, PitEnd, {.Height = Floor});
    course.Track(PitEnd, 28);
    course.RevivePoint(2);
    for (float x = PitStart; x < PitEnd; x += 4)
        course.Decorate([x](const Theme& theme) { return SidesModel(theme).At(x, 0, 0); });
    course.Decorate(EndsModel);
    Solid(course, {PitStart - 0.3f, Floor, 0}, {0.6f, 1, TrackWidth});
    Solid(course, {PitEnd + 0.3f, Floor, 0}, {0.6f, 1, TrackWidth});

    Act(course, PitStart - 0.2f, PlayerAction::DiveRoll);
    Bank(course, 8);
    Bank(course, 14.2f);
    Act(course, PitEnd - 0.33f, PlayerAction::Climb);
    // Rivals cannot climb. They run on to the foot of the wall, which the player never reaches, and jump.
    course.Add([](SceneObject& root) {
        AddVolume(root, "RivalJump", {PitEnd, Floor + 0.2f, 0}, {0.06f, 0.2f, TrackWidth}).Add<JumpTrigger>().JumpMult =
            1.35f;
    });
    course.EndInCelebration(28);
}

} // namespace

void RegisterSpikePit() {
    RegisterObstacle(ObstacleRsc::SpikeTrap, BuildTrap, [] { return Looks(SpikesModel); });
    Course::Register(ChunkRsc::SpikePit, BuildSpikePit);
}
