/*
 * Sets up the sun, the sea that knocks out, and the surroundings that dress the scene in the theme
 * of the active avatar. AddWorld creates the light first, because Surroundings keeps a reference
 * to it. From then on OnLateFrame compares the theme with the one shown, calls Show when it
 * differs, and moves the water sheet and the air along with the camera. The sea's trigger volume
 * is a separate object and stays where it is.
 */
#include "content/world/World.h"

#include "content/course/kit/TrackModels.h"
#include "content/kit/Solids.h"
#include "content/themes/Ambience.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/course/Sea.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/menus/cameras/MainLight.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

constexpr float WaterSide = 180;

/// They are born ahead of the camera, mostly over the water that it sees.
SceneObject& AddMotes(SceneObject& surroundings, const Ambience::Motes& motes) {
    // Falling motes start around height 5, while rising or floating ones start at 0.8, just above
    // the water. As a child of the surroundings the emitter keeps its distance to the camera.
    SceneObject& air = surroundings.AddChild("Air", {15, motes.Gravity > 0 ? 5 : 0.8f, 3.5f});
    ParticleSystem& drift = Fx::AddEmitter(air, motes.Look);
    drift.Loops = true;
    drift.Rate = motes.Rate;
    drift.Shape = EmissionShape::Box({20, 1.5f, 13});
    drift.StartLifetime = {3.5f, 5};
    drift.StartSpeed = {0.2f, 0.6f};
    drift.StartSize = {motes.Size * 0.6f, motes.Size};
    drift.StartColors = {motes.Tint};
    drift.Spin = {-90, 90};
    drift.Gravity = motes.Gravity;
    drift.Drag = 0.5f;
    return air;
}

/// It belongs to the scene, not to a chunk, so it is older than any match and takes none of its obstacle ids.
void AddSea(SceneObject& scene) {
    constexpr float Depth = 20;
    SceneObject& sea = scene.AddChild("Sea", {0, WaterLevel, 0});
    auto& volume = sea.Add<BoxCollider>();
    volume.IsTrigger = true;
    // Half the depth down, so that the top of the volume is level with the water.
    volume.Centre = {0, -Depth / 2, 0};
    volume.Size = {2 * Sea::Reach, Depth, 2 * Sea::Reach};
    // Before the knockout, which takes away the speed that makes the splash.
    sea.Add<Sea>().PfbSplash = Resources::Load<Template>("VFX/Splash");
    auto& knockout = sea.Add<DamageTrigger>();
    knockout.Indestructible = true;
    knockout.TriggerLimit = 0;
}

} // namespace

// Show tints this material, so the water must exist before the first call.
void Surroundings::OnCreate() {
    const MeshPtr sheet = Mesh::Make(Kit::Decal(Kit::BoxOutline(Vector2{WaterSide})).Data());
    Water = Owner().Add<MeshRenderer>(sheet, Material::Make(Shading::Water));
    Water->CastShadows = false;
}

void Surroundings::OnLateFrame() {
    // Comparing addresses is enough, as each theme is one row of a table. Shown starts as null, so
    // the first frame always applies a theme.
    if (const Theme& theme = Theme::Of(Avatars::GetActiveDefinition().Theme); &theme != Shown)
        Show(theme);
    if (const Camera* camera = Camera::Main())
        Owner().SetPosition({camera->Owner().Position().x, WaterLevel, 0});
}

void Surroundings::Show(const Theme& theme) {
    Shown = &theme;
    const Ambience& ambience = Ambience::Of(theme);
    Atmosphere::Current = {.Sky = theme.Sky,
                           .Horizon = theme.Horizon,
                           .SkyFill = ambience.SkyFill,
                           .GroundFill = ambience.GroundFill,
                           .Rim = ambience.Rim,
                           .FogStart = ambience.FogStart};
    Water->Mat->Tint = theme.Water * ambience.WaterLight;
    Sun->Tint = ambience.Key;
    // There is no air on the first call. Later the old emitter must go, or the motes of both
    // themes would mix.
    if (Air)
        Air->Destroy();
    Air = AddMotes(Owner(), ambience.Drift);
}

Surroundings& AddWorld(SceneObject& scene) {
    SceneObject& sun = scene.AddChild("MainLight", {}, Euler(62, 55, 0));
    Light& light = sun.Add<Light>();
    sun.Add<MainLight>().IntensityBloomOff = 1;
    AddSea(scene);
    return scene.AddChild("Surroundings", {0, WaterLevel, 0}).Add<Surroundings>(light);
}
