#include "content/world/World.h"

#include "content/course/kit/TrackModels.h"
#include "content/kit/Solids.h"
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

/// It belongs to the scene, not to a chunk, so it is older than any match and takes none of its obstacle ids.
void AddSea(SceneObject& scene) {
    constexpr float Depth = 20;
    SceneObject& sea = scene.AddChild("Sea", {0, WaterLevel, 0});
    auto& volume = sea.Add<BoxCollider>();
    volume.IsTrigger = true;
    volume.Centre = {0, -Depth / 2, 0};
    volume.Size = {2 * Sea::Reach, Depth, 2 * Sea::Reach};
    // Before the knockout, which takes away the speed that makes the splash.
    sea.Add<Sea>().PfbSplash = Resources::Load<Template>("VFX/Splash");
    auto& knockout = sea.Add<DamageTrigger>();
    knockout.Indestructible = true;
    knockout.TriggerLimit = 0;
}

} // namespace

void Surroundings::OnCreate() {
    const MeshPtr sheet = Mesh::Make(Kit::Decal(Kit::BoxOutline(Vector2{WaterSide})).Data());
    Water = Owner().Add<MeshRenderer>(sheet, Material::Make(Shading::Water));
    Water->CastShadows = false;
}

void Surroundings::OnLateFrame() {
    if (const Theme& theme = Theme::Of(Avatars::GetActiveDefinition().Theme); &theme != Shown)
        Show(theme);
    if (const Camera* camera = Camera::Main())
        Owner().SetPosition({camera->Owner().Position().x, WaterLevel, 0});
}

void Surroundings::Show(const Theme& theme) {
    Shown = &theme;
    Atmosphere::Current.Sky = theme.Sky;
    Atmosphere::Current.Horizon = theme.Horizon;
    Water->Mat->Tint = theme.Water;
}

Surroundings& AddWorld(SceneObject& scene) {
    SceneObject& sun = scene.AddChild("MainLight", {}, Euler(62, 55, 0));
    sun.Add<Light>();
    sun.Add<MainLight>().IntensityBloomOff = 1;
    AddSea(scene);
    return scene.AddChild("Surroundings", {0, WaterLevel, 0}).Add<Surroundings>();
}
