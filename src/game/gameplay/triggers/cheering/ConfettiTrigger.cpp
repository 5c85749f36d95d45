/*
 * Admits the player and starts a routine that plays the sound and fires the cannons in pairs.
 */
#include "game/gameplay/triggers/cheering/ConfettiTrigger.h"

void ConfettiTrigger::OnTrigger(Collider& other) {
    if (AdmitPlayer(other.Owner()))
        StartRoutine(Spawn(PairDelay));
}

Routine ConfettiTrigger::Spawn(float delay) {
    PlaySound();
    for (std::size_t i = 0; i < TfmVfx.size(); ++i) {
        // With five cannons it waits before indices 2 and 4, which gives two, two and one.
        if (delay > 0 && i != 0 && i % 2 == 0)
            co_await Seconds(delay);
        Burst(i, Owner());
    }
}
