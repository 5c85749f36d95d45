/*
 * Passes the player's crossing on to `Challenge`, according to `Type`.
 */
#include "game/challenge/ChallengeTrigger.h"

#include "game/challenge/Challenge.h"
#include "game/gameplay/triggers/PlayerTrigger.h"

void ChallengeTrigger::OnCreate() {
    Trigger::OnCreate();
    // Compares the laying cursor, not the player's progress: with n levels, a start created at
    // index n - 1 or later becomes the end.
    if (Type != Chal::Start || Challenge::LevelId() < std::ssize(Challenge::Levels()) - 1)
        return;
    Type = Chal::End;
    if (auto* action = Owner().Get<PlayerTrigger>())
        action->Remove();
}

void ChallengeTrigger::OnTrigger(Collider& other) {
    if (!AdmitPlayer(other.Owner()))
        return;
    switch (Type) {
    case Chal::Start:
        return Challenge::LevelStart();
    case Chal::Complete:
        return Challenge::LevelCompleted();
    case Chal::End:
        return Challenge::LevelEnd();
    }
}
