#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr Vector3 BlockSize{1.3f, 0.6f, 2.2f};
constexpr float SpikeLength = 0.22f;
constexpr float Lift = 1.55f; ///< Of the spikes' tips at rest: just over the avatar, so as to hide little of it.
constexpr float PostZ = 1.65f;

Shape CrusherModel(const Theme& theme) {
    const float middle = SpikeLength + BlockSize.y / 2;
    const Shape spike = SpikeModel(0.15f, SpikeLength + 0.04f).Pointing(-Axis::Up);
    const Shape sleeve{Cylinder(0.27f, 0.5f, 0.08f, 10).At(0, 0, PostZ), Capsule({0, 0, 1}, {0, 0, PostZ}, 0.15f, 8)};
    return {
        Hazardous(RoundedBox(BlockSize, 0.2f), theme, {1, 0.6f, 1}, 0.26f).At(0, middle, 0),
        spike.At(-0.42f, SpikeLength + 0.04f, -0.84f).Repeated(5, {0, 0, 0.42f}).Mirrored(),
        sleeve.Painted(Darker(theme.Trim, 0.2f)).Glossy().At(0, middle, 0).Mirrored(Axis::Forward),
    };
}

void BuildCrusher(SceneObject& root) {
    Harmful(root, 320);
    AddBox(root, {0, (SpikeLength + BlockSize.y) / 2, 0}, BlockSize + Vector3{-0.1f, SpikeLength, 0});
    Sliding(root, {0, -Lift, 0}, {Curves::Slam(), 2.0f, 3.4f, {{0.42f, Sound::WindUp}, {0.5f, Sound::Slam}}});
}

void BuildCrushers(Course& course) {
    course.Track(0, 26);
    course.RevivePoint(2);
    for (const float x : {6.f, 10.5f, 15.f}) {
        course.Place(ObstacleRsc::Crusher, {x, Lift, 0});
        for (const float z : {-PostZ, PostZ})
            course.Pillar({x, Lift + 1.1f, z}, 0.16f);
        course.Decorate([x](const Theme& theme) {
            return KnobModel(theme, 0.26f).At(x, Lift + 1.2f, PostZ).Mirrored(Axis::Forward);
        });
    }
    course.EndInCelebration(26);
}

} // namespace

void RegisterCrushers() {
    RegisterObstacle(ObstacleRsc::Crusher, BuildCrusher, [] { return Looks(CrusherModel); });
    Course::Register(ChunkRsc::Crushers, BuildCrushers);
}
