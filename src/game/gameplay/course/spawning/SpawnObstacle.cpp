/*
 * Adapts the spawn point to obstacles: it resolves an obstacle id to a resource path and resets
 * each object through its Obstacle component, if it has one. A teleport clears active obstacles
 * and lifts the hold that a knockout put on respawns.
 */
#include "game/gameplay/course/spawning/SpawnObstacle.h"

#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/obstacles/Obstacle.h"

void SpawnObstacle::SetRsc(ObstacleRsc rsc) {
    Rsc = rsc;
    if (ResourceNames::IsValid(rsc, &Owner()))
        RscString = ResourceNames::Get(rsc);
}

void SpawnObstacle::OnCreate() {
    // The path must be ready before the base OnCreate, which activates straight away in this case.
    // Otherwise the caller sets the resource before activating.
    if (ActivateOnLoad)
        SetRsc(Rsc);
    SpawnPoint::OnCreate();
}

void SpawnObstacle::OnEnable() {
    SpawnPoint::OnEnable();
    Listen(EventManager::OnTeleport, &SpawnObstacle::OnTeleport);
}

void SpawnObstacle::Reset(SceneObject& obj, Vector3 pos, Quaternion rot) {
    if (auto* obstacle = obj.Get<Obstacle>())
        obstacle->Reset(pos, rot);
    else
        SpawnPoint::Reset(obj, pos, rot);
}

void SpawnObstacle::OnTeleport() {
    // Without a respawn time the obstacles stay, since no later set would replace them.
    if (RespawnTime > 0 && ObjPool())
        for (const Ref<SceneObject>& pooled : ObjPool()->GetAll())
            if (auto* obstacle = pooled && pooled->IsActive() ? pooled->Get<Obstacle>() : nullptr)
                obstacle->Disable();
    PlrKnockedOut = false;
}
