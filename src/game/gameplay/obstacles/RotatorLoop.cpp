#include "game/gameplay/obstacles/RotatorLoop.h"

void RotatorLoop::OnStart() {
    ObstacleLoop::OnStart();
    StartRot = ToEuler(Owner().Rotation());
    EndRot = StartRot + EndRotOffset;
    // Or its first step would sweep all the way to its phase, flinging whatever is there.
    Owner().SetRotation(Destination());
}

void RotatorLoop::OnPhysicsStep() {
    ObstacleLoop::OnPhysicsStep();
    Rbody->MoveRotation(Destination());
    UpdateShadow();
}
