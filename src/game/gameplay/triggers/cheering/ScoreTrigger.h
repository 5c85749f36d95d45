#pragma once

#include "game/gameplay/triggers/ReviveTrigger.h"

/// Sends up one firework as the player passes a score marker.
class ScoreTrigger : public ReviveTrigger {
protected:
    void OnTrigger(Collider& other) override;

private:
    Routine FireworkSingle();
};
