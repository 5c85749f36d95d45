/*
 * Decides whether a knockout may be bought off and, on a teleport event, brings the ragdoll back
 * to the stored point and fires the revive. The point and the number of claims are static, so
 * other classes can set them without an instance, and a restart clears both.
 */
#include "game/gameplay/knockout/Revive.h"

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"
#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "game/services/AdManager.h"

namespace {

constexpr float OfferChance = 0.333f;
constexpr int ShortRun = 30;         ///< A run up to this score is not worth saving.
constexpr int BeginnerKnockouts = 3; ///< A player with no more than these is left to learn the game first.

} // namespace

bool Revive::IsAvailable() {
    // All of these must hold, and the limits differ in kind: a score of 30 fails and 31 passes, 3
    // knockouts fail and 4 pass. A single claim rules out further offers until a restart sets the
    // count back to 0.
    return Random::Shared().Value() <= OfferChance && Claims <= 0 && Stats::LastRun > ShortRun &&
           Stats::TotalKO > BeginnerKnockouts && CanPay() && IsModeValid();
}

bool Revive::CanPay() {
    // One shield is enough by itself. Without any, a video must be supported, off its cooldown and
    // ready.
    return Shields::Total > 0 || (AdManager::IsSupported() && AdManager::IsCooldownComplete() &&
                                  AdManager::IsVideoReady(AdManager::VideoReviveId));
}

bool Revive::IsModeValid() {
    const GameMode mode = Settings::Mode;
    return mode == GameMode::Endless || mode == GameMode::Scream ||
           (mode == GameMode::Challenge && !Challenge::Completed());
}

void Revive::OnEnable() {
    Listen(EventManager::OnTeleport, &Revive::Activate);
    Listen(EventManager::OnRestart, &Revive::Deactivate);
}

void Revive::Activate() {
    StartRoutine(Teleport());
}

void Revive::Deactivate() {
    Pos = {};
    Claims = 0;
}

Routine Revive::Teleport() {
    co_await Seconds(0.4);
    const Ref<PlayerRagdoll> ragdoll = Scene::FindWithTag<PlayerRagdoll>(Tags::Player);
    Ref<SceneObject> departure;
    if (SceneObject* root = ragdoll ? ragdoll->GetRagdollRoot() : nullptr)
        departure = SpawnEffectWithSound(Vfx::PfbTeleport(), root->Position(), NoRotation, root);

    co_await Seconds(0.75);
    // The ragdoll may have gone during the wait, so it is tested again before use.
    if (!ragdoll)
        co_return;
    // The effect was attached to the ragdoll's root. Detaching it before the move leaves it at the
    // place of departure.
    if (departure)
        departure->SetParent(nullptr);
    ragdoll->Owner().SetPosition(Pos);
    ragdoll->Deactivate();
    SpawnEffectWithSound(Vfx::PfbTeleport(), Pos + Axis::Up);
    EventManager::FireRevive();
}
