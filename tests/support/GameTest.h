#pragma once

#include "engine/core/Format.h"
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
    /// Starts up, loads the scene "Main", and runs until the title screen takes input.
    void Boot();
    /// On the title screen: picks the mode by its buttons.
    void ChooseMode(GameMode mode);
    /// Boots if need be, picks the mode, taps Play, skips the intro and closes the tutorial's message. The player is
    /// then in control, though the avatar runs by itself for its first moments. Not for Versus.
    void StartRun(GameMode mode = GameMode::Endless);
    /// Knocks the player out, skips the slow motion, declines any offer, and runs until the game-over screen stands.
    void EndRun();
    /// From the game-over screen back to the title screen.
    void Restart();
    /// Runs until the control can be tapped, and fails the test if that takes longer than `seconds`.
    void WaitFor(std::string_view control, double seconds = 10);

    /// Makes a root object with one component.
    template <class T>
    T& Spawn(std::string name = "Test") {
        return SceneObject::Create(std::move(name)).Add<T>();
    }
};
