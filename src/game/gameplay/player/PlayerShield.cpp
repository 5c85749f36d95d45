#include "game/gameplay/player/PlayerShield.h"

#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerMovement.h"

void PlayerShield::OnCreate() {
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
    if (!Shield)
        Shield = SpawnEffect(Vfx::PfbShield(), Owner().Position(), Owner().Rotation(), &Owner());
}

void PlayerShield::Deactivate() {
    if (Shield)
        Shield->Destroy();
    // The bubble lingers until the end of the frame, but must not take a second hit.
    Shield = nullptr;
}

void PlayerShield::Consume(bool playerSurvived) {
    Deactivate();
    if (auto* movement = Owner().Get<PlayerMovement>())
        movement->ShieldConsumed(playerSurvived);
    EventManager::FireShieldConsumed(ShieldConsumedEventArgs(playerSurvived));
}
