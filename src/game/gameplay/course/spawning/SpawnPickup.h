/*
 * Adds a pickup id to the spawn point.
 */
#pragma once

#include "game/foundation/resources/CourseRsc.h"
#include "game/gameplay/course/spawning/SpawnPoint.h"

/// Spawns pickups.
class SpawnPickup : public SpawnPoint {
public:
    PickupRsc Rsc = PickupRsc::ErrorNotSet;

    // Call it before Activate unless ActivateOnLoad is set.
    void SetRsc(PickupRsc rsc);

protected:
    void OnCreate() override;
};
