#include "content/effects/WaterSplash.h"

#include "BrambleFramework/util/Loading.h"
#include "content/course/kit/TrackModels.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerRagdoll.h"

namespace {

/// How high the hips are when the rest of the body first touches.
constexpr float TouchHeight = 0.35f;

} // namespace

void WaterSplash::OnEnable() {
    Listen(EventManager::OnKnockout, &WaterSplash::OnKnockout);
}

void WaterSplash::OnKnockout() {
    StartRoutine(Watch(Scene::FindWithTag<PlayerRagdoll>(Tags::Player)));
}

Routine WaterSplash::Watch(Ref<PlayerRagdoll> ragdoll) {
    // The ragdoll may hear of the knockout after this does.
    co_await NextFrame();
    while (ragdoll && ragdoll->IsRagdolled() && ragdoll->GetRagdollRoot()) {
        if (const Vector3 hips = ragdoll->GetRagdollRoot()->Position(); hips.y < WaterLevel + TouchHeight) {
            SpawnEffect(Util::LoadResourceGO("VFX/Splash"), {hips.x, WaterLevel, hips.z});
            co_return;
        }
        co_await NextFrame();
    }
}
