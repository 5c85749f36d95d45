#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr Vector3 Hub{0, 2, 0.9f};
constexpr float ArmLength = 1.35f;
constexpr float BowlRadius = 0.58f;
constexpr float PostZ = 1.75f;
constexpr float PostSetBack = 1;
constexpr float PlankLength = 4.2f;
constexpr float PlankWidth = 1.7f;
constexpr float Step = 0.5f; ///< What each see-saw lifts the avatar by.

/// One of two toothed ladles, end to end, that turn about x.
Shape LadleModel(const Theme& theme) {
    const Shape bowl{
        Hazardous(Dome(BowlRadius, 90, 14), theme, Axis::Right, 0.2f),
        Lathe({{0, BowlRadius - 0.08f}, {BowlRadius * 0.6f, BowlRadius * 0.55f}, {BowlRadius - 0.05f, 0}}, 14)
            .Painted(Darker(theme.Hazard, 0.3f)),
        Torus(BowlRadius - 0.02f, 0.06f, 14, 5).Painted(theme.Hazard).Segmented(theme.Stripe, 14).Glossy(),
        SpikeModel(0.08f, 0.2f).Pointing(-Axis::Up).At(BowlRadius - 0.03f, 0, 0).Around(7),
    };
    return {bowl.Pointing(Axis::Forward).At(0, -ArmLength, -0.15f),
            Capsule({}, {0, BowlRadius - ArmLength, 0}, 0.08f, 8).Painted(Darker(theme.Trim, 0.2f)).Glossy()};
}

Shape HubModel(const Theme& theme) {
    return Cylinder(0.24f, 0.3f, 0.08f).Pointing(Axis::Right).Painted(theme.Trim).Glossy();
}

void BuildScoop(SceneObject& root) {
    Harmful(root, 500);
    for (const float side : {-1.f, 1.f})
        AddBall(root, {0, side * ArmLength, 0}, BowlRadius - 0.08f);
    Turning(root, {360, 0, 0}, {Curves::Linear(), 4, 6.6f, {{0.1f, Sound::Scoop}, {0.6f, Sound::Scoop}}});
}

Shape PlankModel(const Theme& theme) {
    const Shape handle = Tube({{-0.2f, 0, 0}, {-0.16f, 0.26f, 0}, {0.16f, 0.26f, 0}, {0.2f, 0, 0}}, 0.05f, 0.05f, 6);
    return {
        RoundedBox({PlankLength, 0.3f, PlankWidth}, 0.12f)
            .Painted(theme.Playful)
            .Striped(Lighter(theme.Playful, 0.4f), Axis::Right, PlankLength / 8)
            .Glossy(0.5f)
            .At(0, -0.15f, 0),
        handle.Painted(theme.Frame).Glossy().At(1.55f, 0, PlankWidth / 2 - 0.12f).Mirrored().Mirrored(Axis::Forward),
        Cylinder(0.2f, PlankWidth + 0.7f, 0.06f).Pointing(Axis::Forward).Painted(theme.Trim).Glossy().At(0, -0.25f, 0),
    };
}

void BuildPlank(SceneObject& root) {
    AddBox(root, {0, -0.15f, 0}, {PlankLength, 0.3f, PlankWidth});
    Turning(root, {0, 0, 11}, {Curves::Sine(), 3, 4, {{0.25f, Sound::Creak}, {0.75f, Sound::Creak}}});
}

void Scoop(Course& course, float x, float height) {
    const Vector3 hub = Hub + Vector3{x, height, 0};
    const Vector3 postTop{x + PostSetBack, hub.y, PostZ};
    course.Place(ObstacleRsc::Scoop, hub);
    course.Pillar(postTop, 0.17f);
    course.Decorate([=](const Theme& theme) {
        return Shape{Tube({hub, hub + Vector3{0.8f, 0, 0.1f}, postTop}, 0.09f, 0.09f).Painted(theme.Frame).Glossy(),
                     KnobModel(theme, 0.27f).At(postTop)};
    });
}

/// A see-saw up from track that ends at `edge`. Returns where the higher track begins.
float SeeSaw(Course& course, float edge, float height) {
    constexpr float Gap = 0.06f;
    const Vector3 pivot{edge + Gap + PlankLength / 2, height + Step / 2, 0};
    course.Place(ObstacleRsc::TeeterTotters, pivot);
    for (const float side : {-1.f, 1.f}) {
        const Vector3 bearing = pivot + Vector3{0, -0.25f, side * (PlankWidth / 2 + 0.35f)};
        course.Pillar(bearing, 0.24f);
        course.Decorate([=](const Theme& theme) { return KnobModel(theme, 0.33f).At(bearing); });
    }
    const float end = edge + PlankLength + 2 * Gap;
    Recentre(course, end, height + Step);
    return end;
}

void BuildScoopRun(Course& course) {
    course.Track(0, 7.5f);
    course.RevivePoint(2);
    Scoop(course, 5, 0);
    course.Track(SeeSaw(course, 7.5f, 0), 16.5f, {.Height = Step});
    Scoop(course, 14.2f, Step);
    course.Track(SeeSaw(course, 16.5f, Step), 25.5f, {.Height = 2 * Step});
    Scoop(course, 23.2f, 2 * Step);
    Act(course, 25.2f, PlayerAction::Jump);
    course.Track(25, 36);
    course.EndInCelebration(36);
}

} // namespace

void RegisterScoopRun() {
    RegisterObstacle(ObstacleRsc::Scoop, BuildScoop,
                     [] { return Looks(HubModel).AddAround(LadleModel, 2, Axis::Right); });
    RegisterObstacle(ObstacleRsc::TeeterTotters, BuildPlank, [] { return Looks(PlankModel); });
    Course::Register(ChunkRsc::ScoopRun, BuildScoopRun);
}
