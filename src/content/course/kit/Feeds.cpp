/*
 * Puts obstacle spawn points on a course, either alone or as a feed that keeps respawning and has
 * a reset volume at its end. Both go through Course::Add, so they are created when the chunk is
 * built.
 */
#include "content/course/kit/Feeds.h"

#include "content/course/kit/ObstacleKit.h"
#include "game/gameplay/course/spawning/SpawnObstacle.h"
#include "game/gameplay/obstacles/ObstacleReset.h"

namespace {

/// A pool that had to grow after shields burst some of it would set two Versus players' courses apart.
constexpr int Spares = 2;

SpawnObstacle& AddSpawnPoint(SceneObject& root, ObstacleRsc kind, Vector3 position) {
    auto& point = root.AddChild("SpawnPoint", position).Add<SpawnObstacle>();
    point.Rsc = kind;
    point.ActivateOnLoad = true;
    return point;
}

} // namespace

void AddFeed(Course& course, const Feed& feed) {
    course.Add([feed](SceneObject& root) {
        SpawnObstacle& point = AddSpawnPoint(root, feed.Kind, feed.Source);
        point.VaryPos.z = feed.Stagger;
        point.RespawnMin = feed.Shortest;
        point.RespawnMax = feed.Longest;
        // Shortest must be above zero. With a travel time of 5 and a shortest wait of 2, ceil(2.5)
        // gives 3, and the spares make it 5.
        point.PoolSize = int(std::ceil(feed.TravelTime / feed.Shortest)) + Spares;
        AddVolume(root, "Sink", {feed.Source.x, 0, feed.SinkZ - 1}, {1, 12, 2}).Add<ObstacleReset>();
    });
}

void Spawn(Course& course, ObstacleRsc kind, Vector3 position) {
    course.Add([=](SceneObject& root) { AddSpawnPoint(root, kind, position); });
}
