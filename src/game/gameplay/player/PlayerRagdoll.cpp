/*
 * Adds impact sounds and a dizzy effect to the shared ragdoll. The base calls `Configure` and then
 * `Enable(false)` while it is being created, so both overrides run before any knockout.
 */
#include "game/gameplay/player/PlayerRagdoll.h"

#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerPart.h"

void PlayerRagdoll::OnEnable() {
    Listen(EventManager::OnKnockout, &PlayerRagdoll::Activate);
}

void PlayerRagdoll::Configure() {
    PlayerRagdollBase::Configure();
    for (const Ref<RigidBody>& bone : RagdollRbody)
        bone->Owner().Add<PlayerPart>().SetAudio(Owner().Get<PlayerAudio>());
}

void PlayerRagdoll::Enable(bool enable) {
    PlayerRagdollBase::Enable(enable);
    SetDizzy(enable);
}

void PlayerRagdoll::SetDizzy(bool enable) {
    // The old effect goes first, so enabling twice in a row leaves one set of stars.
    if (VfxDizzy)
        VfxDizzy->Destroy();
    VfxDizzy = nullptr;
    if (!enable || !TfmHead)
        return;
    // The head bone's -x points out of the top of the head.
    VfxDizzy = SpawnEffect(Vfx::PfbDizzy(), TfmHead->ToWorld({-0.4f, 0, 0}), TfmHead->Rotation() * Euler(0, 90, 0),
                           TfmHead.Get());
}
