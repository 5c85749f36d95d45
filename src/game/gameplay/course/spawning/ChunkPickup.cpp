/*
 * Waits until the chunk's spawn points have placed their first sets, then attaches one pickup to
 * an obstacle chosen from their pools. The wait is a routine that checks once a frame.
 */
#include "game/gameplay/course/spawning/ChunkPickup.h"

#include "BrambleFramework/util/Loading.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/spawning/SpawnPoint.h"
#include "game/gameplay/obstacles/Obstacle.h"

void ChunkPickup::OnCreate() {
    // Forked while the chunk is being laid, because the draw itself comes some frames later, when
    // using the shared generator would tie the course to the frame rate.
    Draws = Random::Shared().Fork();
}

void ChunkPickup::OnStart() {
    StartRoutine(WaitForSpawns());
}

Routine ChunkPickup::WaitForSpawns() {
    const std::vector<SpawnPoint*> found = Owner().GetAllInChildren<SpawnPoint>();
    const SpawnPoints spawnPoints(found.begin(), found.end());
    // Past this loop each point was alive and complete, so SpawnCoin can use the points and their
    // pools unchecked. With no spawn points the loop ends at once and no obstacle is found.
    while (NumSpawnsComplete(spawnPoints) < std::ssize(spawnPoints))
        co_await NextFrame();
    SpawnCoin(spawnPoints);
}

int ChunkPickup::NumSpawnsComplete(const SpawnPoints& spawnPoints) {
    return int(std::ranges::count_if(spawnPoints, [](const auto& point) { return point && point->IsComplete(); }));
}

void ChunkPickup::SpawnCoin(const SpawnPoints& spawnPoints) {
    std::vector<SceneObject*> obstacles;
    for (const Ref<SpawnPoint>& point : spawnPoints)
        for (const Ref<SceneObject>& pooled : point->ObjPool()->GetAll())
            if (pooled && pooled->Get<Obstacle>())
                obstacles.push_back(pooled.Get());
    if (obstacles.empty())
        return;

    // The choice does not check that the obstacle is active, so the pickup may ride on one that
    // appears later.
    SceneObject& carrier = *Draws.Pick(obstacles);
    if (const TemplatePtr source = Util::LoadResourceGO(ResourceNames::Get(Rsc))) {
        SceneObject& pickup = source->Instantiate(carrier.Position(), carrier.Rotation());
        // The parent is set first, since the offset is measured from the obstacle.
        pickup.SetParent(&carrier);
        pickup.SetLocalPosition(OffsetPos);
    }
}
