#include "game/gameplay/obstacles/MoverLoop.h"

void MoverLoop::OnStart() {
    ObstacleLoop::OnStart();
    StartPos = Owner().Position();
    EndPos = StartPos + EndPosOffset;
    // Or its first step would sweep all the way to its phase, flinging whatever is there.
    Owner().SetPosition(Destination());
}

void MoverLoop::OnPhysicsStep() {
    ObstacleLoop::OnPhysicsStep();
    Rbody->MovePosition(Destination());
    UpdateShadow();
}
