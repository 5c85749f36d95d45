/*
 * Wraps the shared actions of the base, which work the animator and the body, with what the local
 * player adds: sounds, events and triggers for Versus. Which of these an action gets differs from
 * one to the next. Starting a new action usually means calling the base first and announcing it
 * afterwards.
 */
#include "game/gameplay/player/PlayerMovement.h"

#include "BrambleFramework/util/Loading.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerAudio.h"
#include "game/modes/versus/Versus.h"
#include "game/rewards/avatars/AvatarDef.h"

void PlayerMovement::OnCreate() {
    PlayerMovementBase::OnCreate();
    // Needs the base's `OnCreate` to have fetched `Anim`. Without a player or a definition the
    // animator keeps the controller it has.
    if (const auto* player = Owner().Get<Player>(); player && player->Definition)
        Anim->SetController(Util::LoadResourceRAC(ResourceNames::Get(player->Definition->Controller)));
    PlrAudio = Owner().Get<PlayerAudio>();
}

void PlayerMovement::OnEnable() {
    Listen(EventManager::OnRevive, &PlayerMovement::OnRevive);
}

void PlayerMovement::OnRevive() {
    StartRoutine(ResetGait());
}

// Goes through the overrides, so the normal gait is also relayed to Versus, one frame after the
// revive.
Routine PlayerMovement::ResetGait() {
    co_await NextFrame();
    SetIdleType(IdleType::Normal);
    SetRunType(RunType::Normal);
}

void PlayerMovement::PlayJumpSound() {
    if (PlrAudio)
        PlrAudio->Jump();
}

// Shared by `Jump` and `Bounce`, so listeners and Versus see a bounce as a jump.
void PlayerMovement::AnnounceJump() {
    PlayJumpSound();
    EventManager::FireJump();
    Versus::AnimSetTrigger(HashJump);
}

void PlayerMovement::Jump(float forceMult) {
    PlayerMovementBase::Jump(forceMult);
    AnnounceJump();
}

void PlayerMovement::Bounce(Vector3 forceMult) {
    PlayerMovementBase::Bounce(forceMult);
    AnnounceJump();
}

void PlayerMovement::Cheer() {
    PlayerMovementBase::Cheer();
    if (PlrAudio)
        PlrAudio->Victory();
    EventManager::FireVictory();
    Versus::AnimSetTrigger(HashCheer);
}

void PlayerMovement::CheerFireworks() {
    // The base calls the virtual `Cheer`, which lands in the override above. Sound, event and
    // relay come from there and must not be repeated here.
    PlayerMovementBase::CheerFireworks();
    StartRoutine(Fireworks());
}

// Bursts come 0.75, 1 and 1.25 seconds after the call. The position is read anew for each, so they
// follow an avatar that moves.
Routine PlayerMovement::Fireworks() {
    co_await Seconds(0.75);
    SpawnEffectWithSound(Vfx::PfbFireworks(), Owner().Position() + Vector3{0, 2.5f, -0.5f});
    co_await Seconds(0.25);
    SpawnEffect(Vfx::PfbFireworks(), Owner().Position() + Vector3{3, 2.75f, 1});
    co_await Seconds(0.25);
    SpawnEffect(Vfx::PfbFireworks(), Owner().Position() + Vector3{5, 3, 0});
}

void PlayerMovement::Climb() {
    PlayerMovementBase::Climb();
    PlayJumpSound();
    Versus::AnimSetTriggerRoot(HashClimb);
}

void PlayerMovement::DiveRoll() {
    PlayerMovementBase::DiveRoll();
    PlayJumpSound();
    Versus::AnimSetTrigger(HashDiveRoll);
}

void PlayerMovement::ShieldConsumed(bool playerSurvived) {
    if (PlrAudio)
        PlrAudio->Shield(playerSurvived);
    PlayerMovementBase::ShieldConsumed(playerSurvived);
}

void PlayerMovement::SetIdleType(IdleType type) {
    PlayerMovementBase::SetIdleType(type);
    Versus::AnimSetInteger(HashIdleType, int(type));
}

void PlayerMovement::SetRunType(RunType type) {
    PlayerMovementBase::SetRunType(type);
    Versus::AnimSetInteger(HashRunType, int(type));
}
