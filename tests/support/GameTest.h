#pragma once

#include "engine/prefs/Prefs.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "support/EngineTest.h"

/// The game on a fresh data folder. A test first stores whatever earlier launches should have left in the preferences,
/// and then starts the game; the static managers start once a process, as each test has its own.
class GameTest : public EngineTest {
protected:
    /// Runs the start-up sequence on an empty scene. No time is fetched: `Settings::SetServerTime` makes it trusted.
    void StartUp() { Settings::Init(); }
    // TODO(MainMenu): Boot(): StartUp(), load the scene "Main" and run until the title screen stands

    /// Makes a root object with one component.
    template <class T>
    T& Spawn(std::string name = "Test") {
        return SceneObject::Create(std::move(name)).Add<T>();
    }
};
