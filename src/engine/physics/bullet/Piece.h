#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Pose.h"

#include <btBulletCollisionCommon.h>

/// All that the simulation took from a collider. Whatever was built from it is built anew when this differs.
struct Piece {
    explicit Piece(Collider& collider);

    /// The shape knows its collider: see `ColliderOf`.
    std::unique_ptr<btCollisionShape> MakeShape() const;
    void ApplySurface(btCollisionObject& object) const;
    bool operator==(const Piece&) const = default;

    Collider* Source;
    std::uint64_t Serial; ///< Tells the collider from a later one at the same address.
    ColliderShape Shape;
    Pose Place; ///< Relative to its body, if it is part of one.
    int Layer;
    bool IsTrigger;
    float Friction;
    float Bounciness;
};

/// The collider behind a shape, or behind that child of a compound one.
Collider& ColliderOf(const btCollisionShape& shape, int child = 0);
