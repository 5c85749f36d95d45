/*
 * Drives the game through `DebugInput` in an endless routine. Each round waits a random time,
 * picks a mode if the main menu is up, then either holds the run flag or clicks the next screen.
 */
#include "game/devtools/DebugAutomation.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/TutorialMove.h"

void DebugAutomation::OnCreate() {
    if (!Enabled)
        PlatformDestroy::OnCreate();
    DbgInput = Owner().Get<DebugInput>();
    // Tells `DebugInput::ProcessMove` to leave the movement flags alone, as it would overwrite
    // them from the keyboard each frame.
    IsEnabled = Enabled;
}

void DebugAutomation::OnStart() {
    if (Enabled)
        StartRoutine(Run());
}

Routine DebugAutomation::Run() {
    for (;;) {
        co_await Seconds(Random::Cosmetic().Range(MenuDelayMin, MenuDelayMax));
        // Let go first so that it is not held in menus. During play it is set again below before
        // the routine next waits.
        DebugInput::MoveNorm = false;

        if (Scene::FindWithTag(Tags::MainMenu)) {
            const GameMode mode = Random::Cosmetic().Pick(EnumValues<GameMode>());
            EventManager::FireMode(ModeEventArgs(mode));
            LogWrap::LogFormat(LogCat::Game, "Automation changed game mode to {0}", mode);
            co_await Seconds(MenuDelayMin);
        }

        if (Settings::IsGameplay() && TutorialMove::IsMsgDone)
            DebugInput::MoveNorm = true;
        else
            DbgInput->Next();
    }
}
