#include "content/course/chunks/Pendulum.h"

#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr float PivotHeight = 3.1f;
constexpr float RodLength = 2.4f;
constexpr float BallRadius = 0.48f;
constexpr float ArchSetBack = 0.8f;
constexpr float ArchZ = 1.9f;

Shape BallModel(const Theme& theme) {
    const Shape spike = SpikeModel(0.13f, 0.24f).At(0, BallRadius - 0.04f, 0);
    const Shape ball{
        Sphere(BallRadius, 14).Painted(theme.Hazard).Glossy(),
        spike.Turned(90, 0, 0).Around(6),
        spike.Turned(45, 30, 0).Around(3).Mirrored(Axis::Up),
        Cylinder(0.15f, 0.2f, 0.05f, 8).Painted(Darker(theme.Trim, 0.2f)).At(0, BallRadius, 0),
    };
    return ball.At(0, -RodLength, 0);
}

Shape RodModel(const Theme& theme) {
    return {
        Capsule({}, {0, BallRadius - RodLength, 0}, 0.05f, 6).Painted(Darker(theme.Trim, 0.35f)),
        Sphere(0.13f, 10).Painted(theme.Trim).Glossy(),
    };
}

/// Thin, because the avatar runs under it, between it and the camera.
Shape ArchModel(const Theme& theme) {
    std::vector<Vector3> path;
    for (const Vector2 point : ArcOutline(ArchZ, 0, 180, 6))
        path.emplace_back(ArchSetBack, PivotHeight * point.y / ArchZ, point.x);
    return Shape{
        Tube(path, 0.075f, 0.075f, 6).Painted(theme.Frame),
        Capsule({0, PivotHeight, 0}, {ArchSetBack, PivotHeight, 0}, 0.06f, 6).Painted(theme.Frame),
        KnobModel(theme, 0.24f).At(ArchSetBack, 0, ArchZ).Mirrored(Axis::Forward),
    }
        .Glossy();
}

void BuildPendulum(SceneObject& root) {
    Harmful(root, 460);
    AddBall(root, {0, -RodLength, 0}, BallRadius + 0.04f);
    Turning(root, {52, 0, 0}, {Curves::Sine(), 2.7f, 3.9f, {{0, Sound::Swing}, {0.5f, Sound::Swing}}});
}

void BuildPendulumRun(Course& course) {
    course.Track(0, 4);
    course.Track(4, 20, {.Width = 1.3f});
    course.Track(20, 28);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 21);
    for (const float x : {6.f, 13.6f, 17.4f})
        HangPendulum(course, x);
    course.From(Diff::Med, [](Course& harder) { HangPendulum(harder, 9.8f); });
    course.EndInCelebration(28);
}

} // namespace

void HangPendulum(Course& course, float x, float height) {
    course.Place(ObstacleRsc::Pendulum, {x, height + PivotHeight, 0});
    // The only shadow here is the ball's, by which the player times the run.
    course.Dressing().Add([=](const Theme& theme) { return ArchModel(theme).At(x, height, 0); }, Looks::Shadow::None);
    for (const float z : {-ArchZ, ArchZ})
        course.Pillar({x + ArchSetBack, height, z}, 0.17f);
}

void RegisterPendulumRun() {
    RegisterObstacle(ObstacleRsc::Pendulum, BuildPendulum,
                     [] { return Looks(BallModel).Add(RodModel, Looks::Shadow::None); });
    Course::Register(ChunkRsc::PendulumRun, BuildPendulumRun);
}
