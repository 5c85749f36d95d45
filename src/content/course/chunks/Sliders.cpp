#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Feeds.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "game/gameplay/course/spawning/ChunkPickup.h"

using namespace Kit;

namespace {

constexpr float Top = -0.02f; ///< A shade under the track, into which a slider runs like a drawer.
constexpr float Width = 2;
constexpr float Overlap = 0.2f;
constexpr float SwayStart = -0.3f;
constexpr float IslandLength = 2.8f;

/// One kind of sliding platform. All of them ease gently enough for a rider not to slip.
struct Slider {
    ObstacleRsc Kind;
    float Length;
    Vector3 Travel;
    float Fastest; ///< Seconds a cycle.
    bool Boost = false;

    bool Sways() const { return Travel.z != 0; }
};

constexpr Slider SmallSway{ObstacleRsc::SliderSmlSwy, 1.8f, {0, 0, 2.4f}, 2.9f};
constexpr Slider MediumSway{ObstacleRsc::SliderMedSwy, 2.6f, {0, 0, 2.4f}, 3};
constexpr Slider BoostSway{ObstacleRsc::SliderMedSwyBoost, 2.6f, {0, 0, 2.2f}, 3, true};
constexpr Slider SmallFerry{ObstacleRsc::SliderSmlFwd, 2, {2.2f, 0, 0}, 2.9f};
constexpr Slider MediumFerry{ObstacleRsc::SliderMedFwd, 2.8f, {2.8f, 0, 0}, 3.1f};

Shape SliderModel(const Theme& theme, const Slider& slider) {
    const Color deck = slider.Boost ? theme.Track : theme.Playful;
    const Shape arrows = ChevronModel(0.6f).At(0.36f, 0.006f, 0).Mirrored().Turned(0, slider.Sways() ? 90 : 0, 0);
    Shape model{
        RoundedBox({slider.Length - 0.24f, 0.3f, Width - 0.24f}, 0.08f).Painted(deck).Glossy(0.4f).At(0, -0.15f, 0),
        RoundedBox({slider.Length, 0.4f, Width}, 0.16f).Painted(Darker(theme.Playful, 0.35f)).Glossy().At(0, -0.24f, 0),
        Cylinder(0.22f, 1.1f, 0, 10).Painted(theme.Frame).Glossy().At(0, -0.95f, 0),
        RoundedBox({0.9f, 0.36f, 0.9f}, 0.14f, 1).Painted(theme.Frame).Glossy().At(0, WaterLevel + 0.3f, 0),
        arrows.Painted(slider.Boost ? theme.Playful : Colors::White).At(slider.Boost ? -PadLength / 2 : 0, 0, 0),
    };
    if (slider.Boost)
        model += PadModel(theme, slider.Length / 2, Width);
    return model;
}

void RegisterSlider(const Slider& slider) {
    const auto build = [slider](SceneObject& root) {
        AddBox(root, {0, -0.2f, 0}, {slider.Length, 0.4f, Width});
        if (slider.Boost)
            AddJumpVolume(root, slider.Length / 2, Width, 1.3f);
        Sliding(root, slider.Travel,
                {Curves::LoopSine(), slider.Fastest, 4, {{0.25f, Sound::Slide, 0.6f}, {0.75f, Sound::Slide, 0.6f}}});
    };
    RegisterObstacle(slider.Kind, build,
                     [slider] { return Looks([slider](const Theme& theme) { return SliderModel(theme, slider); }); });
}

/// Lays a slider and its rail after track that ends at `edge`, and returns where track must begin again.
float Crossing(Course& course, float edge, const Slider& slider) {
    const Vector3 start = slider.Sways() ? Vector3{edge + slider.Length / 2 + 0.03f, Top, SwayStart}
                                         : Vector3{edge + slider.Length / 2 - Overlap, Top, 0};
    Spawn(course, slider.Kind, start);

    const Vector3 spare = Normalised(slider.Travel) * 0.8f;
    const Vector3 from = Vector3{start.x, WaterLevel + 0.2f, start.z} - spare;
    const Vector3 to = from + slider.Travel + 2.f * spare;
    course.Decorate([=](const Theme& theme) {
        return Shape{Capsule(from, to, 0.14f, 8).Painted(Lighter(theme.Trim, 0.85f)).Glossy(),
                     KnobModel(theme, 0.3f).At(from), KnobModel(theme, 0.3f).At(to)};
    });
    course.Dressing().AddFoam({from.x, WaterLevel, from.z}, 0.3f).AddFoam({to.x, WaterLevel, to.z}, 0.3f);

    const float end = start.x + slider.Length / 2 + (slider.Sways() ? 0.03f : slider.Travel.x - Overlap);
    return end + (slider.Boost ? 1.2f : 0);
}

void BuildSliders(Course& course) {
    course.RevivePoint(2);
    float start = 0;
    float end = 4.5f;
    for (const Slider& slider : {SmallSway, MediumFerry, MediumSway, SmallFerry, BoostSway}) {
        course.Track(start, end);
        start = Crossing(course, end, slider);
        end = start + IslandLength;
        if (slider.Sways())
            Recentre(course, start + (slider.Boost ? 1.6f : 0));
    }
    course.Track(start, start + 10);
    course.EndInCelebration(start + 10);
    course.Add([](SceneObject& root) {
        auto& prize = root.Add<ChunkPickup>();
        prize.Rsc = PickupRsc::Coin;
        prize.OffsetPos = {0, 0.55f, 0};
    });
}

} // namespace

void RegisterSliders() {
    for (const Slider& slider : {SmallSway, MediumSway, BoostSway, SmallFerry, MediumFerry})
        RegisterSlider(slider);
    Course::Register(ChunkRsc::Sliders, BuildSliders);
}
