/*
 * Furnishes the end of a chunk with a cheer trigger, flames and a row of coins, all parented to
 * this component's object. OnCreate takes the end point from the neighbouring Chunk and does
 * nothing without one; Spawn can also be called directly with any other object as the end. Offsets
 * are added along the world's axes, without regard to the chunk's rotation.
 */
#include "game/gameplay/course/Celebration.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/Difficulty.h"
#include "game/gameplay/course/spawning/SpawnPickup.h"
#include "game/gameplay/triggers/PlayerTrigger.h"

namespace {

struct Fire {
    Vector3 Offset;
    float LifetimeFactor; ///< Longer-lived flames rise higher.
};

// Pairs mirrored across z, whose factor grows from 1 to 3 as they near the end point, so the last
// pair burns highest.
constexpr Fire Fires[]{
    {{-6, 0.65f, 1.35f}, 1},        {{-6, 0.65f, -1.35f}, 1}, {{-3.5f, 0.65f, 1.35f}, 1.5f},
    {{-3.5f, 0.65f, -1.35f}, 1.5f}, {{-1, 0.65f, 1.35f}, 3},  {{-1, 0.65f, -1.35f}, 3},
};

constexpr float MegaCoinChance = 0.05f;

} // namespace

void Celebration::OnCreate() {
    if (const Chunk* chunk = Owner().Get<Chunk>(); chunk && chunk->Endpoint)
        Spawn(*chunk->Endpoint);
}

void Celebration::Spawn(const SceneObject& endpoint) {
    const Vector3 end = endpoint.Position();
    // The box centre is raised by half its height of 2, so the volume reaches from the end point's
    // height to 2 above it.
    SpawnTrigger("CheerTrigger", end + Vector3{-5.5f, 0, 0}, {0, 1, 0}, {1, 2, 2})
        .Add<PlayerTrigger>()
        .SetTrigger(PlayerAction::CheerFireworks, false);
    SpawnFires(end);
    SpawnCoins(end);
}

void Celebration::SpawnFires(Vector3 end) {
    for (const Fire& fire : Fires)
        if (const SceneObject* flames =
                SpawnEffect(Vfx::PfbFireCalm(), end + fire.Offset, Owner().Rotation(), &Owner()))
            for (ParticleSystem* particles : flames->GetAllInChildren<ParticleSystem>())
                particles->LifetimeMultiplier *= fire.LifetimeFactor;
}

void Celebration::SpawnCoins(Vector3 end) {
    // The difficulty is tested first, so below Hard nothing is drawn from the shared generator
    // here.
    const bool mega = Difficulty::Curr() >= Diff::Hard && Random::Shared().Value() < MegaCoinChance;
    auto& row = SpawnTrigger("SPCoins", end + Vector3{-3.5f, 0.5f, 0}, {}, {2.5f, 0, 0}).Add<SpawnPickup>();
    row.SetRsc(mega ? PickupRsc::MegaCoin : PickupRsc::Coin);
    // The resource must be set by now, since spawning gives up on an empty path. Asking for 1 to 3
    // gives one coin on Easy, one to three on Med, and two or three on Hard.
    row.Activate(1, 3, {.X = true}, {});
}

SceneObject& Celebration::SpawnTrigger(std::string objName, Vector3 pos, Vector3 centre, Vector3 size) {
    SceneObject& object = SceneObject::Create(std::move(objName));
    object.SetPosition(pos);
    object.SetParent(&Owner());
    auto& box = object.Add<BoxCollider>();
    box.IsTrigger = true;
    box.Centre = centre;
    box.Size = size;
    return object;
}
