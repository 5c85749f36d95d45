#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Loads a scene, for buttons to bind. Scenes are built in one step at the start of the next frame, so each background
/// form does what its plain form does.
class LoadLevel : public Component {
public:
    std::string LevelName;

    void Load() const { LoadName(LevelName); }
    void LoadAsync() const { LoadNameAsync(LevelName); }
    static void LoadName(std::string_view levelName);
    static void LoadNameAsync(std::string_view levelName) { LoadName(levelName); }
    /// By its place among `Scene::Names`.
    static void LoadId(int levelId);
    static void LoadIdAsync(int levelId) { LoadId(levelId); }
};
