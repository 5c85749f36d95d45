#pragma once

#include "game/gameplay/triggers/Trigger.h"

/// Makes its own position the revive point as the player passes.
class RevivePosTrigger : public Trigger {
protected:
    void OnTrigger(Collider& other) override;
};
