/*
 * Plays the effects found under VFX/ beside an avatar in a small piece of the game's world, and
 * photographs them at fixed moments with the studio's camera. Shoot builds the set once, then
 * hands the effects one by one to AddStrip, which puts one in its place, steps the game from
 * moment to moment and fills a row of the sheet. Five rows make a sheet.
 */
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "content/course/kit/TrackModels.h"
#include "content/world/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/foundation/Settings.h"
#include "game/foundation/resources/ResourceNames.h"

#include <fmt/format.h>

namespace {

// Seconds since the effect was placed. They must ascend, as AddStrip runs the game by the
// difference between neighbours.
constexpr std::array Moments{0.05f, 0.12f, 0.22f, 0.35f, 0.5f, 0.7f, 1.f};
constexpr int EffectsASheet = 5;

/// Puts an effect where the game would, next to an avatar at the origin.
SceneObject& Place(const Template& effect) {
    const std::string& name = effect.Name();
    if (name == "Dizzy")
        return effect.Instantiate({0, 1.35f, 0}, Euler(90, 0, 0));
    if (name == "Shield" || name == "FoeExplode")
        return effect.Instantiate();
    if (name == "Teleport")
        return effect.Instantiate({0, 0.6f, 0}, NoRotation);
    if (name == "Splash")
        return effect.Instantiate({0, WaterLevel, -2.5f}, NoRotation);

    // Effects not named above share this spot, a little to the side of the avatar and above the
    // ground.
    SceneObject& copy = effect.Instantiate({0.3f, 0.8f, -0.6f}, NoRotation);
    if (name == "FoeCharge")
        for (ParticleSystem* particles : copy.GetAllInChildren<ParticleSystem>())
            particles->StartSize = 4;
    return copy;
}

void AddStrip(Studio& studio, ContactSheet& sheet, const Template& recipe) {
    const Ref<SceneObject> effect = Place(recipe);
    // Worked out before time runs, because the effect may be gone before its last picture.
    const Vector3 centre = effect->Position() + Vector3{0, 0.3f, 0};
    float now = 0;
    for (const float moment : Moments) {
        // Runs just what is missing: from 0.05 to 0.12 that is 0.07 s. RunSeconds rounds to whole
        // frames, so the captions can be off by a fraction of a frame.
        studio.RunSeconds(moment - now);
        now = moment;
        studio.Aim(centre + Vector3{-3, 2.6f, -3}, centre, 42);
        sheet.Add(fmt::format("{} {:.2f}", recipe.Name(), moment), studio.Photograph(250, 250));
    }
    // An effect can end by itself within the second, so the reference is tested first.
    if (effect)
        effect->Destroy();
}

void Shoot(Studio& studio) {
    Settings::Init();
    SceneObject& world = SceneObject::Create("World");
    AddWorld(world);
    world.AddChild("Track", {-4, 0, 0}).Add<MeshRenderer>(Mesh::Make(TrackModel(Theme::Of({}), 12).Data()));
    Resources::Load<Template>(ResourceNames::GetModel(EnumValues<AvatarRsc>()[1]))->Instantiate({}, Euler(0, 200, 0));

    std::vector<std::string> paths = Resources::Paths("VFX/");
    // Unwanted paths go before the list is cut into sheets, so the sheets have no gaps. The whole
    // path is searched for the wanted parts.
    std::erase_if(paths, [&](const std::string& path) { return !studio.Wants(path); });
    // Twelve effects give sheets of 5, 5 and 2, numbered 1 to 3.
    for (std::size_t first = 0; first < paths.size(); first += EffectsASheet) {
        ContactSheet sheet(int(Moments.size()));
        for (std::size_t i = first; i < std::min(first + EffectsASheet, paths.size()); ++i)
            AddStrip(studio, sheet, *Resources::Load<Template>(paths[i]));
        studio.Save(fmt::format("effects-{}", first / EffectsASheet + 1), sheet.Compose());
    }
}

const Subject Effects("effects", "A strip of each effect", Shoot);

} // namespace
