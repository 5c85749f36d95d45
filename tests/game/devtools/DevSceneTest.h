#pragma once

#include "engine/ui/graphics/Text.h"
#include "support/GameTest.h"

/// Opens one of the developer's scenes as `--scene` does, before any start-up.
class DevSceneTest : public GameTest {
protected:
    void Open(std::string_view scene) {
        Scene::Load(scene);
        RunFrames(3);
    }

    static Text& TextOf(std::string_view name) { return *FindUi(name)->Get<Text>(); }

    /// The entries of information since they were last taken that have `part` in them.
    std::vector<std::string> TakeInfo(std::string_view part) {
        std::vector<std::string> entries = TakeLog(Console::Level::Info);
        std::erase_if(entries, [&](const std::string& entry) { return entry.find(part) == entry.npos; });
        return entries;
    }
};
