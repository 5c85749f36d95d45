/*
 * Keeps a body's simulated pose, its scene object's pose and its velocities in agreement. The pose
 * getters and movers call FollowObject, which uses the object's pose stamp to notice a placement
 * from elsewhere. BeginStep prepares the velocities or the kinematic target, and EndKinematicStep
 * makes that target the current pose. Show then writes a blend of Previous and Current to the
 * object and records it, so that its own write is not mistaken for a teleport.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

void RigidBody::MakeRagdollBone(float mass) {
    Mass = mass;
    AngularDrag = 1.6f;
    InertiaScale = 4;
    ContinuousCollision = true;
    SetKinematic(true);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == Kinematic)
        return;
    // Has to run under the old Leads, which decides whether a moved object is taken over whole or
    // axis by axis.
    FollowObject();
    Kinematic = kinematic;
    Leads = !kinematic;
    Previous = Current;
    Target.reset();
    Linear = Angular = Torque = {};
}

Vector3 RigidBody::Position() {
    FollowObject();
    return Current.Position;
}

Quaternion RigidBody::Rotation() {
    FollowObject();
    return Current.Rotation;
}

void RigidBody::SetPosition(Vector3 position) {
    Owner().SetPosition(position);
    FollowObject();
    // Set outright, because FollowObject skips an axis that equals the shown one: shown at 1.5
    // between 1 and 2, a teleport to 1.5 would leave Current at 2.
    Current.Position = Previous.Position = position;
}

void RigidBody::MovePosition(Vector3 position) {
    Destination().Position = position;
}

void RigidBody::MoveRotation(Quaternion rotation) {
    Destination().Rotation = rotation;
}

Pose& RigidBody::Destination() {
    FollowObject();
    if (!Kinematic)
        return Current;
    Leads = true;
    // Starting from Current lets a move without a turn keep the rotation, and lets both calls add
    // to one target.
    if (!Target)
        Target = Current;
    return *Target;
}

void RigidBody::AddImpulse(Vector3 impulse) {
    if (!Kinematic && Mass > 0)
        Linear += impulse / Mass;
}

void RigidBody::AddTorque(Vector3 torque) {
    if (!Kinematic)
        Torque += torque;
}

void RigidBody::OnEnable() {
    TakeObjectPose();
    PhysicsWorld::Add(*this);
}

void RigidBody::OnDisable() {
    Target.reset();
    PhysicsWorld::Remove(*this);
}

void RigidBody::OnHierarchyChanged() {
    PhysicsWorld::Relink();
}

void RigidBody::TakeObjectPose() {
    Current = Previous = Shown = {Owner().Position(), Owner().Rotation()};
    SeenStamp = Owner().PoseStamp();
}

void RigidBody::FollowObject() {
    if (Owner().PoseStamp() == SeenStamp)
        return;
    if (!Leads) {
        TakeObjectPose();
        return;
    }
    // Only what was really changed is taken over: the rest of the object's pose lags, by as much as the frame rate
    // says.
    const Pose placed{Owner().Position(), Owner().Rotation()};
    // With x shown at 1.5 and simulated at 2, raising only y to 5 keeps x at 2.
    for (int axis = 0; axis < 3; ++axis)
        if (placed.Position[axis] != Shown.Position[axis])
            Current.Position[axis] = Previous.Position[axis] = placed.Position[axis];
    if (placed.Rotation != Shown.Rotation)
        Current.Rotation = Previous.Rotation = placed.Rotation;
    Shown = placed;
    SeenStamp = Owner().PoseStamp();
}

void RigidBody::Show(float blend) {
    Pose pose = Current;
    if (blend < 1) {
        pose.Position = LerpUnclamped(Previous.Position, Current.Position, blend);
        if (Previous.Rotation != Current.Rotation)
            pose.Rotation = glm::normalize(glm::slerp(Previous.Rotation, Current.Rotation, blend));
    }
    if (pose == Shown && Owner().PoseStamp() == SeenStamp)
        return;
    Owner().SetPose(pose.Position, pose.Rotation);
    // Read back rather than copied, since FollowObject tests for exact equality with what the
    // object reports.
    Shown = {Owner().Position(), Owner().Rotation()};
    SeenStamp = Owner().PoseStamp();
}

void RigidBody::BeginStep(float delta, Vector3 gravity) {
    if (Kinematic) {
        // An explicit move takes precedence over the velocity.
        if (Target || (Linear == Vector3{} && Angular == Vector3{}))
            return;
        Pose& end = Destination();
        end.Position += Linear * delta;
        if (const float speed = glm::length(Angular); speed > 0)
            end.Rotation = glm::normalize(glm::angleAxis(speed * delta, Angular / speed) * end.Rotation);
        return;
    }
    if (UseGravity)
        Linear += gravity * delta;
    Linear *= Vector3(glm::not_(FreezePosition)) / (1 + Drag * delta);
    Angular *= FreezeRotation ? 0 : 1 / (1 + AngularDrag * delta);
    // Scaling the whole vector keeps the axis: 50 against a limit of 20 is multiplied by 0.4.
    if (const float speed = glm::length(Angular); speed > MaxAngularSpeed)
        Angular *= MaxAngularSpeed / speed;
}

void RigidBody::EndKinematicStep() {
    Current = Target.value_or(Current);
    Target.reset();
}
