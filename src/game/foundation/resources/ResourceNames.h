#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/resources/AvatarRsc.h"
#include "game/foundation/resources/CourseRsc.h"

/// Turns the resource enumerations into paths, and keeps one theme's course in memory.
class ResourceNames {
public:
    static std::string Get(ChunkRsc rsc) { return "Chunks/" + ToString(rsc); }
    static std::string Get(ControllerRsc rsc) { return "Avatars/Controllers/" + ToString(rsc); }
    static std::string Get(ObstacleRsc rsc) { return "Obstacles/" + ToString(rsc); }
    static std::string Get(PickupRsc rsc) { return "Pickups/" + ToString(rsc); }
    static std::string Get(PropRsc rsc) { return "Props/" + ToString(rsc); }
    static std::string GetAudio(AvatarRsc rsc) { return "Avatars/AudioPacks/" + ToString(rsc); }
    static std::string GetDef(AvatarRsc rsc) { return "Avatars/Definitions/" + ToString(rsc); }
    static std::string GetModel(AvatarRsc rsc) { return "Avatars/Models/" + ToString(rsc); }

    /// False for an identifier that was never set, which is logged with the place of the `object` that holds it.
    template <NamedEnum Rsc>
    static bool IsValid(Rsc rsc, const SceneObject* object = nullptr) {
        if (rsc == Rsc::ErrorNotSet)
            LogInvalid(ToString(rsc), object);
        return rsc != Rsc::ErrorNotSet;
    }

    /// Loads every chunk and obstacle with its variant in `theme`, so that none is made during the run.
    static void Preload(ThemeRsc theme);
    /// Releases what was preloaded.
    static void Unload();

private:
    static void LogInvalid(std::string_view name, const SceneObject* object);

    static inline std::vector<TemplatePtr> Cache;
};
