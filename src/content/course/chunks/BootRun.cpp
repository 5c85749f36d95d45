/*
 * Swings boots across the track in pairs that kick from opposite sides. RegisterBootRun ties one
 * builder and one mesh to two obstacles, one for each direction of kick, and then registers the
 * chunk that places them. For each pair, OneTwo picks the obstacle that kicks towards the track,
 * puts up its gallows and footprint, and hands both boots over in one call, since their timing
 * belongs together. LegLength and ToeReach tie the mesh to the rods that do the hitting.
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

constexpr float HipHeight = 2.45f;
// A full kick of 46 degrees carries the end of the toe's rod about 1.86 sideways from the hip, and
// so to the middle of the track.
constexpr float HipZ = 1.85f;
constexpr float LegLength = 2.25f; ///< From the hip down to the sole.
constexpr float ToeReach = 0.72f;
constexpr float PairSpacing = 1.1f;

/// It hangs from the origin with its toe towards +z.
Shape BootModel(const Theme& theme) {
    const Shape lace = Capsule({-0.17f, 0, 0}, {0.17f, 0, 0}, 0.04f, 6).Painted(theme.Stripe);
    const Shape boot{
        Extrude(Rounded(BoxOutline({0.8f, 1.5f}), 0.38f, 3), 0.18f, 0.06f)
            .Turned(90, 0, 0)
            .Painted(Darker(theme.Trim, 0.45f))
            .At(0, 0.14f, 0.34f),
        Capsule({0, 0.36f, 0}, {0, 0.36f, 0.5f}, 0.33f).Painted(theme.Hazard),
        Hazardous(Sphere(0.39f).Scaled(1, 0.85f, 1), theme, Axis::Forward, 0.13f).At(0, 0.42f, ToeReach - 0.04f),
        Cylinder(0.32f, 0.8f, 0.06f).Painted(theme.Hazard).At(0, 0.7f, -0.04f),
        Torus(0.31f, 0.09f, 12, 6).Painted(theme.Stripe).At(0, 1.1f, -0.04f),
        lace.At(0, 0.72f, 0.32f).Repeated(3, {0, 0.12f, -0.015f}),
    };
    // The origin is the hip, about which the whole leg turns. The leg ends at -1.25, which is 0.1
    // inside the top of the boot's shaft, so no gap shows.
    return {
        boot.Glossy(0.6f).At(0, -LegLength, 0),
        Capsule({}, {0, 1 - LegLength, -0.04f}, 0.15f, 8)
            .Painted(theme.Trim)
            .Striped(Lighter(theme.Trim, 0.85f), Axis::Up, 0.2f),
        Sphere(0.22f, 10).Painted(theme.Trim).Glossy(),
    };
}

/// `facing` is 1 to kick towards +z, and -1 towards -z.
void BuildBoot(SceneObject& root, float facing) {
    Harmful(root, 600);
    // The toe's rod has a radius of 0.36, which puts its underside at -LegLength, level with the
    // sole. With the hip at 2.45, that hangs 0.2 above the track.
    const Vector3 heel{0, 0.36f - LegLength, 0};
    AddRod(root, heel, heel + Vector3{0, 0, facing * ToeReach}, 0.36f);
    AddRod(root, heel, heel + Vector3{0, 0.7f, 0}, 0.3f);
    // Negative values swing the boot back first: the key at 0.42 is -0.55 of 46 degrees, some 25
    // degrees away from the track, and the creak has the same time. Move the keys and the sound
    // times together.
    const Curve kick{{0.1f, 0}, {0.42f, -0.55f}, {0.54f, 1}, {0.62f, 0.95f}, {0.88f, -0.06f}, {1, 0}};
    Turning(root, {-46 * facing, 0, 0},
            {Curves::Make(kick), 2.3f, 3.5f, {{0.42f, Sound::Creak, 0.7f}, {0.5f, Sound::Kick}}});
}

/// Stands on the far side, where it hides nothing of the boot.
void Gallows(Course& course, Vector3 hip) {
    const Vector3 top = hip + Vector3{0.65f, 0, 0};
    course.Pillar(top, 0.15f);
    course.Decorate([=](const Theme& theme) {
        return Shape{Capsule(hip, top, 0.08f, 6).Painted(theme.Frame), KnobModel(theme, 0.22f).At(top)};
    });
}

/// Marks where a boot crosses the track, with its toe towards +z.
Shape Footprint(const Theme& theme) {
    const auto pad = [](Vector2 size, float z) { return Decal(Rounded(BoxOutline(size), 0.24f, 3)).At(0, 0, z); };
    return Shape{pad({0.56f, 0.74f}, 0.22f), pad({0.46f, 0.36f}, -0.41f)}
        .Painted(Lerp(theme.Track, theme.Trim, 0.7f))
        .Striped(Lerp(theme.Track, theme.Trim, 0.25f), Axis::Forward, 0.08f);
}

/// One boot from each side, the second a moment after the first.
void OneTwo(Course& course, float x, float side) {
    std::vector<Course::Dancer> boots;
    for (const float turn : {0.f, 1.f}) {
        const Vector3 hip{x + turn * PairSpacing, HipHeight, side * HipZ};
        boots.push_back({side > 0 ? ObstacleRsc::BootBwd : ObstacleRsc::BootFwd, hip, turn * 0.13f});
        Gallows(course, hip);
        course.Mark(
            [=](const Theme& theme) { return Footprint(theme).Turned(0, side > 0 ? 180 : 0, 0).At(hip.x, 0, 0); });
        // The footprint has copied `side` by now, so the flip affects the second boot alone.
        side = -side;
    }
    course.PlaceInStep(boots);
}

void BuildBootRun(Course& course) {
    course.Track(0, 27);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 20);
    OneTwo(course, 6, 1);
    course.From(Diff::Med, [](Course& harder) { OneTwo(harder, 11, -1); });
    OneTwo(course, 16, 1);
    course.EndInCelebration(27);
}

} // namespace

void RegisterBootRun() {
    RegisterObstacle(
        ObstacleRsc::BootFwd, [](SceneObject& root) { BuildBoot(root, 1); }, [] { return Looks(BootModel); });
    // The mesh has its toe towards +z and must be turned here, whereas BuildBoot points its rods
    // by `facing`.
    RegisterObstacle(
        ObstacleRsc::BootBwd, [](SceneObject& root) { BuildBoot(root, -1); },
        [] { return Looks([](const Theme& theme) { return BootModel(theme).Turned(0, 180, 0); }); });
    Course::Register(ChunkRsc::BootRun, BuildBootRun);
}
