#pragma once

#include "game/gameplay/triggers/Trigger.h"
#include "game/gameplay/triggers/cheering/Confetti.h"

/// A goal mouth with a coin in it. The player who gets in earns confetti and an achievement.
class GoalTrigger : public Trigger, public Confetti {
protected:
    void OnCreate() override;
    void OnTrigger(Collider& other) override;
};
