/*
 * Enabling the ragdoll starts a five-second wait that ends in the knockout event, on which
 * BotManager destroys the rival; nothing is destroyed here.
 */
#include "game/modes/royale/BotRagdoll.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventManager.h"
#include "game/modes/royale/PlayerBot.h"

namespace ObstaclesBot {

namespace {

constexpr float DespawnDelay = 5;

} // namespace

void PlayerRagdoll::OnCreate() {
    PlayerRagdollBase::OnCreate();
    PlrBot = Owner().Get<PlayerBot>();
    // The knockout camera finds the player's root bone by its tag.
    if (SceneObject* root = GetRagdollRoot())
        root->Tag = SceneObject::Untagged;
}

void PlayerRagdoll::Enable(bool enable) {
    PlayerRagdollBase::Enable(enable);
    // Switching the ragdoll off must not start the wait, or a rival still running would be
    // removed.
    if (enable)
        StartRoutine(Despawn());
}

Routine PlayerRagdoll::Despawn() {
    co_await Seconds(DespawnDelay);
    EventManager::FireKnockoutBot(KnockoutBotEventArgs(PlrBot.Get()));
}

} // namespace ObstaclesBot
