#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr float LedgeStart = 4;
constexpr float LedgeEnd = 20;
constexpr float WallZ = 1.55f; ///< Of its face.
constexpr float WallHeight = 1.4f;
constexpr float WallDepth = 1.1f;
constexpr float StrikeHeight = 0.65f;
constexpr float RestZ = 1;
constexpr float Reach = 1.25f;

/// From the origin back into the wall.
Shape RamModel(const Theme& theme, float radius) {
    return Cylinder(radius, 1.6f, 0, 8)
        .Painted(Hex(0xE9EDFB))
        .Striped(Darker(theme.Trim, 0.1f), Axis::Up, 0.12f)
        .Glossy()
        .Pointing(Axis::Forward)
        .At(0, 0, 1.1f);
}

Shape FistModel(const Theme& theme) {
    const Shape glove{
        Sphere(0.4f, 14).Scaled(1.02f, 0.9f, 1.05f),
        Capsule({-0.17f, -0.06f, -0.18f}, {0.17f, -0.06f, -0.18f}, 0.26f),
        Capsule({-0.26f, 0.08f, 0.2f}, {-0.4f, 0.1f, -0.06f}, 0.15f),
    };
    return {
        glove.Painted(theme.Hazard).Glossy(),
        Hazardous(Cylinder(0.31f, 0.3f, 0.07f), theme, Axis::Up, 0.1f).Pointing(Axis::Forward).At(0, 0, 0.42f),
        Extrude(Rounded(StarOutline(5, 0.2f, 0.1f), 0.03f, 1), 0.1f)
            .Painted(theme.Stripe)
            .Turned(90, 0, 0)
            .At(0, 0.32f, 0),
        RamModel(theme, 0.12f),
    };
}

Shape PistonModel(const Theme& theme) {
    const Shape spike = SpikeModel(0.13f, 0.2f).Pointing(-Axis::Forward).At(-0.42f, 0.25f, -0.17f);
    return {
        Hazardous(RoundedBox({1.35f, 1.05f, 0.5f}, 0.16f), theme, {1, 1, 1}, 0.2f).At(0, 0, 0.05f),
        spike.Repeated(3, {0.42f, 0, 0}).Mirrored(Axis::Up),
        RamModel(theme, 0.15f).At(0.35f, 0, 0).Mirrored(),
    };
}

void BuildFist(SceneObject& root) {
    Harmful(root, 560);
    AddBall(root, {}, 0.4f);
    const Curve jab{{0.22f, 0}, {0.42f, -0.12f}, {0.5f, 1, 16, 0}, {0.58f, 1}, {0.82f, 0}};
    Sliding(root, {0, 0, -Reach}, {Curves::Make(jab), 1.9f, 3, {{0.42f, Sound::WindUp}, {0.5f, Sound::Punch}}});
}

void BuildPiston(SceneObject& root) {
    Harmful(root, 380);
    AddBox(root, {}, {1.25f, 1, 0.6f});
    const Curve shove{{0.2f, 0}, {0.38f, -0.15f}, {0.5f, 1}, {0.68f, 1}, {0.9f, 0}};
    Sliding(root, {0, 0, -Reach}, {Curves::Make(shove), 2.5f, 3.8f, {{0.48f, Sound::Piston}, {0.72f, Sound::Hiss}}});
}

/// Four units of quilted wall, from the origin along +x.
Shape WallModel(const Theme& theme) {
    const Shape bale = RoundedBox({1, 0.72f, WallDepth}, 0.14f, 1);
    const Shape light = bale.Painted(Lighter(theme.Frame, 0.35f));
    const Shape dark = bale.Painted(theme.Frame);
    const Shape quilt{light.At(0.5f, 0.33f, 0), dark.At(1.5f, 0.33f, 0), dark.At(0.5f, WallHeight - 0.36f, 0),
                      light.At(1.5f, WallHeight - 0.36f, 0)};
    return Shape{
        quilt.Repeated(2, {2, 0, 0}).Glossy(0.4f),
        RoundedBox({4, TrackDepth, WallDepth + 0.2f}, 0.12f, 1).Painted(theme.Trim).At(2, -TrackDepth / 2, 0),
    }
        .At(0, 0, WallZ + WallDepth / 2);
}

/// The barrel that a ram comes out of, with a lamp on the wall above it.
Shape BarrelModel(const Theme& theme) {
    return {
        Cylinder(0.42f, WallDepth + 0.5f, 0.1f)
            .Painted(Darker(theme.Trim, 0.15f))
            .Glossy()
            .Pointing(Axis::Forward)
            .At(0, StrikeHeight, WallZ + WallDepth / 2 + 0.15f),
        Shape{Cylinder(0.28f, 0.14f, 0.05f).Painted(theme.Trim),
              Dome(0.2f).Painted(Lighter(theme.Frame, 0.7f)).Glowing(0.6f).At(0, 0.06f, 0)}
            .At(0, WallHeight + 0.04f, WallZ + WallDepth / 2),
    };
}

/// One after the other, at about the pace of a run.
void Combination(Course& course, ObstacleRsc kind, std::initializer_list<float> places) {
    std::vector<Course::Dancer> blows;
    for (const float x : places) {
        blows.push_back({kind, {x, StrikeHeight, RestZ}, 0.14f * float(blows.size())});
        course.Decorate([x](const Theme& theme) { return BarrelModel(theme).At(x, 0, 0); });
        // Where not to stand.
        course.Mark([x, length = kind == ObstacleRsc::Piston ? 1.3f : 0.8f](const Theme& theme) {
            return Decal(Rounded(BoxOutline({length, 0.62f}), 0.2f)).Painted(Darker(theme.Trim, 0.2f)).At(x, 0.006f, 0);
        });
    }
    course.PlaceInStep(blows);
}

void BuildSuckerPunch(Course& course) {
    course.Track(0, LedgeStart);
    course.Track(LedgeStart, LedgeEnd, {.Width = 1});
    course.Track(LedgeEnd, 28);
    course.RevivePoint(2);
    Act(course, LedgeStart, PlayerAction::Sidestep);
    Act(course, LedgeStart, PlayerAction::IdleUneasy);
    Act(course, LedgeEnd, PlayerAction::Run);
    Act(course, LedgeEnd, PlayerAction::Idle);

    for (float x = LedgeStart; x < LedgeEnd; x += 4) {
        course.Decorate([x](const Theme& theme) { return WallModel(theme).At(x, 0, 0); });
        course.Pillar({x + 2, -0.3f, WallZ + WallDepth / 2}, 0.4f);
    }
    Solid(course, {(LedgeStart + LedgeEnd) / 2, WallHeight / 2, WallZ + WallDepth / 2},
          {LedgeEnd - LedgeStart, WallHeight, WallDepth});
    Combination(course, ObstacleRsc::Fist, {6});
    Combination(course, ObstacleRsc::Fist, {9, 10.1f});
    Combination(course, ObstacleRsc::Piston, {13.3f});
    Combination(course, ObstacleRsc::Fist, {16.5f, 17.6f, 18.7f});
    course.EndInCelebration(28);
}

} // namespace

void RegisterSuckerPunch() {
    RegisterObstacle(ObstacleRsc::Fist, BuildFist, [] { return Looks(FistModel); });
    RegisterObstacle(ObstacleRsc::Piston, BuildPiston, [] { return Looks(PistonModel); });
    Course::Register(ChunkRsc::SuckerPunch, BuildSuckerPunch);
}
