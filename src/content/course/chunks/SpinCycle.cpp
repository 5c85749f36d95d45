#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "game/gameplay/triggers/cheering/ConfettiTrigger.h"
#include "game/gameplay/triggers/cheering/SpinCycleTrigger.h"

using namespace Kit;

namespace {

constexpr float Centre = 10.5f;
constexpr float FloorRadius = 5.8f;
constexpr float HillHeight = 0.55f;
constexpr float HillTop = 0.75f; ///< Radii.
constexpr float HillFoot = 2;
constexpr float InnerRadius = 2.55f;
constexpr float OuterRadius = 5.1f;
constexpr int Bollards = 3;
constexpr int Bolsters = 4;
constexpr float BolsterHalfLength = 0.65f;

Shape FlatRing(float radius, float width) {
    return Lathe({{radius + width / 2, 0}, {radius - width / 2, 0}}, 40);
}

/// The turntable that carries a spinner's bumpers, with `arrows` that point the way it turns.
Shape TurntableModel(const Theme& theme, float radius, int arrows, float direction) {
    return {
        FlatRing(radius, 1.1f).Painted(theme.Trim).At(0, 0.02f, 0),
        FlatRing(radius, 0.9f).Painted(Darker(theme.Trim, 0.6f)).At(0, 0.026f, 0),
        ChevronModel(0.5f)
            .Painted(Lighter(theme.Trim, 0.4f))
            .Turned(0, 90 - 90 * direction, 0)
            .At(0, 0.032f, radius)
            .Around(arrows),
    };
}

Shape InnerModel(const Theme& theme) {
    const Shape bollard{
        Hazardous(Capsule({0, 0.36f, 0}, {0, 0.8f, 0}, 0.34f, 12), theme, {0.6f, 1, 0}, 0.18f),
        SpikeModel(0.11f, 0.18f).At(0, 0.3f, 0).Turned(90, 0, 0).Around(6).At(0, 0.72f, 0),
        SpikeModel(0.12f, 0.2f).At(0, 1.1f, 0),
        Torus(0.33f, 0.1f, 12, 5).Painted(theme.Frame).Glossy().At(0, 0.1f, 0),
    };
    return bollard.At(0, 0, InnerRadius).Around(Bollards);
}

Shape OuterModel(const Theme& theme) {
    const Vector3 end{BolsterHalfLength, 0.42f, 0};
    const Shape bolster{
        Hazardous(Capsule(end * Vector3{-1, 1, 1}, end, 0.38f, 12), theme, {1, 0, 0.6f}, 0.22f),
        SpikeModel(0.12f, 0.22f).At(-0.55f, 0.76f, 0).Repeated(3, {0.55f, 0, 0}),
        SpikeModel(0.16f, 0.2f).Pointing(Axis::Right).At(end + Vector3{0.33f, 0, 0}).Mirrored(),
    };
    return bolster.At(0, 0, OuterRadius).Around(Bolsters);
}

/// `count` capsules round the origin, and a sound each time that one crosses the track.
void BuildSpinner(SceneObject& root, int count, Vector3 from, Vector3 to, float turn, float fastest, float slowest) {
    Harmful(root, 400);
    Rhythm rhythm{Curves::Linear(), fastest, slowest, {}};
    for (int i = 0; i < count; ++i) {
        const float share = float(i) / float(count);
        const Quaternion round = Euler(0, 360 * share, 0);
        AddRod(root, round * from, round * to, 0.38f);
        rhythm.Cues.push_back({std::fmod(share + 0.25f, 1.f), Sound::Swish, 0.6f});
    }
    Turning(root, {0, turn, 0}, rhythm);
}

void BuildInner(SceneObject& root) {
    BuildSpinner(root, Bollards, {0, 0.4f, InnerRadius}, {0, 0.8f, InnerRadius}, 360, 5.7f, 9);
}

void BuildOuter(SceneObject& root) {
    BuildSpinner(root, Bolsters, {-BolsterHalfLength, 0.42f, OuterRadius}, {BolsterHalfLength, 0.42f, OuterRadius},
                 -360, 10.5f, 15);
}

Shape HillModel(const Theme& theme) {
    const Shape cannon{Cylinder(0.13f, 0.4f, 0.04f, 8).Painted(theme.Frame), Torus(0.13f, 0.05f, 8, 4).At(0, 0.2f, 0)};
    const Outline crown{{-0.3f, -0.26f}, {0.3f, -0.26f},  {0.44f, 0.26f}, {0.18f, 0.04f},
                        {0, 0.36f},      {-0.18f, 0.04f}, {-0.44f, 0.26f}};
    return {
        Lathe({{HillFoot, 0}, {HillTop, HillHeight}}, 32)
            .Painted(theme.Playful)
            .Striped(Lighter(theme.Playful, 0.3f), Axis::Up, HillHeight / 4)
            .Faded(Darker(theme.Playful, 0.6f).WithAlpha(0.5f), {0, HillHeight, 0}, {}),
        Torus(HillFoot - 0.04f, 0.05f, 32, 4).Painted(Colors::White).At(0, 0.03f, 0),
        Cylinder(HillTop + 0.04f, 0.12f, 0.05f, 24).Painted(Colors::White).At(0, HillHeight - 0.055f, 0),
        Decal(Rounded(crown, 0.05f, 1)).Painted(Hex(0xFFC93C)).Turned(0, 90, 0).At(0, HillHeight + 0.012f, 0),
        cannon.Glossy().Turned(-20, 0, 0).At(0, 0.45f, 1.2f).Mirrored(Axis::Forward),
    };
}

void BuildSpinCycle(Course& course) {
    course.Track(0, Centre - FloorRadius + 0.3f);
    course.Plaza(Centre, FloorRadius);
    course.Track(Centre + FloorRadius - 0.3f, 25);
    course.RevivePoint(2);
    WideView(course, 2.8f, Centre + FloorRadius);

    course.Decorate([](const Theme& theme) { return HillModel(theme).At(Centre, 0, 0); });
    Slope(course, {Centre - HillFoot, 0}, {Centre - HillTop, HillHeight}, 1.6f);
    Solid(course, {Centre, HillHeight / 2, 0}, {2 * HillTop, HillHeight, 1.6f});
    Slope(course, {Centre + HillTop, HillHeight}, {Centre + HillFoot, 0}, 1.6f);
    course.Gate<SpinCycleTrigger>("Summit", Centre);
    course.Gate<ConfettiTrigger>("Confetti", Centre, [](ConfettiTrigger& trigger) {
        AddCannons(trigger.Owner(), trigger, Sound::Confetti, {{0, 0.65f, 1.15f}, {0, 0.65f, 1.15f}});
    });
    Act(course, Centre - HillTop + 0.2f, PlayerAction::Cheer);

    course.Place(ObstacleRsc::SpinnerInner, {Centre, 0, 0});
    course.Place(ObstacleRsc::SpinnerOuter, {Centre, 0, 0});
    course.EndInCelebration(25);
}

} // namespace

void RegisterSpinCycle() {
    RegisterObstacle(ObstacleRsc::SpinnerInner, BuildInner, [] {
        return Looks(InnerModel)
            .Add([](const Theme& theme) { return TurntableModel(theme, InnerRadius, 12, 1); }, Looks::Shadow::None);
    });
    RegisterObstacle(ObstacleRsc::SpinnerOuter, BuildOuter, [] {
        return Looks(OuterModel)
            .Add([](const Theme& theme) { return TurntableModel(theme, OuterRadius, 24, -1); }, Looks::Shadow::None);
    });
    Course::Register(ChunkRsc::SpinCycle, BuildSpinCycle);
}
