#pragma once

#include "engine/physics/RigidBody.h"
#include "game/foundation/resources/CourseRsc.h"
#include "game/foundation/resources/ThemedAsset.h"
#include "game/gameplay/obstacles/ObstacleShadow.h"

class AudioNode;

/// Something to dodge or, without a `DamageTrigger` on its object, to stand on. It sets the layer of all below it, so
/// a trigger on the same object goes before it.
class Obstacle : public ThemedAsset {
public:
    ObstacleRsc RscMesh = ObstacleRsc::ErrorNotSet;
    Ref<AudioNode> AudNode;
    ObstacleShadow Shadow;

    ObstacleRsc GetRscType() const { return RscMesh; }
    bool IsPlatform() const { return Platform; }

    /// Brings it to life at a place in the world.
    virtual void Reset(Vector3 pos, Quaternion rot);
    /// The same, at the place of the last `Reset`.
    virtual void ResetState();
    /// Makes it idle, and free for its pool to hand out again.
    void Disable();

protected:
    void OnCreate() override;
    void OnStart() override { InitShadow(); }
    void OnDestroy() override;

    void InitShadow();
    void UpdateShadow();
    void SetAudio(float pitch, float startTimeNormalised);

    Ref<RigidBody> Rbody;

private:
    Vector3 ResetPos{};
    Quaternion ResetRot = NoRotation;
    bool Platform = false;
};
