#pragma once

#include "game/gameplay/triggers/Trigger.h"

/// Asks a stream for its next chunk as the player passes.
class LoadTrigger : public Trigger {
public:
    int StreamId = 0;

protected:
    void OnTrigger(Collider& other) override;
};
