#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr Vector3 BoardSize{0.26f, 1.1f, 1.5f};
constexpr float BoardHeight = 0.78f; ///< Of its middle.
constexpr float Gap = 1.6f;
constexpr float BoardZ = (Gap + BoardSize.z) / 2;
constexpr float Travel = 1.5f;
constexpr float RailLength = 2 * BoardZ + BoardSize.z + Travel;

/// The board on the +z side. Its poster points at the gap.
Shape BoardModel(const Theme& theme) {
    const Outline arrow{{0.42f, 0},      {0.02f, 0.3f},   {0.02f, 0.13f}, {-0.4f, 0.13f},
                        {-0.4f, -0.13f}, {0.02f, -0.13f}, {0.02f, -0.3f}};
    const Shape board{
        Hazardous(RoundedBox(BoardSize, 0.11f), theme, {0, 1, 1}, 0.16f),
        RoundedBox({0.08f, BoardSize.y - 0.32f, BoardSize.z - 0.32f}, 0.04f, 1)
            .Painted(Darker(theme.Trim, 0.5f))
            .Glowing(0.3f)
            .At(-0.12f, 0, 0),
        Extrude(Rounded(arrow, 0.05f), 0.06f)
            .Painted(Lighter(theme.Frame, 0.8f))
            .Glowing(0.6f)
            .Turned(0, 90, 0)
            .At(-0.17f, 0, 0),
        Sphere(0.085f, 6)
            .Painted(Hex(0xFFF3B0))
            .Glowing()
            .At(0, BoardSize.y / 2 + 0.05f, -0.54f)
            .Repeated(4, {0, 0, 0.36f}),
    };
    const Shape castor = Cylinder(0.15f, 0.2f, 0.05f, 8).Painted(Darker(theme.Trim, 0.5f)).Pointing(Axis::Right);
    // It leans back, to show its face to the camera.
    return {board.Turned(0, 0, -14).At(0, BoardHeight, 0), castor.At(-0.08f, 0.17f, 0.45f).Mirrored(Axis::Forward)};
}

/// Two meshes, so that the gap shows between their blob shadows too.
Looks BillboardLooks() {
    Looks looks;
    for (const float side : {-1.f, 1.f})
        looks.Add([side](const Theme& theme) { return BoardModel(theme).At(0, 0, BoardZ).Scaled(1, 1, side); });
    return looks;
}

/// The gap rests on the track and then slides off: towards +z where `direction` is 1, towards -z where it is -1.
void BuildBillboard(SceneObject& root, float direction) {
    Harmful(root, 340);
    for (const float z : {-BoardZ, BoardZ})
        AddBox(root, {0, BoardHeight, z}, BoardSize);
    // A twitch the wrong way gives warning.
    const Curve slide{{0.08f, 0}, {0.16f, -0.08f}, {0.4f, 1}, {0.62f, 1}, {0.9f, 0}};
    Sliding(
        root, {0, 0, Travel * direction},
        {Curves::Make(slide), 2.2f, 3.6f, {{0.28f, Sound::Slide}, {0.4f, Sound::Clunk}, {0.76f, Sound::Slide, 0.7f}}});
}

/// Lies flush with the track, and reaches out over the water on both sides.
Shape RailModel(const Theme& theme) {
    return {
        RoundedBox({0.5f, 0.24f, RailLength}, 0.08f, 1).Painted(theme.Frame).Glossy(0.5f).At(0, -0.1f, 0),
        Decal(BoxOutline({0.14f, RailLength - 0.3f})).Painted(Darker(theme.Frame, 0.55f)).At(0, 0.025f, 0),
    };
}

void PlaceBillboard(Course& course, float x, float side) {
    const Vector3 middle{x - 0.08f, 0, side * Travel / 2};
    course.Place(side > 0 ? ObstacleRsc::BillboardFwd : ObstacleRsc::BillboardBwd, {x, 0, 0});
    course.Decorate([=](const Theme& theme) { return RailModel(theme).At(middle); });
    for (const float end : {-1.f, 1.f})
        course.Pillar(middle + Vector3{0, -0.15f, end * (RailLength / 2 - 0.4f)}, 0.18f);
}

void BuildBillboards(Course& course) {
    course.Track(0, 27);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 20);
    PlaceBillboard(course, 6, 1);
    course.From(Diff::Med, [](Course& harder) { PlaceBillboard(harder, 9.8f, -1); });
    PlaceBillboard(course, 13.6f, 1);
    PlaceBillboard(course, 17.4f, -1);
    course.EndInCelebration(27);
}

} // namespace

void RegisterBillboards() {
    RegisterObstacle(
        ObstacleRsc::BillboardFwd, [](SceneObject& root) { BuildBillboard(root, 1); }, BillboardLooks);
    RegisterObstacle(
        ObstacleRsc::BillboardBwd, [](SceneObject& root) { BuildBillboard(root, -1); }, BillboardLooks);
    Course::Register(ChunkRsc::Billboards, BuildBillboards);
}
