/*
 * Takes a pickup from its idle spin through collection to removal. When the player enters, the
 * reward is credited at once, and a routine then animates the mesh and destroys the object after
 * CollectTime. If the object is disabled during that time, OnDisable destroys it instead.
 */
#include "game/gameplay/course/spawning/Pickup.h"

#include "BrambleFramework/animators/PropRotate.h"
#include "BrambleFramework/animators/PropTranslate.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/physics/Collider.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/services/social/SocialManager.h"

void Pickup::OnCreate() {
    LoadMesh(RscMesh);
    Col = Owner().Get<Collider>();
    // Without a mesh, PropRot stays empty and Consume skips the animation but still spawns the
    // effects and removes the object.
    if (ThemedMesh) {
        PropRot = ThemedMesh->Add<PropRotate>();
        PropRot->Speed = IdleRot;
    }
}

void Pickup::OnDisable() {
    // The obstacle that it rides on may go idle in mid-flight, and would bring it back for ever.
    if (Collected)
        Owner().Destroy();
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag != Tags::Player || !Col)
        return;
    Collected = true;
    // Switched off before the reward is paid, so that another of the player's colliders cannot
    // collect it again during the animation.
    Col->SetEnabled(false);
    Process();
    StartRoutine(Consume());
}

void Pickup::Process() {
    switch (RscMesh) {
    case PickupRsc::Coin:
        // With a multiplier of 2, a coin pays 2 and a mega coin twice Coins::Mega.
        Coins::Add(Coins::Mult());
        break;
    case PickupRsc::MegaCoin:
        Coins::Add(Coins::Mega * Coins::Mult());
        SocialManager::ReportAchievement(GPGSIds::achievement_mega_coin, 100, false);
        break;
    case PickupRsc::Shield:
        Shields::Add(Shields::Mult());
        break;
    // An unset kind pays nothing, yet the pickup is still consumed.
    default:
        LogWrap::LogError("Invalid pickup resource ID on " + Owner().Name, this);
    }
}

Routine Pickup::Consume() {
    if (PropRot) {
        PropRot->Speed = CollectRot;
        PropRot->Owner().Add<PropTranslate>().Set(CollectCurve, CollectTime, true, CollectTrans);
    }
    SpawnEffect(CollectVfx, Owner().Position());
    SpawnEffect(CollectText, Owner().Position());
    co_await Seconds(CollectTime);
    Owner().Destroy();
}
