#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "game/foundation/resources/CourseRsc.h"

class SpawnPoint;

/// Puts one pickup on one of the obstacles that its chunk spawns, to ride along with it.
class ChunkPickup : public Component {
public:
    PickupRsc Rsc = PickupRsc::ErrorNotSet;
    Vector3 OffsetPos{}; ///< Relative to the obstacle.

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using SpawnPoints = std::vector<Ref<SpawnPoint>>;

    Routine WaitForSpawns();
    static int NumSpawnsComplete(const SpawnPoints& spawnPoints);
    void SpawnCoin(const SpawnPoints& spawnPoints);

    Random Draws;
};
