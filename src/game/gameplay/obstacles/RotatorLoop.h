#pragma once

#include "game/gameplay/obstacles/ObstacleLoop.h"

/// An obstacle that swings or turns about its origin, as its curve says.
class RotatorLoop : public ObstacleLoop {
public:
    Vector3 EndRotOffset{}; ///< Degrees added to its Euler angles in the world at the curve's value 1.

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Quaternion Destination() const { return Euler(LerpUnclamped(StartRot, EndRot, Travel())); }

    Vector3 StartRot{};
    Vector3 EndRot{};
};
