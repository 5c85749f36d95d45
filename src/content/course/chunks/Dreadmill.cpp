/*
 * Carries cacti and spiked logs across the track on conveyor belts. BuildDreadmill works its way
 * along x, laying track up to a belt and then calling Belt, which sets up the feed of loads, the
 * solid bed, the mesh, the arrows and the pillars. Loads start inside the hood on the +z side,
 * ride towards -z under a Mover and reach their sink beyond the mouth of the other hood. BeltSpeed
 * paces loads and arrows alike, so that both seem to ride on one surface.
 */
#include "BrambleFramework/animators/PropRotate.h"
#include "BrambleFramework/animators/PropTranslate.h"
#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Feeds.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "game/gameplay/obstacles/Mover.h"

using namespace Kit;

namespace {

constexpr float BeltSpeed = 2;
constexpr float BeltWidth = 1.3f;
constexpr float Outlet = 4; ///< The z at which the belts come out of their hoods, and that at which they go in.
constexpr float Inlet = -3;
constexpr float OutletLength = 3.6f; ///< Of the hoods.
constexpr float InletLength = 2.4f;
constexpr float LogRadius = 0.3f;
constexpr float LogLength = 2;
// The spikes' tips lie 0.47 from the log's axis, so this height lets them just clear the belt as
// the log spins.
constexpr float LogHeight = 0.48f;

Shape CactusModel(const Theme& theme) {
    const Color green = Hex(0x3FBF5F);
    const Shape spike = Cone(0.055f, 0.2f, 5).Painted(theme.Hazard).At(0, 0.2f, 0);
    const Shape arm{Tube({{0, 0.6f, 0.1f}, {0, 0.62f, 0.36f}, {0, 0.92f, 0.4f}}, 0.12f, 0.12f).Painted(green),
                    spike.At(0, 0.8f, 0.4f)};
    return {
        Hazardous(Lathe({{0.3f, 0}, {0.38f, 0.26f}, {0.43f, 0.27f}, {0.43f, 0.38f}, {0.33f, 0.39f}}), theme, {1, 1, 1},
                  0.16f),
        Cylinder(0.34f, 0.04f).Painted(Hex(0x7A4A2E)).At(0, 0.35f, 0),
        Capsule({0, 0.45f, 0}, {0, 1.02f, 0}, 0.24f, 12)
            .Painted(green)
            .Segmented(Lighter(green, 0.25f), 12)
            .Glossy(0.4f),
        arm,
        arm.Turned(0, 180, 0).At(0, -0.1f, 0),
        spike.Turned(75, 30, 0).Around(6).At(0, 0.62f, 0).Repeated(2, {0, 0.26f, 0}),
        Shape{spike, spike.Turned(48, 0, 0).Around(5)}.At(0, 1.04f, 0),
    };
}

/// Lying along z.
Shape LogModel(const Theme& theme) {
    // Five spikes stand 72 degrees apart. The rings between the outer and middle ones are turned
    // by 36, which puts their spikes halfway between those of their neighbours.
    const Shape ring = SpikeModel(0.11f, 0.2f).At(0, LogRadius - 0.03f, 0).Turned(90, 0, 0).Around(5);
    const Color wood = Hex(0xF3CF94);
    const Shape end{Cylinder(LogRadius - 0.05f, 0.06f, 0.02f).Painted(wood),
                    Torus(0.13f, 0.02f, 10, 4).Painted(Darker(wood, 0.3f)).At(0, 0.025f, 0)};
    return Shape{
        Hazardous(Cylinder(LogRadius, LogLength, 0.08f), theme, {0.6f, 1, 0}, 0.24f),
        ring.At(0, -0.75f, 0).Repeated(3, {0, 0.75f, 0}),
        ring.Turned(0, 36, 0).At(0, 0.375f, 0).Mirrored(Axis::Up),
        end.At(0, LogLength / 2, 0).Mirrored(Axis::Up),
    }
        .Turned(90, 0, 0);
}

/// With its mouth at the origin, facing -z.
Shape HoodModel(const Theme& theme, float length) {
    // The arc runs from the right foot over to the left one, so the lower corners have to follow
    // as left, then right, or the outline would cross itself. They go down to -0.5 to close the
    // hood below the belt's surface.
    const auto arch = [](float radius) {
        Outline outline = ArcOutline(radius, 0, 180, 8, {0, 0.75f});
        outline.insert(outline.end(), {{-radius, -0.5f}, {radius, -0.5f}});
        return outline;
    };
    // The hood is a solid block, and its opening is a dark plate just in front of the mouth. Loads
    // pass through that plate, which hides where they begin and end.
    return {
        Extrude(arch(0.85f), length, 0.1f)
            .Painted(theme.Frame)
            .Striped(Lighter(theme.Frame, 0.3f), Axis::Forward, 0.43f)
            .Glossy()
            .At(0, 0, length / 2),
        Extrude(arch(0.95f), 0.3f, 0.1f).Painted(theme.Trim).Glossy().At(0, 0, 0.14f),
        Extrude(arch(0.68f), 0.04f).Painted(Darker(theme.Trim, 0.9f)).At(0, 0, -0.02f),
    };
}

Shape BeltModel(const Theme& theme) {
    constexpr float Length = Outlet - Inlet;
    constexpr float Middle = (Outlet + Inlet) / 2;
    // Rollers stick out 0.06 beyond the bed on both sides. None is placed between z -1.8 and 1.8,
    // where the track meets the bed.
    const Shape roller =
        Cylinder(0.17f, BeltWidth + 0.42f, 0.06f, 8).Pointing(Axis::Right).Painted(theme.Frame).Glossy();
    return {
        RoundedBox({BeltWidth + 0.3f, 0.6f, Length}, 0.1f, 1).Painted(theme.Trim).At(0, -0.3f, Middle),
        Decal(BoxOutline({BeltWidth, Length})).Painted(Darker(theme.Trim, 0.75f)).At(0, 0.005f, Middle),
        roller.At(0, -0.3f, 1.8f).Repeated(3, {0, 0, 0.7f}),
        roller.At(0, -0.3f, -1.8f).Repeated(2, {0, 0, -0.7f}),
        HoodModel(theme, OutletLength).At(0, 0, Outlet),
        HoodModel(theme, InletLength).Turned(0, 180, 0).At(0, 0, Inlet),
    };
}

/// Arrows that slide on by their own spacing again and again, and so seem to travel with the belt.
void BeltArrows(Course& course, float x) {
    // One slide takes 0.8 / 2 = 0.4 seconds. The row starts at z -2.8 to 5.2 and ends at -3.6 to
    // 4.4, so the belt between -3 and 4 stays covered throughout and the jump back doesn't show.
    // Fewer arrows would leave a bare end.
    constexpr float Spacing = 0.8f;
    course.Dressing().AddMoving(
        [x](const Theme& theme) {
            const Shape arrow = ChevronModel(0.9f).Scaled(0.5f, 1, 1).Turned(0, 90, 0);
            return arrow.Painted(Lighter(theme.Trim, 0.2f)).At(x, 0.012f, Inlet + 0.2f).Repeated(11, {0, 0, Spacing});
        },
        [](SceneObject& part) {
            part.Add<PropTranslate>().Set(Curves::Linear(), Spacing / BeltSpeed, true, {0, 0, -Spacing});
        },
        Looks::Shadow::None);
}

void RideBelt(SceneObject& root, Sound sound) {
    root.Add<RigidBody>().SetKinematic(true);
    Harmful(root, 300);
    AudioNode& noise = Sounds::AddNode(root, sound);
    auto& mover = root.Add<Mover>();
    mover.AudNode = noise;
    // Equal limits leave no spread in speed, so loads keep their distance on the belt and stay in
    // step with its arrows.
    mover.VelocityMin = mover.VelocityMax = {0, 0, -BeltSpeed};
}

void BuildCactus(SceneObject& root) {
    AddRod(root, {0, 0.38f, 0}, {0, 0.9f, 0}, 0.38f);
    RideBelt(root, Sound::BeltLoop);
}

void BuildLog(SceneObject& root) {
    // Wider than the log by 0.1, to take in most of the spikes' length. The rod's ends are pulled
    // in by the same radius, so its round caps stop at the ends of the log, at -1 and 1.
    constexpr float Radius = LogRadius + 0.1f;
    AddRod(root, {0, 0, Radius - LogLength / 2}, {0, 0, LogLength / 2 - Radius}, Radius);
    RideBelt(root, Sound::RollLoop);
}

void Belt(Course& course, float x, ObstacleRsc load) {
    const bool logs = load == ObstacleRsc::SpikedLog;
    const float halfLength = logs ? LogLength / 2 : 0.5f;
    const Vector3 source{x, logs ? LogHeight : 0, Outlet + OutletLength / 2};
    // A log's sink is at -5.1, which puts its rear end at -4.1, well past the mouth at -3. A
    // cactus counts as 0.5 long each way and sinks at -4.1.
    const float sink = Inlet - 2 * halfLength - 0.1f;
    // The time covers a trip from the very back of the first hood: (7.6 + 5.1) / 2 = 6.35 seconds
    // for a log. The last value is the room for a load to shift along z and still be hidden: 0.75
    // for a log, which keeps its ends between 4.05 and 7.55 in a hood that spans 4 to 7.6.
    AddFeed(course, {load, source, sink, logs ? 2.6f : 1.7f, logs ? 3.8f : 2.8f,
                     (Outlet + OutletLength - sink) / BeltSpeed, OutletLength / 2 - halfLength - 0.05f});
    Solid(course, {x, -TrackDepth / 2, (Outlet + Inlet) / 2}, {BeltWidth + 0.3f, TrackDepth, Outlet - Inlet});
    course.Decorate([x](const Theme& theme) { return BeltModel(theme).At(x, 0, 0); });
    BeltArrows(course, x);
    for (const float z : {Outlet + OutletLength / 2, Inlet - InletLength / 2})
        course.Pillar({x, -0.3f, z}, 0.5f);
}

void BuildDreadmill(Course& course) {
    course.RevivePoint(2);
    WideView(course, 3, 19);
    // Half of the solid bed's width, so that track and bed meet without a gap: the first belt, at
    // 6, fills 5.2 to 6.8.
    constexpr float Half = BeltWidth / 2 + 0.15f;
    float reached = 0;
    // Belts must be listed by rising x, since each stretch of track starts where the last belt
    // ended. The first entry names the pair's type for the others.
    for (const auto& [x, load] : {std::pair{6.f, ObstacleRsc::Cactus},
                                  {9.6f, ObstacleRsc::SpikedLog},
                                  {13.2f, ObstacleRsc::Cactus},
                                  {16.8f, ObstacleRsc::SpikedLog}}) {
        course.Track(reached, x - Half);
        Belt(course, x, load);
        reached = x + Half;
    }
    course.Track(reached, 26);
    course.EndInCelebration(26);
}

} // namespace

void RegisterDreadmill() {
    RegisterObstacle(ObstacleRsc::Cactus, BuildCactus, [] { return Looks(CactusModel); });
    RegisterObstacle(ObstacleRsc::SpikedLog, BuildLog, [] {
        // The spin is put on the mesh's own part. The rod that hits is round about the same axis
        // and needs no turning.
        return Looks().AddMoving(LogModel, [](SceneObject& part) { part.Add<PropRotate>().Speed = {0, 0, 200}; });
    });
    Course::Register(ChunkRsc::Dreadmill, BuildDreadmill);
}
