#pragma once

#include "game/gameplay/obstacles/ObstacleLoop.h"

/// An obstacle that travels along a line, as its curve says.
class MoverLoop : public ObstacleLoop {
public:
    Vector3 EndPosOffset{}; ///< In the world, from where it starts to where the curve's value 1 takes it.

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Vector3 Destination() const { return LerpUnclamped(StartPos, EndPos, Travel()); }

    Vector3 StartPos{};
    Vector3 EndPos{};
};
