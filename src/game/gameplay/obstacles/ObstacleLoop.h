#pragma once

#include "BrambleFramework/tween/TweenCurve.h"
#include "game/gameplay/obstacles/Obstacle.h"

/// An obstacle that repeats one motion, from a random phase and faster on a harder course. An object without a rigid
/// body is given a kinematic one.
class ObstacleLoop : public Obstacle {
public:
    TweenCurvePtr Curve; ///< The motion over one cycle.
    float CycleMin = 3;  ///< Seconds. The obstacle's sound is made for a cycle of this length.
    float CycleMax = 3;

    float GetCycleTime() const { return CycleTime; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// The curve's value at this point of the cycle.
    float Travel() const;

    float CycleTime = 0;
    double TimeCounter = 0;
};
