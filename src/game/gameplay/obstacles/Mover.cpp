/*
 * Draws a velocity for each axis once, at creation, and hands it to the body. A reset applies the
 * same velocity again without a new draw.
 */
#include "game/gameplay/obstacles/Mover.h"

#include "game/gameplay/course/Difficulty.h"

void Mover::OnCreate() {
    Obstacle::OnCreate();
    for (int axis = 0; axis < 3; ++axis)
        Velocity[axis] = Difficulty::RandHigh(VelocityMin[axis], VelocityMax[axis]);
    SetVel();
}

void Mover::OnStart() {
    InitShadow();
    SetAudio(1, 0);
}

void Mover::ResetState() {
    Obstacle::ResetState();
    SetVel();
}

void Mover::SetVel() {
    if (!Rbody)
        return;
    Rbody->SetVelocity(Velocity);
    Rbody->SetAngularVelocity(VelocityAng);
}
