/*
 * Keeps course templates loaded in a shared cache until it is emptied.
 */
#include "game/foundation/resources/ResourceNames.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/resources/Resources.h"

#include <algorithm>

void ResourceNames::Preload(ThemeRsc theme) {
    // Every run preloads, mostly what is held already.
    const auto hold = [](const std::string& path) {
        // A path without a template yields an empty pointer, which the search lets in once at
        // most.
        if (TemplatePtr loaded = Resources::Load<Template>(path); std::ranges::find(Cache, loaded) == Cache.end())
            Cache.push_back(std::move(loaded));
    };
    const auto holdAll = [&](const auto& kinds) {
        for (const auto kind : kinds) {
            hold(Get(kind));
            // `Fist` under `Winter` gives `Obstacles/Fist`, then `Obstacles/FistWinter`.
            hold(Get(kind) + ToString(theme));
        }
    };
    holdAll(EnumValues<ChunkRsc>());
    holdAll(EnumValues<ObstacleRsc>());
}

void ResourceNames::Unload() {
    if (Cache.empty())
        return;
    // The cache lets go first, since templates it still held would count as used.
    Cache.clear();
    Resources::UnloadUnused();
}

void ResourceNames::LogInvalid(std::string_view name, const SceneObject* object) {
    LogWrap::LogErrorFormat("Invalid resource ID {0}{1}", name, object ? " on " + object->Path() : "");
}
