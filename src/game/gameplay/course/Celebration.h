#pragma once

#include "engine/scene/SceneObject.h"

/// Furnishes the last six units of its chunk: a point where the avatar cheers, fires on both sides and a row of coins.
/// It stands beside the `Chunk` component.
class Celebration : public Component {
public:
    void Spawn(const SceneObject& endpoint);
    /// Makes a child with a box trigger volume, at `pos` in the world.
    SceneObject& SpawnTrigger(std::string objName, Vector3 pos, Vector3 centre, Vector3 size);

protected:
    void OnCreate() override;

private:
    void SpawnFires(Vector3 end);
    void SpawnCoins(Vector3 end);
};
