/*
 * Looks at the player's x at a fixed interval and spawns a foe once it has stayed the same for the
 * idle limit. A game start or a revive begins the watch, and a knockout stops it. The foe that was
 * sent is kept in a reference, and the count stays at zero for as long as that is set.
 */
#include "game/gameplay/foe/FoeManager.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/TutorialMove.h"

namespace {

constexpr float SafeUpToX = 1;
constexpr float CheckInterval = 1;

} // namespace

void FoeManager::OnEnable() {
    Listen(EventManager::OnGame, &FoeManager::Activate);
    Listen(EventManager::OnRevive, &FoeManager::Activate);
    Listen(EventManager::OnKnockout, &FoeManager::Deactivate);
}

bool FoeManager::IsDangerZone(float x) {
    const GameMode mode = Settings::Mode;
    return x > SafeUpToX || mode == GameMode::Versus || (mode == GameMode::Scream && TutorialMove::IsMsgDone);
}

void FoeManager::Activate() {
    // A run that was left without a knockout may still have its watch going.
    Deactivate();
    PlayerTfm = Scene::FindWithTag(Tags::Player);
    if (PlayerTfm)
        StartRoutine(TrackPlayer());
}

Routine FoeManager::TrackPlayer() {
    float lastX = PlayerTfm->Position().x;
    float elapsed = 0;
    while (PlayerTfm) {
        const float x = PlayerTfm->Position().x;
        // The comparison is exact, so a change of x in either direction restarts the count. With a
        // limit of 5, five looks in a row that find x unchanged send the foe.
        elapsed = !FoeObj && IsDangerZone(x) && x == lastX ? elapsed + CheckInterval : 0;
        // The first test matters for a limit of 0, which would otherwise send a foe after a moving
        // player too.
        if (elapsed > 0 && elapsed >= IdleLimit) {
            elapsed = 0;
            SendFoe();
        }
        lastX = x;
        co_await Seconds(CheckInterval);
    }
}

void FoeManager::SendFoe() {
    const TemplatePtr foe = Util::LoadResourceGO(ResourceNames::Get(PropRsc::Foe));
    if (!foe)
        return;
    FoeObj = foe->Instantiate();
    FoeObj->SetParent(&Owner());
    LogWrap::LogFormat(this, LogCat::Game, "Player has not moved forwards for {0}s - a foe was spawned", IdleLimit);
}
