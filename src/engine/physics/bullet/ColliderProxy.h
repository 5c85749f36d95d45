#pragma once

#include "engine/physics/bullet/BodyProxy.h"

/// An enabled collider in the simulation: a piece of its body, or, when static or a trigger, an object of its own.
class ColliderProxy {
public:
    ColliderProxy(BulletWorld& world, Collider& source) : Source(source), World(world) {}
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy() { Leave(); }

    /// Comes before its body's.
    void Sync();

    Collider& Source;
    BodyProxy* Body = nullptr;

private:
    Pose PlaceInBody() const;
    void Enter(const Piece& piece);
    void Place();
    void Leave();

    BulletWorld& World;
    std::optional<Piece> Built;
    Presence Traits;
    std::unique_ptr<btCollisionShape> Shape;
    btCollisionObject Standalone;
    std::uint32_t SeenStamp = 0;
};
