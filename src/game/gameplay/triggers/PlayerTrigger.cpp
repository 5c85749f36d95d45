/*
 * Admits the player, performs the one configured action on the movement component and then, if
 * asked, aligns the avatar with a target over a set time. Rivals fail the admission and are left
 * alone.
 */
#include "game/gameplay/triggers/PlayerTrigger.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "game/gameplay/player/PlayerMovementBase.h"

void PlayerTrigger::SetTrigger(PlayerAction plrAction, bool triggerExit) {
    PlrAction = plrAction;
    TriggerExit = triggerExit;
}

void PlayerTrigger::OnTrigger(Collider& other) {
    auto* movement = AdmitPlayer(other.Owner()) ? other.Owner().Get<PlayerMovementBase>() : nullptr;
    if (!movement)
        return;
    Perform(*movement);
    if (Align)
        movement->Align(AlignTarget ? *AlignTarget : Owner(), AlignDuration);
}

void PlayerTrigger::Perform(PlayerMovementBase& movement) const {
    switch (PlrAction) {
    case PlayerAction::Cheer:
        return movement.Cheer();
    case PlayerAction::CheerFireworks:
        return movement.CheerFireworks();
    case PlayerAction::Climb:
        return movement.Climb();
    case PlayerAction::DiveRoll:
        return movement.DiveRoll();
    case PlayerAction::Idle:
        return movement.SetIdleType(IdleType::Normal);
    case PlayerAction::IdleUneasy:
        return movement.SetIdleType(IdleType::Uneasy);
    case PlayerAction::Jump:
        // Of these actions, the jump alone asks for ground first. In the air it is dropped, not
        // put off, though the firing has been counted.
        if (movement.IsGrounded())
            movement.Jump(1);
        return;
    case PlayerAction::Run:
        return movement.SetRunType(RunType::Normal);
    case PlayerAction::Sidestep:
        return movement.SetRunType(RunType::Sidestep);
    // ErrorNotSet, the default, lands here, so a trigger that was given no action logs an error
    // when the player passes.
    default:
        LogWrap::LogErrorFormat(this, "Unhandled player action type {0} on {1}", PlrAction, Owner());
    }
}
