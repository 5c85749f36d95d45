/*
 * Builds a 28-unit chunk of open-sided spoked wheels that stand beside the track and roll down
 * through slots in it. OnRim is the one source of the wheel's geometry: the model draws its spokes
 * and rim from those points, and BuildWheel lays collision rods between them. PlaceWheel then
 * picks the rolling direction by side and adds the bearing, its pillar and the slot.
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

constexpr float HubHeight = 0.45f;
constexpr float HubZ = 1.7f;
constexpr float Radius = 2.05f;
constexpr float RimThickness = 0.19f;
constexpr float RimDegrees = 200; ///< The rest is the opening.
constexpr int Spokes = 7;

/// A point of the rim, counted in spokes from one end of it.
Vector3 OnRim(float spoke) {
    // Spoke 0 lies straight along +z and spoke 6 at 200 degrees, with 33.3 between neighbours.
    // Polar's x goes to z, so the wheel stands in the y-z plane with its axle along x.
    const Vector2 point = Polar(Radius, RimDegrees * spoke / (Spokes - 1));
    return {0, point.y, point.x};
}

/// Spokes rather than a disc, so that the avatar shows through it.
Shape WheelModel(const Theme& theme) {
    std::vector<Vector3> rim;
    Shape wheel{Cylinder(0.42f, 0.44f, 0.12f)
                    .Painted(theme.Trim)
                    .Segmented(Lighter(theme.Trim, 0.85f), 6)
                    .Pointing(Axis::Right),
                KnobModel(theme, 0.18f).At(-0.22f, 0, 0)};
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const Vector3 end = rim.emplace_back(OnRim(float(spoke)));
        // The two end spokes border the opening, so they are thicker and carry the hazard stripes.
        const bool edge = spoke == 0 || spoke == Spokes - 1;
        wheel += edge ? Hazardous(Capsule({}, end, 0.15f, 8), theme, end, 0.25f)
                      : Capsule({}, end, 0.085f, 6).Painted(theme.Hazard);
        wheel += SpikeModel(0.14f, 0.28f).At(0, Radius + RimThickness - 0.04f, 0).Pointing(end);
    }
    wheel += Tube(rim, RimThickness, RimThickness).Painted(theme.Hazard).Segmented(theme.Stripe, 19);
    return wheel.Glossy(0.6f);
}

/// `turn` is 1 to roll its top towards +z, and -1 towards -z.
void BuildWheel(SceneObject& root, float turn) {
    Harmful(root, 400);
    for (float spoke = 0; spoke < Spokes; ++spoke) {
        AddRod(root, {}, OnRim(spoke), 0.12f);
        // Straight rods stand in for the round rim; between points they fall at most 0.09 inside
        // the circle, less than the rim's 0.19 thickness. No rod joins the last point to the
        // first, which keeps the opening free.
        if (spoke > 0)
            AddRod(root, OnRim(spoke - 1), OnRim(spoke), RimThickness);
    }
    Turning(root, {360 * turn, 0, 0}, {Curves::Linear(), 2.9f, 4, {{0.2f, Sound::Creak, 0.6f}, {0.5f, Sound::Clunk}}});
}

/// Where the wheel goes down through the track.
Shape Slot(const Theme& theme) {
    // Centred at z 0.2, the longer strip runs from -0.75 to 1.15. A circle of 2.05 about a hub at
    // z 1.7 and height 0.45 meets the floor near z -0.3, well inside it.
    const auto strip = [](Vector2 size) { return Decal(Rounded(BoxOutline(size), 0.15f)).At(0, 0, 0.2f); };
    return {strip({0.72f, 1.9f}).Painted(theme.Frame),
            strip({0.5f, 1.72f}).Painted(Darker(theme.Trim, 0.8f)).At(0, 0.004f, 0)};
}

/// Each comes down on the track, where it can be watched all the way.
void PlaceWheel(Course& course, float x, float side) {
    const Vector3 hub{x, HubHeight, side * HubZ};
    // Set 0.55 along x from the hub, so that the pillar stands clear of the wheel's plane.
    const Vector3 bearing = hub + Vector3{0.55f, 0, 0};
    // The top must roll towards the track, so a hub at +z takes the wheel that rolls to -z.
    course.Place(side > 0 ? ObstacleRsc::WheelBwd : ObstacleRsc::WheelFwd, hub);
    course.Pillar(bearing, 0.24f);
    course.Decorate([=](const Theme& theme) { return KnobModel(theme, 0.34f).At(bearing); });
    course.Mark([=](const Theme& theme) { return Slot(theme).Scaled(1, 1, side).At(x, 0, 0); });
}

void BuildWheels(Course& course) {
    course.Track(0, 28);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 21);
    PlaceWheel(course, 6, 1);
    course.From(Diff::Med, [](Course& harder) { PlaceWheel(harder, 10, -1); });
    PlaceWheel(course, 14, 1);
    PlaceWheel(course, 18, -1);
    course.EndInCelebration(28);
}

} // namespace

void RegisterWheels() {
    const auto looks = [] { return Looks(WheelModel); };
    RegisterObstacle(
        ObstacleRsc::WheelFwd, [](SceneObject& root) { BuildWheel(root, 1); }, looks);
    RegisterObstacle(
        ObstacleRsc::WheelBwd, [](SceneObject& root) { BuildWheel(root, -1); }, looks);
    Course::Register(ChunkRsc::Wheels, BuildWheels);
}
