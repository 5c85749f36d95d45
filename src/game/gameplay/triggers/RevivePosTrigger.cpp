/*
 * Stores the object's position as the revive point once the player is admitted.
 */
#include "game/gameplay/triggers/RevivePosTrigger.h"

#include "game/gameplay/knockout/Revive.h"

void RevivePosTrigger::OnTrigger(Collider& other) {
    if (AdmitPlayer(other.Owner()))
        Revive::Pos = Owner().Position();
}
