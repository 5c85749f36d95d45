#pragma once

#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

/// What decides whom an object of the simulation meets. Each one's user pointer leads to its own.
struct Presence {
    std::uint32_t Layers = 0;     ///< Those of its colliders; none for a body that detects nothing.
    const void* Family = nullptr; ///< The topmost body on or above it.
    bool Dynamic = false;
    bool Trigger = false;

    static const Presence& Of(const btBroadphaseProxy& proxy);
    static const Presence& Of(const btCollisionObject& object);
    bool Meets(const Presence& other) const;
    bool operator==(const Presence&) const = default;
};

/// Bullet's world with this engine's tuning and filtering, and the queries on it.
class BulletWorld {
public:
    BulletWorld();

    btDiscreteDynamicsWorld& Dynamics() { return World; }
    void Step(float delta);

    std::optional<RaycastHit> Raycast(const Ray& ray, float length, std::uint32_t mask);
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, std::uint32_t mask);

private:
    class PairFilter : public btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Leaves the velocities of kinematic bodies as they were set.
    class DrivenWorld : public btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}
    };

    PairFilter Filter;
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    DrivenWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};
