#pragma once

#include "game/gameplay/triggers/Trigger.h"

/// A trigger that is armed afresh by a revive, since the player comes by again.
class ReviveTrigger : public Trigger {
protected:
    void OnEnable() override;
};
