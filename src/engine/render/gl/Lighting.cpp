/*
 * Gathers what all draws of a picture share into one uniform block and uploads it to binding point
 * 0. Positions are stored relative to the eye, which keeps the numbers small far from the origin.
 * The key light comes in from the caller, who can get it from `KeyLight::Find`, while the point
 * lights are collected here.
 */
#include "engine/render/gl/Lighting.h"

#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxLamps = 4;
/// The water's pattern repeats after this distance and this time, so the shader can do with small numbers.
constexpr float WaterSpan = 240;
constexpr double WaterPeriod = 1000;

/// The block `Scene` of common.glsl, which says what the members mean.
struct SceneBlock {
    // Only matrices and four-vectors, which std140 rules lay out without padding. The order has to
    // stay that of the shader's block.
    Matrix4 OffsetToClip;
    Matrix4 OffsetToMap;
    Vector4 Ahead;
    Vector4 ToKey;
    Vector4 KeyColor;
    Vector4 Sky;
    Vector4 Horizon;
    Vector4 SkyFill;
    Vector4 GroundFill;
    Vector4 Rim;
    Vector4 Fog;
    Vector4 ShadowFit;
    Vector4 Drift;
    std::array<Vector4, MaxLamps> LampPlaces{};
    std::array<Vector4, MaxLamps> LampColors{};
};

// Takes the lamps nearest to the eye, up to `MaxLamps`; slots left over stay zero.
void AddLamps(SceneBlock& block, Vector3 eye) {
    std::vector<const Light*> lamps;
    Light::ForEachLive([&](const Light& light) {
        // A range of zero would make the inverse square below infinite.
        if (light.Type == LightType::Point && light.Range > 0)
            lamps.push_back(&light);
    });
    // Stable, so lamps at equal distances keep the order in which they were visited.
    std::ranges::stable_sort(lamps, {},
                             [&](const Light* lamp) { return glm::distance(lamp->Owner().Position(), eye); });
    for (std::size_t i = 0; i < std::min(lamps.size(), MaxLamps); ++i) {
        block.LampPlaces[i] = {lamps[i]->Owner().Position() - eye, 1 / (lamps[i]->Range * lamps[i]->Range)};
        block.LampColors[i] = ToVector(lamps[i]->Tint * lamps[i]->Intensity);
    }
}

} // namespace

KeyLight KeyLight::Find() {
    std::optional<KeyLight> key;
    Light::ForEachLive([&](const Light& light) {
        if (!key && light.Type == LightType::Directional)
            key = {light.Owner().Forward(), light.Tint, light.Intensity};
    });
    // With no directional light in the scene, a daylight from a fixed direction stands in; with
    // several, the first one visited wins.
    return key.value_or(KeyLight{Euler(60, 40, 0) * Axis::Forward, Light::Daylight, 1});
}

void UploadLighting(const Camera& camera, const View& view, const KeyLight& key, const Shadows& shadows) {
    const Atmosphere& air = Atmosphere::Current;
    // Distance * rate - start * rate runs from 0 at the fog's start to 1 at its end: for 20 to 120
    // the rate is 0.01 and the offset -0.2. The minimum keeps the division finite when both ends
    // coincide.
    const float fogRate = 1 / std::max(air.FogEnd - air.FogStart, 0.01f);
    SceneBlock block{
        .OffsetToClip = view.OffsetToClip(),
        .OffsetToMap = shadows.OffsetToMap,
        .Ahead = {view.Forward(), 0},
        .ToKey = {-key.Direction, 0},
        .KeyColor = ToVector(key.Tint.WithAlpha(key.Intensity)),
        .Sky = ToVector(air.Sky),
        .Horizon = ToVector(air.Horizon),
        .SkyFill = ToVector(air.SkyFill),
        .GroundFill = ToVector(air.GroundFill),
        .Rim = ToVector(air.Rim),
        .Fog = {fogRate, -air.FogStart * fogRate, 0, 0},
        .ShadowFit = {shadows.TexelSize, 1 / std::max(camera.ShadowDistance, 0.01f), 0, 0},
        .Drift = {glm::mod(Vector2(view.Position.x, view.Position.z), WaterSpan), std::fmod(Time::Now(), WaterPeriod),
                  0},
    };
    AddLamps(block, view.Position);

    static const GlBuffer buffer;
    // This also binds the buffer to the general target, through which `glBufferData` writes.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
}
