#pragma once

#include "game/gameplay/obstacles/Obstacle.h"

/// An obstacle that is launched, faster on a harder course, and then left to its rigid body: a dynamic one rolls and
/// falls, a kinematic one keeps its course.
class Mover : public Obstacle {
public:
    Vector3 VelocityAng{}; ///< Radians a second.
    Vector3 VelocityMin{}; ///< A harder course draws each axis nearer to `VelocityMax`, whatever their signs.
    Vector3 VelocityMax{};

    void ResetState() override;
    void SetVel();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override { UpdateShadow(); }

private:
    Vector3 Velocity{};
};
