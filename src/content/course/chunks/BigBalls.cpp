#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "game/gameplay/triggers/bouncy/BigBallTrigger.h"

using namespace Kit;

namespace {

constexpr float Radius = 1.3f;
constexpr float LowestTop = -0.35f;
constexpr float Bob = 1.4f;
constexpr float PadJump = 1.25f;
constexpr float PadToBall = 2.3f; ///< Where a jump from the pad comes down on a ball that is low.
constexpr float BallToBall = 3.4f;
constexpr float Lag = 0.7f; ///< Of a second ball: with it, a good start off the pad is good for both.
constexpr float BallToTrack = 1.55f;

/// Striped where it knocks out, with a friendly cap where it bounces.
Shape BallModel(const Theme& theme) {
    return {
        Sphere(Radius, 24).Painted(theme.Hazard).Segmented(theme.Stripe, 12).Glossy(),
        Dome(Radius + 0.015f, 32, 24).Painted(theme.Playful).Glossy(),
        Torus(Radius * 0.53f, 0.05f, 24, 5).Painted(Colors::White).At(0, Radius * 0.85f, 0),
        Extrude(Rounded(StarOutline(5, 0.36f, 0.18f), 0.05f, 1), 0.12f, 0.03f)
            .Painted(Colors::White)
            .Turned(90, 90, 0)
            .At(0, Radius - 0.02f, 0),
        Cylinder(0.3f, 1.2f, 0, 10).Painted(theme.Frame).Glossy().At(0, -Radius - 0.5f, 0),
    };
}

Shape SwimRingModel(const Theme& theme) {
    return Torus(Radius + 0.15f, 0.24f, 24).Painted(theme.Frame).Segmented(Colors::White, 8).Glossy();
}

void BuildBall(SceneObject& root) {
    auto& trigger = Bouncy<BigBallTrigger>(root, 1.3f, Sound::BigBall);
    trigger.AnimTime = 0.8f;
    trigger.AnimScale = {1.12f, 0.85f, 1.12f};
    AddBall(root, {}, Radius);
    Sliding(root, {0, Bob, 0}, {Curves::LoopSine(), 2.6f, 3.9f, {{0.25f, Sound::Creak, 0.5f}}});
}

/// A pad that ends at `edge`, and balls to bounce across. Returns where track must begin again.
float Hop(Course& course, float edge, int count) {
    JumpPad(course, edge, PadJump);
    std::vector<Course::Dancer> balls;
    for (int i = 0; i < count; ++i) {
        const float x = edge + PadToBall + BallToBall * float(i);
        balls.push_back({ObstacleRsc::BigBall, {x, LowestTop - Radius, 0}, Lag * float(i)});
        course.Decorate([x](const Theme& theme) { return SwimRingModel(theme).At(x, WaterLevel + 0.08f, 0); });
        course.Dressing().AddFoam({x, WaterLevel, 0}, Radius + 0.4f);
    }
    course.PlaceInStep(balls);
    return balls.back().Position.x + BallToTrack;
}

void BuildBigBalls(Course& course) {
    course.Track(0, 5);
    course.RevivePoint(2);
    WatchBothSides(course, 3, 24);
    course.Track(Hop(course, 5, 1), 15);
    course.Track(Hop(course, 15, 2), 33);
    course.EndInCelebration(33);
}

} // namespace

void RegisterBigBalls() {
    RegisterObstacle(ObstacleRsc::BigBall, BuildBall, [] { return Looks(BallModel); });
    Course::Register(ChunkRsc::BigBalls, BuildBigBalls);
}
