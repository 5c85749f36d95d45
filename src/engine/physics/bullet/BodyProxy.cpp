#include "engine/physics/bullet/BodyProxy.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float LeastMass = 1e-3f;
/// The size that gives a body without colliders its inertia.
constexpr float BareRadius = 0.5f;

/// Sideways motion of less than this a step, and at less than this speed, is the solver's noise.
constexpr float CreepDistance = 1e-5f;
constexpr float CreepSpeed = 1e-3f;

/// The angular velocity that turns one rotation into another in `delta` seconds.
Vector3 TurnRate(Quaternion from, Quaternion to, float delta) {
    Quaternion turn = to * glm::conjugate(from);
    if (turn.w < 0)
        turn = -turn;
    const Vector3 axis{turn.x, turn.y, turn.z};
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, turn.w) / (sine * delta)) : Vector3{};
}

} // namespace

BodyProxy::BodyProxy(BulletWorld& world, RigidBody& source) : Source(source), World(world) {
    Body.setUserPointer(&Traits);
}

void BodyProxy::FindFamily() {
    for (const SceneObject* object = &Source.Owner(); object; object = object->Parent())
        if (const RigidBody* body = object->Get<RigidBody>())
            Family = body;
}

BodyProxy::Build BodyProxy::Wanted() const {
    Presence traits{.Family = Family, .Dynamic = !Source.Kinematic};
    if (Source.DetectCollisions)
        for (const Piece& piece : Offered)
            traits.Layers |= 1u << piece.Layer;
    return {traits,
            Source.Mass,
            Source.InertiaScale,
            Source.FreezeRotation,
            Source.FreezePosition,
            Source.ContinuousCollision};
}

void BodyProxy::Sync() {
    if (Source.Kinematic && Offered.empty()) {
        Leave();
        return;
    }

    Source.FollowObject();
    if (const Build build = Wanted(); Built != build || Pieces != Offered) {
        Leave();
        Pieces = Offered;
        Enter(build);
    } else if (Placed != Source.Current) {
        Place();
        World.Dynamics().updateSingleAabb(&Body);
    }
    Offered.clear();
}

void BodyProxy::MakeShape() {
    Shapes.clear();
    MassCentre = {};
    for (const Piece& piece : Pieces)
        Shapes.push_back(piece.MakeShape());

    if (Pieces.empty()) {
        Shapes.push_back(std::make_unique<btSphereShape>(BareRadius));
    } else if (Pieces.size() == 1) {
        // Not wrapped in a compound, for which Bullet has no continuous collision.
        MassCentre = Pieces.front().Place;
    } else {
        for (const Piece& piece : Pieces)
            MassCentre.Position += piece.Place.Position / float(Pieces.size());
        auto compound = std::make_unique<btCompoundShape>(false, int(Pieces.size()));
        for (std::size_t i = 0; i < Pieces.size(); ++i)
            compound->addChildShape(ToBullet(MassCentre.Inverse() * Pieces[i].Place), Shapes[i].get());
        Shapes.push_back(std::move(compound));
    }
    Body.setCollisionShape(Shapes.back().get());
}

void BodyProxy::Enter(const Build& build) {
    Built = build;
    Traits = build.Traits;
    MakeShape();

    const float mass = Traits.Dynamic ? std::max(build.Mass, LeastMass) : 0;
    btVector3 inertia(0, 0, 0);
    if (Traits.Dynamic && !build.FreezeRotation)
        Body.getCollisionShape()->calculateLocalInertia(mass * build.InertiaScale, inertia);
    Body.setMassProps(mass, inertia);
    Body.setLinearFactor(ToBullet(Vector3(glm::not_(build.FreezePosition))));
    Body.setCollisionFlags(Traits.Dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    // The gyroscopic term divides by the inertia, and a body that cannot turn has none.
    Body.setFlags(build.FreezeRotation ? 0 : BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    Body.forceActivationState(DISABLE_DEACTIVATION);

    float thickness = 0;
    if (!Pieces.empty()) {
        Pieces.front().ApplySurface(Body);
        const Vector3 half = Pieces.front().Shape.HalfExtents;
        thickness = build.ContinuousCollision && Traits.Layers != 0 ? std::min({half.x, half.y, half.z}) : 0;
    }
    Body.setCcdMotionThreshold(thickness);
    Body.setCcdSweptSphereRadius(thickness * 0.8f);

    Place();
    World.Dynamics().addRigidBody(&Body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void BodyProxy::Place() {
    Placed = Source.Current;
    const btTransform transform = ToBullet(Placed * MassCentre);
    Body.setWorldTransform(transform);
    Body.setInterpolationWorldTransform(transform);
    Body.updateInertiaTensor();
}

void BodyProxy::Leave() {
    if (Built)
        World.Dynamics().removeRigidBody(&Body);
    Built.reset();
}

void BodyProxy::BeginStep(float delta) {
    Source.BeginStep(delta, Physics::Gravity);
    if (!IsInWorld())
        return;

    if (Source.Kinematic) {
        // It is stepped at its old pose with the velocity that takes it to the new, which is what carries a rider.
        const Pose from = Source.Current * MassCentre;
        const Pose to = Source.Target.value_or(Source.Current) * MassCentre;
        Body.setLinearVelocity(ToBullet((to.Position - from.Position) / delta));
        Body.setAngularVelocity(ToBullet(TurnRate(from.Rotation, to.Rotation, delta)));
        return;
    }
    Body.setLinearVelocity(ToBullet(Source.Linear));
    Body.setAngularVelocity(ToBullet(Source.Angular));
    Body.applyTorque(ToBullet(std::exchange(Source.Torque, {})));
    StartOrigin = Body.getWorldTransform().getOrigin();
}

void BodyProxy::EndStep() {
    if (Source.Kinematic) {
        Source.EndKinematicStep();
        if (IsInWorld() && Placed != Source.Current)
            Place();
        return;
    }

    Source.Linear = FromBullet(Body.getLinearVelocity());
    Source.Angular = FromBullet(Body.getAngularVelocity());
    btVector3& origin = Body.getWorldTransform().getOrigin();
    for (const int axis : {0, 2})
        if (std::abs(origin[axis] - StartOrigin[axis]) < CreepDistance && std::abs(Source.Linear[axis]) < CreepSpeed)
            origin[axis] = StartOrigin[axis];

    // Where it can, the pose moves by the difference, so that a body that stays put keeps its position to the bit.
    if (Source.FreezeRotation)
        Source.Current.Position += FromBullet(origin - StartOrigin);
    else
        Source.Current = FromBullet(Body.getWorldTransform()) * MassCentre.Inverse();
    Placed = Source.Current;
}
