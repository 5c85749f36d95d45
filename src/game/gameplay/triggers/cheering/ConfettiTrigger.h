#pragma once

#include "game/gameplay/triggers/Trigger.h"
#include "game/gameplay/triggers/cheering/Confetti.h"

/// Fires its confetti cannons pair by pair as the player passes.
class ConfettiTrigger : public Trigger, public Confetti {
public:
    float PairDelay = 0.25f; ///< Seconds.

protected:
    void OnTrigger(Collider& other) override;

private:
    Routine Spawn(float delay);
};
