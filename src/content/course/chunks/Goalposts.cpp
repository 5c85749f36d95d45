/*
 * Lays out a football pitch where spiked balls are shot across the player's way and a swaying goal
 * waits at the end. BuildGoalposts replaces the track between PitchStart and PitchEnd with one
 * wide solid floor, dresses it with turf, lanes and chalk, and sets up a feed of boulders for each
 * lane. Balls leave a cannon beyond the +z touchline and roll to a net beyond the other. Running
 * through the goal's mouth sets off its own trigger, while touching a post or a ball is harmful.
 */
#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Feeds.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/obstacles/Boulder.h"
#include "game/gameplay/triggers/cheering/GoalTrigger.h"

using namespace Kit;

namespace {

constexpr float BallRadius = 0.55f;
constexpr float PitchStart = 4;
constexpr float PitchEnd = 20;
constexpr float PitchLeft = 4.4f; ///< The z of the touchlines.
constexpr float PitchRight = -1.7f;
constexpr float NetDepth = 1.4f;
constexpr Vector3 Muzzle{0, 1.1f, PitchLeft + 0.9f};
constexpr float GoalX = 17.5f;
constexpr float GoalHalfWidth = 1.15f;
constexpr float GoalHeight = 1.75f;
constexpr float GoalSway = 1.3f;

Color Grass(const Theme& theme) {
    return Lerp(Hex(0x3FC850), theme.Track, 0.15f);
}

/// A football with a spike on every patch.
Shape BoulderModel(const Theme& theme) {
    const Shape patch{Dome(BallRadius + 0.012f, 22, 10).Painted(theme.Hazard),
                      Cone(0.1f, 0.14f, 6).Painted(theme.Hazard).At(0, BallRadius - 0.01f, 0)};
    // One patch on top and five round it, 63.4 degrees down, are half the corners of an
    // icosahedron. Turning the half over gives all twelve, with the lower five falling midway
    // between the upper ones.
    const Shape half{patch, patch.Turned(63.4f, 0, 0).Around(5)};
    return Shape{Sphere(BallRadius, 16).Painted(theme.Stripe), half, half.Turned(180, 0, 0)}.Glossy();
}

void BuildBoulder(SceneObject& root) {
    auto& body = root.Add<RigidBody>();
    body.Mass = 120;
    body.AngularDrag = 0;
    // Holds the ball in its lane: knocks can't push it along the track.
    body.FreezePosition.x = true;
    Harmful(root, 440);
    auto& ball = root.Add<SphereCollider>();
    ball.Radius = BallRadius;
    ball.Bounciness = 0.55f;
    AudioNode& noise = Sounds::AddNode(root, Sound::RollLoop);
    auto& boulder = root.Add<Boulder>();
    boulder.AudNode = noise;
    boulder.VelocityMin = {0, 1.5f, -2.6f};
    boulder.VelocityMax = {0, 1.5f, -3.2f};
    // The spin of a ball that rolls without slipping at 2.9, midway between the two launch speeds
    // of 2.6 and 3.2. It is negative because the ball travels towards -z. With no angular drag,
    // the spin doesn't fade in flight.
    boulder.VelocityAng = {-2.9f / BallRadius, 0, 0};
}

/// Two posts and a bar, across z.
Shape FrameModel(float halfWidth, float height, float radius) {
    return {Capsule({0, 0, halfWidth}, {0, height, halfWidth}, radius, 8).Mirrored(Axis::Forward),
            Capsule({0, height, -halfWidth}, {0, height, halfWidth}, radius * 0.7f, 8)};
}

/// Cords over a patch of the x-y plane that begins at the origin.
Shape NetModel(Vector2 size) {
    const auto cord = [](float length) { return Cylinder(0.018f, length, 0, 4).At(0, length / 2, 0); };
    // Rounds to whole holes and then stretches them to fit: a side of 0.6 gets 2 holes of 0.3, and
    // so 3 cords. Both sides must be long enough for at least one hole, or the spacing would be
    // divided by zero.
    const glm::ivec2 holes = glm::round(size / 0.28f);
    return {cord(size.y).Repeated(holes.x + 1, {size.x / float(holes.x), 0, 0}),
            cord(size.x).Pointing(Axis::Right).Repeated(holes.y + 1, {0, size.y / float(holes.y), 0})};
}

/// Open at the back, to be run through.
Shape GoalModel(const Theme& theme) {
    const Shape side{NetModel({0.6f, GoalHeight}),
                     Hazardous(RoundedBox({1, 0.2f, 0.34f}, 0.09f, 1), theme).At(0.3f, 0.1f, 0)};
    return {
        Hazardous(FrameModel(GoalHalfWidth, GoalHeight, 0.14f), theme, {0, 1, 1}, 0.18f),
        FrameModel(GoalHalfWidth, GoalHeight, 0.05f).At(0.6f, 0, 0),
        side.At(0, 0, GoalHalfWidth).Mirrored(Axis::Forward),
        NetModel({0.6f, 2 * GoalHalfWidth}).Turned(90, 0, 0).At(0, GoalHeight, -GoalHalfWidth),
    };
}

void BuildGoal(SceneObject& root) {
    Harmful(root, 300);
    // Only the posts and their feet can be hit. The crossbar has no box of its own.
    for (const float side : {-1.f, 1.f})
        AddBox(root, {0.26f, GoalHeight / 2, side * GoalHalfWidth}, {0.76f, GoalHeight, 0.22f});
    Sliding(root, {0, 0, GoalSway}, {Curves::LoopSine(), 2.6f, 3.8f, {{0.25f, Sound::Slide}, {0.75f, Sound::Slide}}});
    // Narrower than the opening: it reaches 0.85 from the middle, while the posts' boxes begin at
    // 1.04. It belongs to the goal's own object and not to the track.
    SceneObject& mouth = AddVolume(root, "Mouth", {0.3f, 0.55f, 0}, {0.2f, 1, 2 * GoalHalfWidth - 0.6f});
    // This place is relative to the mouth, whose middle is 0.55 up, so the subtraction brings the
    // cannon to the height of the crossbar.
    AddCannons(mouth, mouth.Add<GoalTrigger>(), Sound::Applause, {{0, GoalHeight - 0.55f, GoalHalfWidth}});
}

/// Four units of mown turf, from the origin along +x.
Shape TurfModel(const Theme& theme) {
    // Spans both touchlines with 0.3 of grass to spare beyond each.
    constexpr float Width = PitchLeft - PitchRight + 0.6f;
    const Color grass = Grass(theme);
    const Shape line = Decal(BoxOutline({4, 0.08f})).At(2, 0.006f, 0);
    return {
        Shape{Decal(BoxOutline({4, Width})).Painted(grass).Striped(Lighter(grass, 0.13f), Axis::Right, 1),
              RoundedBox({4.2f, TrackDepth, Width + 0.3f}, 0.12f, 1).Painted(theme.Trim).At(0, -0.31f, 0)}
            .At(2, 0, (PitchLeft + PitchRight) / 2),
        line.At(0, 0, PitchLeft),
        line.At(0, 0, PitchRight),
    };
}

/// The cannon on one touchline, the net on the other, and the worn way between them.
Shape LaneModel(const Theme& theme) {
    const Outline barrel{{0, -1.3f}, {0.6f, -1.1f}, {0.8f, -0.6f}, {0.72f, 0.7f}};
    const Shape cannon{Lathe(barrel, 14).Painted(theme.Frame),
                       Torus(0.72f, 0.14f, 14, 6).Painted(theme.Trim).At(0, 0.7f, 0),
                       Decal(CircleOutline(0.7f, 14)).Painted(Darker(theme.Trim, 0.9f)).At(0, 0.68f, 0)};
    // Built with its opening at z 0 and its back at -NetDepth, so that moving it to PitchRight
    // sets the opening on the touchline.
    const Shape net{
        FrameModel(1, 1.4f, 0.08f).Turned(0, 90, 0),
        NetModel({2, 1.4f}).At(-1, 0, -NetDepth),
        NetModel({2, NetDepth}).Turned(-90, 0, 0).At(-1, 1.4f, 0),
        NetModel({NetDepth, 1.4f}).Turned(0, 90, 0).At(1, 0, 0).Mirrored(),
        RoundedBox({2.3f, 0.4f, NetDepth + 0.2f}, 0.1f, 1).Painted(theme.Trim).At(0, -0.22f, -NetDepth / 2),
    };
    return {
        cannon.Glossy().Turned(-72, 0, 0).At(Muzzle),
        net.At(0, 0, PitchRight),
        Decal(BoxOutline({2 * BallRadius + 0.3f, PitchLeft - PitchRight}))
            .Painted(Darker(Grass(theme), 0.3f))
            .At(0, 0.004f, (PitchLeft + PitchRight) / 2),
        ChevronModel(0.9f)
            .Scaled(0.55f, 1, 1)
            .Painted(Lighter(Grass(theme), 0.5f))
            .Turned(0, 90, 0)
            .At(0, 0.012f, PitchRight + 0.6f)
            .Repeated(6, {0, 0, 1}),
    };
}

/// The chalk at both ends: half a centre circle, and the box in which the goal slides.
Shape ChalkModel(const Theme&) {
    const auto stroke = [](Vector2 from, Vector2 to) {
        // The added 0.08 gives a straight line its width and lets lines overlap at the corners. It
        // works for strokes along x or z; a slanting one would come out as a filled box.
        return Decal(BoxOutline(glm::abs(to - from) + 0.08f)).At((from.x + to.x) / 2, 0, (from.y + to.y) / 2);
    };
    Outline arc = ArcOutline(1.24f, -90, 90, 12);
    // The inner edge runs back the other way, which closes the two arcs into one band, 0.08 wide
    // like the strokes.
    for (const Vector2 point : ArcOutline(1.16f, 90, -90, 12))
        arc.push_back(point);
    constexpr float Near = PitchStart + 0.25f;
    constexpr float Far = PitchEnd - 0.25f;
    constexpr float Front = GoalX - 0.5f;
    // GoalSway is added on this side alone, since the goal slides from its resting place towards
    // +z.
    constexpr float Left = GoalSway + GoalHalfWidth + 0.3f;
    constexpr float Right = -GoalHalfWidth - 0.3f;
    return Shape{
        stroke({Near, PitchLeft}, {Near, PitchRight}), Decal(arc).At(Near, 0, 0),
        Decal(CircleOutline(0.16f)).At(Near, 0, 0),    stroke({Far, PitchLeft}, {Far, PitchRight}),
        stroke({Front, Left}, {Front, Right}),         stroke({Front, Left}, {Far, Left}),
        stroke({Front, Right}, {Far, Right}),          Decal(CircleOutline(0.16f)).At(GoalX - 1.8f, 0, 0),
    }
        .At(0, 0.006f, 0);
}

void BuildGoalposts(Course& course) {
    course.Track(0, PitchStart);
    course.Track(PitchEnd, 28);
    course.RevivePoint(2);
    WideView(course, 3, GoalX - 2);

    // A z here: the back of the nets, at -3.1. The floor has to reach that far, because the balls
    // are simulated bodies and need ground under them until they are gone.
    constexpr float Far = PitchRight - NetDepth;
    Solid(course, {(PitchStart + PitchEnd) / 2, -TrackDepth / 2, (PitchLeft + 0.4f + Far) / 2},
          {PitchEnd - PitchStart, TrackDepth, PitchLeft + 0.4f - Far});
    // The turf comes in tiles of 4, so the pitch's length must be a multiple of that. From 4 to 20
    // it takes four, at 4, 8, 12 and 16.
    for (float x = PitchStart; x < PitchEnd; x += 4) {
        course.Decorate([x](const Theme& theme) { return TurfModel(theme).At(x, 0, 0); });
        for (const float z : {PitchLeft, PitchRight})
            course.Pillar({x + 0.6f, -0.3f, z});
    }
    for (const float x : {6.5f, 10.f, 13.5f}) {
        // The sink lies just inside the back of the net, 8.35 from the muzzle. A ball that keeps
        // the slowest speed of 2.6 gets there in about 3.2 seconds, within the 4 given last.
        AddFeed(course, {ObstacleRsc::Boulder, Muzzle + Vector3{x, 0, 0}, Far + 0.05f, 1.7f, 2.9f, 4});
        course.Decorate([x](const Theme& theme) { return LaneModel(theme).At(x, 0, 0); });
        course.Pillar({x, 0.6f, Muzzle.z + 0.3f}, 0.45f);
    }
    course.Mark(ChalkModel);
    course.Place(ObstacleRsc::Goal, {GoalX, 0, -0.1f});
    course.EndInCelebration(28);
}

} // namespace

void RegisterGoalposts() {
    RegisterObstacle(ObstacleRsc::Boulder, BuildBoulder, [] { return Looks(BoulderModel); });
    RegisterObstacle(ObstacleRsc::Goal, BuildGoal, [] { return Looks(GoalModel); });
    Course::Register(ChunkRsc::Goalposts, BuildGoalposts);
}
