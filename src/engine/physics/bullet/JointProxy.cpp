/*
 * Holds a Bullet constraint for a joint while both its bodies can take part. Link only notes the
 * bodies and drops a constraint made for others; the next Sync makes the new one. Release takes it
 * out of the world before destroying it, as the world keeps a plain pointer.
 */
#include "engine/physics/bullet/JointProxy.h"

#include "engine/physics/bullet/Convert.h"

void JointProxy::Link(BodyProxy* own, BodyProxy* connected) {
    if (own != Own || connected != Connected)
        Release();
    Own = own;
    Connected = connected;
}

void JointProxy::LetGoOf(const RigidBody& body) {
    if ((Own && &Own->Source == &body) || (Connected && &Connected->Source == &body))
        Link(nullptr, nullptr);
}

void JointProxy::Sync() {
    // The own body needs no world check: once synced, a dynamic body is in the world even without
    // colliders.
    if (!Own || !Connected || Own->Source.IsKinematic() || !Connected->IsInWorld())
        Release();
    else if (!Constraint)
        Hold();
}

void JointProxy::Hold() {
    btRigidBody& own = Own->Simulated();
    btRigidBody& connected = Connected->Simulated();
    const Vector3 pivot = Own->Source.Position();
    const Pose present{pivot, Own->Source.Rotation()};
    const Pose rest{pivot, Connected->Source.Rotation() * Source.RestRotation()};

    // Bullet measures the turn of the first frame within the second.
    Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        own, connected, own.getWorldTransform().inverseTimes(ToBullet(present)),
        connected.getWorldTransform().inverseTimes(ToBullet(rest)));
    // A bone already outside its limits widens them instead of being snapped back: at -35 degrees
    // with a minimum of -20, the lower limit becomes -35.
    const Vector3 angles{Constraint->getAngle(0), Constraint->getAngle(1), Constraint->getAngle(2)};
    Constraint->setAngularLowerLimit(ToBullet(glm::min(glm::radians(Source.MinAngles), angles)));
    Constraint->setAngularUpperLimit(ToBullet(glm::max(glm::radians(Source.MaxAngles), angles)));
    World.Dynamics().addConstraint(Constraint.get());
}

void JointProxy::Release() {
    if (Constraint)
        World.Dynamics().removeConstraint(Constraint.get());
    Constraint.reset();
}
