#pragma once

#include "game/gameplay/triggers/Trigger.h"

/// Awards the achievement for topping the hill between the spinners.
class SpinCycleTrigger : public Trigger {
protected:
    void OnTrigger(Collider& other) override;
};
