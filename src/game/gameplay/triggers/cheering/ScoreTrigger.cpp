/*
 * Starts a routine for the admitted player that flies a trail from beside the marker to a higher
 * point in one second, then sets off the burst there and stops the trail.
 */
#include "game/gameplay/triggers/cheering/ScoreTrigger.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/Vfx.h"

namespace {

constexpr Vector3 LaunchOffset{0, 0, 1.5f};
constexpr Vector3 BurstOffset{3, 2.25f, 0};
constexpr float FlightTime = 1;

} // namespace

void ScoreTrigger::OnTrigger(Collider& other) {
    if (AdmitPlayer(other.Owner()))
        StartRoutine(FireworkSingle());
}

Routine ScoreTrigger::FireworkSingle() {
    const Vector3 start = Owner().Position() + LaunchOffset;
    const Vector3 end = Owner().Position() + BurstOffset;
    // A child while it flies, so that a trigger that goes in mid-flight leaves no trail burning for ever.
    const Ref<SceneObject> trail = SpawnEffect(Vfx::PfbFireworkTrail(), start, NoRotation, &Owner());
    for (float elapsed = 0; elapsed < FlightTime; elapsed += Time::Delta()) {
        // The trail can vanish during a wait, so it is tested in each frame. The flight time runs
        // on without it, and the burst still comes.
        if (trail)
            trail->SetPosition(Slerp(start, end, elapsed / FlightTime));
        co_await NextFrame();
    }

    SceneObject* burst = SpawnEffectWithSound(Vfx::PfbFireworkSingle(), end);
    if (!trail)
        co_return;
    if (burst) {
        // From here the trail hangs on the burst and no longer on the trigger.
        trail->SetParent(burst);
        trail->SetLocalPosition({});
    }
    if (auto* sparks = trail->Get<ParticleSystem>())
        sparks->Stop();
}
