#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/bullet/BodyProxy.h"

/// An enabled joint in the simulation. Its constraint exists only while its body is dynamic.
class JointProxy {
public:
    JointProxy(BulletWorld& world, Joint& source) : Source(source), World(world) {}
    JointProxy(const JointProxy&) = delete;
    ~JointProxy() { Release(); }

    void Link(BodyProxy* own, BodyProxy* connected);
    /// Before `body` leaves the simulation.
    void LetGoOf(const RigidBody& body);
    /// Comes after its bodies'.
    void Sync();

    Joint& Source;

private:
    void Hold();
    void Release();

    BulletWorld& World;
    BodyProxy* Own = nullptr;
    BodyProxy* Connected = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> Constraint;
};
