#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class RigidBody;

/// The direction of a capsule in its object's space.
enum class CapsuleAxis { X, Y, Z };

/// The form of a collider with its object's scale worked in.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind Form = Kind::Box;
    Vector3 HalfExtents{}; ///< Of the box around it.
    CapsuleAxis Direction = CapsuleAxis::Y;

    bool operator==(const ColliderShape&) const = default;
};

/// Gives an object a solid shape or a trigger volume. A solid one is part of the nearest `RigidBody` on or above its
/// object; without one it is static, yet follows its object. Every setting may change at any time.
///
/// Contacts go to the collider's object and to its body's. A trigger volume notices the solid colliders of bodies, and
/// tells only its own object, so one that rides on an obstacle stays a thing of its own.
class Collider : public Component {
public:
    Vector3 Centre{};
    bool IsTrigger = false;
    float Friction = 1;   ///< Multiplied with the other collider's. A pair's friction of 1 carries a rider.
    float Bounciness = 0; ///< 0 to 1; the greater of a pair counts.

    /// The nearest enabled body on or above this object.
    RigidBody* Body() const;
    /// The object that this collider acts for: its body's, or else its own.
    SceneObject& Actor() const;
    /// The axis-aligned box around it in the world, enabled or not.
    Bounds WorldBounds() const;

    virtual ColliderShape Shape(Vector3 scale) const = 0;
    /// Rises in the order of creation.
    std::uint64_t Serial() const { return Number; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    static inline std::uint64_t Made = 0;

    std::uint64_t Number = ++Made;
};

/// A collider in the form of a box.
class BoxCollider : public Collider {
public:
    Vector3 Size{1};

    ColliderShape Shape(Vector3 scale) const override;
};

/// A collider in the form of a ball. It grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius = 0.5f;

    ColliderShape Shape(Vector3 scale) const override;
};

/// A collider in the form of a cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2; ///< From tip to tip.
    CapsuleAxis Direction = CapsuleAxis::Y;

    ColliderShape Shape(Vector3 scale) const override;
};
