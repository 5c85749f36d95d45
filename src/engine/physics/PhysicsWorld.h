#pragma once

#include <cstdint>

class BulletWorld;
class Collider;
class Joint;
class RigidBody;

/// Keeps the simulation in step with the scene's bodies, colliders and joints. Their settings are read afresh before
/// every step, so the order in which they are added and set up does not matter.
class PhysicsWorld {
private:
    friend class Collider;
    friend class Joint;
    friend class Physics;
    friend class RigidBody;
    friend class Runtime;

    static void Add(Collider& collider);
    static void Add(RigidBody& body);
    static void Add(Joint& joint);
    static void Remove(Collider& collider);
    static void Remove(RigidBody& body);
    static void Remove(Joint& joint);
    /// Which collider or joint belongs to which body may have changed.
    static void Relink();

    /// Puts the objects at their simulated poses, for the components' physics steps.
    static void BeginStep();
    /// Simulates `delta` seconds, then announces the contacts and trigger crossings.
    static void Step(float delta);
    /// Puts the objects between their last two simulated poses, 0 to 1.
    static void Show(float blend);
    /// Once the scene is empty.
    static void Clear();

    /// The simulation, brought up to date for a query.
    static BulletWorld& ForQuery();
    static std::uint64_t Hash();
};
