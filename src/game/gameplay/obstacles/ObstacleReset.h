#pragma once

#include "game/gameplay/triggers/Trigger.h"

/// Makes every damaging obstacle that enters idle, so that its spawn point can use it again.
class ObstacleReset : public Trigger {
protected:
    void OnTrigger(Collider& other) override;
};
