/*
 * Disables entering obstacles that carry the damaging tag; platforms are untagged, so they pass
 * unchanged.
 */
#include "game/gameplay/obstacles/ObstacleReset.h"

#include "game/gameplay/obstacles/Obstacle.h"

void ObstacleReset::OnTrigger(Collider& other) {
    const SceneObject& visitor = other.Actor();
    if (auto* obstacle = visitor.Tag == Tags::Obstacle ? visitor.Get<Obstacle>() : nullptr)
        obstacle->Disable();
}
