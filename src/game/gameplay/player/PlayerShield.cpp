/*
 * Shows and hides the bubble on shield events, at creation and on a hit. The `Shield` reference
 * doubles as the state that `ShieldActive` reports.
 */
#include "game/gameplay/player/PlayerShield.h"

#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerMovement.h"

void PlayerShield::OnCreate() {
    // Owning shields is not enough; their use must be switched on as well.
    if (Shields::UseShield && Shields::Total > 0)
        Activate();
}

void PlayerShield::OnEnable() {
    Listen(EventManager::OnShield, &PlayerShield::OnShield);
}

void PlayerShield::OnShield(const ShieldEventArgs& e) {
    if (e.Active)
        Activate();
    else
        Deactivate();
}

void PlayerShield::Activate() {
    ShowShieldBubble(Shield, Owner(), true);
}

void PlayerShield::Deactivate() {
    ShowShieldBubble(Shield, Owner(), false);
}

void PlayerShield::Consume(bool playerSurvived) {
    // The bubble goes before the movement and the listeners hear of the hit. An avatar without
    // `PlayerMovement` still fires the event.
    Deactivate();
    if (auto* movement = Owner().Get<PlayerMovement>())
        movement->ShieldConsumed(playerSurvived);
    EventManager::FireShieldConsumed(ShieldConsumedEventArgs(playerSurvived));
}
