#pragma once

#include "game/gameplay/triggers/Trigger.h"
#include "game/gameplay/triggers/bouncy/Bouncer.h"

/// A ball round its object's origin. It bounces the player off its top, and knocks out one who meets its front or back.
class BigBallTrigger : public Trigger, public Bouncer {
public:
    static constexpr float SweetAngle = 30;  ///< Degrees either side of square to the course within which it bounces.
    static constexpr float MutexTime = 0.2f; ///< Seconds between two bounces at the least.

    void Bounce(const Collision& collision);

protected:
    void OnCreate() override;
    void OnStart() override { AddSquash(Owner()); }
    void OnContact(const Collision& collision) override { Bounce(collision); }

private:
    void Repel(const SceneObject& player, Vector3 direction);
};
