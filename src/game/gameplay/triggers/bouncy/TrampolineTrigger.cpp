/*
 * Splits the avatars that land on it into rivals, which simply jump, and the player, whose bounces
 * are counted and spaced in time. A player on their feet jumps, while a ragdoll gets an upward
 * force that fades until ResetTrigger restores it.
 */
#include "game/gameplay/triggers/bouncy/TrampolineTrigger.h"

#include "BrambleFramework/animators/PropRotateCurve.h"
#include "BrambleFramework/animators/PropTranslate.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/player/PlayerMovementBase.h"
#include "game/gameplay/player/PlayerRagdollBase.h"

namespace {

constexpr float ImpulseKept = 0.75f;

} // namespace

void TrampolineTrigger::OnCreate() {
    Trigger::OnCreate();
    // Saved before a bounce can shrink Impulse, so that ResetTrigger has the configured value to
    // go back to.
    InitialImpulse = Impulse;
    AddSound(Owner());
}

void TrampolineTrigger::OnStart() {
    SceneObject* mesh = AddSquash(Owner());
    if (!mesh)
        return;
    Random& random = Random::Cosmetic();
    const float bobTime = random.Range(4.f, 6.f);
    mesh->Add<PropTranslate>().Set(IdleCurve, bobTime, true, {0, random.Range(-0.2f, -0.1f), 0});
    const float swayTime = random.Range(7.f, 13.f);
    mesh->Add<PropRotateCurve>().Set(IdleCurve, swayTime, true, {random.Range(1.f, 3.f), 0, 0});
}

void TrampolineTrigger::ResetTrigger() {
    Trigger::ResetTrigger();
    Impulse = InitialImpulse;
}

void TrampolineTrigger::Bounce(const Collision& collision) {
    const SceneObject& other = collision.OtherObject();
    // Looked up through the parents, so a collider below the object that holds these components
    // works too.
    auto* movement = other.GetInParents<PlayerMovementBase>();
    auto* ragdoll = other.GetInParents<PlayerRagdollBase>();
    if (other.Layer() != Layers::Avatar || !movement || !ragdoll)
        return;

    if (movement->Owner().Tag == Tags::PlrBot) {
        if (!ragdoll->IsRagdolled()) {
            SoundAndSquash();
            movement->Jump(JumpMult);
        }
        return;
    }
    // If TriggerLimit allows that many, an Impulse of 250 gives ragdoll pushes of 187.5, 140.6,
    // 105.5 and 79.1. After that it is below 100, and the player's jumps are refused as well.
    if (IsConsumed() || Time::Now() <= LastCollision + MutexTime || Impulse <= MinImpulse)
        return;

    IncrementTrigger();
    LastCollision = Time::Now();
    SoundAndSquash();
    if (ragdoll->IsRagdolled()) {
        Impulse *= ImpulseKept;
        ragdoll->AddForce(Axis::Up * Impulse);
    } else {
        movement->Jump(JumpMult);
    }
}
