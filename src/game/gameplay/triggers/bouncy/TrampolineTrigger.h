#pragma once

#include "game/gameplay/triggers/ReviveTrigger.h"
#include "game/gameplay/triggers/bouncy/Bouncer.h"

/// Throws up whoever lands on its solid collider: a running avatar as a jump, the player's ragdoll ever more weakly.
/// Rivals bounce without using it up.
class TrampolineTrigger : public ReviveTrigger, public Bouncer {
public:
    static constexpr float MinImpulse = 100;  ///< At or below it, the trampoline is slack until a revive.
    static constexpr float MutexTime = 0.25f; ///< Seconds between two bounces at the least.

    TweenCurvePtr IdleCurve; ///< Of its bobbing and swaying.

    void Bounce(const Collision& collision);
    void ResetTrigger() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnContact(const Collision& collision) override { Bounce(collision); }

private:
    float InitialImpulse = 0;
};
