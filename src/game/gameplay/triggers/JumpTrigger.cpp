/*
 * Makes a grounded visitor jump; a player in the air still uses up a firing, since admission comes
 * before the ground test.
 */
#include "game/gameplay/triggers/JumpTrigger.h"

#include "game/gameplay/player/PlayerMovementBase.h"

void JumpTrigger::OnTrigger(Collider& other) {
    const SceneObject& visitor = other.Owner();
    if (visitor.Tag != Tags::PlrBot && !AdmitPlayer(visitor))
        return;
    if (auto* movement = visitor.Get<PlayerMovementBase>(); movement && movement->IsGrounded())
        movement->Jump(JumpMult);
}
