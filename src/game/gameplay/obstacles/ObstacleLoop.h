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
    Ref<ObstacleLoop> Leader; ///< When set, an older loop whose cycle time and phase this one takes for its own.
    float Lag = 0;            ///< The part of a cycle, 0 to 1, by which it trails its leader.

    float GetCycleTime() const { return CycleTime; }
    /// How far it is through its cycle, 0 to 1.
    float GetPhase() const { return float(std::fmod(TimeCounter, CycleTime) / CycleTime); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// The curve's value at this point of the cycle.
    float Travel() const;

    float CycleTime = 0;
    double TimeCounter = 0;
};
