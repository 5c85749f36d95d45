/*
 * Builds two waves of five totems that slide across narrow floors one after another. Every totem
 * runs the same looping slide along z, and Wave gives each a greater lag behind the first, so the
 * crossing ripples along +x. The grooves painted under them use the same spacing and travel as the
 * totems.
 */
#include "content/Curves.h"
#include "content/course/Chunks.h"
#include "content/course/chunks/Totem.h"
#include "content/course/kit/Course.h"
#include "content/course/kit/Moves.h"
#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr float RestZ = 1.45f;
// Half of this is 2. A totem backed off to z 1.57, with its radius of 0.36, still stands within
// it.
constexpr float FloorWidth = 4;
constexpr int WaveLength = 5;
constexpr float Spacing = 1.1f; ///< Leaves nowhere to stand inside a wave.
constexpr float Lag = 0.088f;   ///< A slow wave travels at a runner's pace, and a fast one draws away.

/// It faces the runner, with a crown of spikes and its wings spread.
Shape GliderModel(const Theme& theme) {
    const Shape feather = Sphere(0.09f, 6).Scaled(2.6f, 1, 0.7f).At(0.2f, 0, 0);
    const Shape wing{feather.Painted(theme.Trim).Turned(0, 0, 65), feather.Painted(theme.Frame).Turned(0, 0, 35)};
    const Shape crown{Cylinder(0.27f, 0.12f, 0.04f, 10).Painted(theme.Frame),
                      SpikeModel(0.09f, 0.24f).Turned(20, 0, 0).At(0, 0.04f, 0.18f).Around(5)};
    // Turns the face from +z to -x, where the runner comes from, which also spreads the wings
    // along z.
    return Shape{TotemModel(theme), wing.At(0.3f, 0.72f, -0.05f).Mirrored(), crown.Glossy().At(0, 1.27f, 0)}.Turned(
        0, -90, 0);
}

void BuildGlider(SceneObject& root) {
    AddTotem(root, {});
    // Before each crossing it backs off a little.
    const Curve sway{{0, 0}, {0.1f, -0.04f}, {0.42f, 1}, {0.5f, 1}, {0.6f, 1.04f}, {0.92f, 0}};
    // A curve value of 1 is the full 2.9 units over to z -1.45, and the 0.04 overshoot is 0.116
    // units. The curve is back at 0 by 0.92, so it meets its own start, and each cue falls midway
    // through a crossing.
    Sliding(root, {0, 0, -2 * RestZ},
            {Curves::Make(sway), 3.3f, 4.4f, {{0.26f, Sound::Slide, 0.6f}, {0.76f, Sound::Slide, 0.6f}}});
}

Shape Groove(const Theme& theme) {
    return Decal(Rounded(BoxOutline({0.2f, 2 * RestZ + 0.4f}), 0.1f)).Painted(Lerp(theme.Track, theme.Trim, 0.6f));
}

void Wave(Course& course, float from) {
    std::vector<Course::Dancer> dancers;
    for (float place = 0; place < WaveLength; ++place)
        dancers.push_back({ObstacleRsc::TotemSwy, {from + place * Spacing, 0, RestZ}, place * Lag});
    // Lags run from 0 to 0.352 in steps of 0.088. The totem without lag must stay first, since the
    // others follow its loop.
    course.PlaceInStep(dancers);
    course.Mark([from](const Theme& theme) {
        return Groove(theme).At(from, 0, 0).Repeated(WaveLength, {Spacing, 0, 0});
    });
}

void BuildTotemCascade(Course& course) {
    course.Track(0, 5);
    course.RevivePoint(2);
    WatchBothSides(course, 2, 21);
    course.Track(5, 11, {.Width = FloorWidth});
    Wave(course, 5.8f);
    course.Track(11, 14);
    course.Track(14, 20, {.Width = FloorWidth});
    Wave(course, 14.8f);
    // The row runs from the wave's second totem to its fourth.
    course.Coins(15.9f, 18.1f, 2);
    course.Track(20, 28);
    course.EndInCelebration(28);
}

} // namespace

void RegisterTotemCascade() {
    RegisterObstacle(ObstacleRsc::TotemSwy, BuildGlider, [] { return Looks(GliderModel); });
    Course::Register(ChunkRsc::TotemCascade, BuildTotemCascade);
}
