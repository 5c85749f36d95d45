/*
 * Writes the player's level number into the text on its own object, and rewrites it whenever a
 * level starts. `OnStart` then decides whether the object stays.
 */
#include "game/challenge/ChallengeProgress.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/scene/SceneObject.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

void ChallengeProgress::OnCreate() {
    LocChallenge = Owner().Get<LocText>();
    Refresh();
}

void ChallengeProgress::OnEnable() {
    Listen(EventManager::OnChallenge, &ChallengeProgress::OnChallenge);
}

void ChallengeProgress::OnStart() {
    if (Settings::Mode != GameMode::Challenge)
        (Frame ? *Frame : Owner()).Destroy();
    else if (Frame && Challenge::ChallengeId() >= std::ssize(Challenge::Levels()))
        Frame->Destroy();
}

void ChallengeProgress::OnChallenge(const ChallengeEventArgs& e) {
    // Completion is announced before the progress goes up, so the new number can only be read at
    // the next start.
    if (e.Type == Chal::Start)
        Refresh();
}

void ChallengeProgress::Refresh() {
    LocChallenge->SetVars({Challenge::GetLogicalLevel()});
}
