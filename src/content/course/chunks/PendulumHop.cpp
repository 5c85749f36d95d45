#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/chunks/Pendulum.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "game/gameplay/obstacles/Obstacle.h"
#include "game/gameplay/triggers/bouncy/TrampolineTrigger.h"

using namespace Kit;

namespace {

/// One size of trampoline.
struct Trampoline {
    ObstacleRsc Kind;
    float Radius;
    float JumpMult;
};

constexpr Trampoline Large{ObstacleRsc::TrampLrg, 1.3f, 1.25f};
constexpr Trampoline Medium{ObstacleRsc::TrampMed, 1.1f, 1.1f};
constexpr Trampoline Small{ObstacleRsc::TrampSml, 0.9f, 1.5f};

Shape TrampolineModel(const Theme& theme, float radius) {
    const Color mat = Darker(theme.Trim, 0.65f);
    const Shape leg = Capsule({radius - 0.2f, -0.15f, 0}, {radius - 0.05f, WaterLevel, 0}, 0.08f, 6);
    return {
        Torus(radius - 0.1f, 0.19f, 24).Painted(theme.Playful).Segmented(Colors::White, 12).Glossy().At(0, -0.04f, 0),
        Decal(CircleOutline(radius - 0.15f, 24)).Painted(mat).At(0, 0.02f, 0),
        Lathe({{radius * 0.56f, 0}, {radius * 0.46f, 0}}, 24).Painted(Lighter(theme.Playful, 0.6f)).At(0, 0.03f, 0),
        Decal(CircleOutline(radius * 0.22f)).Painted(theme.Playful).At(0, 0.03f, 0),
        leg.Painted(theme.Frame).Glossy().Turned(0, 45, 0).Around(4),
        Torus(radius - 0.05f, 0.2f, 16, 6).Painted(theme.Frame).Glossy().At(0, WaterLevel + 0.12f, 0),
    };
}

void RegisterTrampoline(Trampoline size) {
    const auto build = [size](SceneObject& root) {
        auto& trigger = Bouncy<TrampolineTrigger>(root, size.JumpMult, Sound::Trampoline);
        trigger.IdleCurve = Curves::LoopSine();
        trigger.AnimScale = {1.15f, 0.85f, 1.15f};
        AddBox(root, {0, -0.15f, 0}, {2 * size.Radius, 0.3f, 1.6f * size.Radius});
        root.Add<Obstacle>();
    };
    RegisterObstacle(size.Kind, build, [size] {
        return Looks([size](const Theme& theme) { return TrampolineModel(theme, size.Radius); })
            .AddFoam({0, WaterLevel + 0.2f, 0}, size.Radius);
    });
}

// Each trampoline stands where the hop before it comes down for a player who keeps running.
void BuildPendulumHop(Course& course) {
    course.Track(0, 5);
    course.RevivePoint(2);
    WatchBothSides(course, 3, 30);
    JumpPad(course, 5, 1);
    course.Place(Large.Kind, {6.7f, 0, 0});

    course.Track(8.4f, 15.5f);
    HangPendulum(course, 12.2f);
    JumpPad(course, 15.5f, 1);
    course.Place(Medium.Kind, {17, 0, 0});
    course.Place(Small.Kind, {19.8f, 0, 0});

    course.Track(21.6f, 37);
    HangPendulum(course, 25.8f);
    HangPendulum(course, 28.8f);
    course.EndInCelebration(37);
}

} // namespace

void RegisterPendulumHop() {
    for (const Trampoline size : {Large, Medium, Small})
        RegisterTrampoline(size);
    Course::Register(ChunkRsc::PendulumHop, BuildPendulumHop);
}
