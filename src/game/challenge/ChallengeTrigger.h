#pragma once

#include "game/foundation/events/EventEnums.h"
#include "game/gameplay/triggers/Trigger.h"

/// Starts a level, completes it or ends the campaign as the player passes. In the last goal, a start becomes the end.
class ChallengeTrigger : public Trigger {
public:
    Chal Type = Chal::Start;

protected:
    void OnCreate() override;
    void OnTrigger(Collider& other) override;
};
