#pragma once

#include "game/foundation/resources/CourseRsc.h"
#include "game/gameplay/course/spawning/SpawnPoint.h"

/// Spawns obstacles. If it respawns them, a revive clears those that are out and lets it go on.
class SpawnObstacle : public SpawnPoint {
public:
    ObstacleRsc Rsc = ObstacleRsc::ErrorNotSet;

    void SetRsc(ObstacleRsc rsc);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Reset(SceneObject& obj, Vector3 pos, Quaternion rot) override;

private:
    void OnTeleport();
};
