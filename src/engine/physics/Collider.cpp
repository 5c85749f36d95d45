/*
 * Ties a collider to its body and to the physics world, and works out its scaled shape and bounds.
 * Enabling and disabling add and remove it, while a change of hierarchy only asks for new links,
 * since its body may now be another.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

RigidBody* Collider::Body() const {
    // A disabled body is passed over, and the search goes on upwards.
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (RigidBody* body = object->Get<RigidBody>(); body && body->IsEnabled())
            return body;
    return nullptr;
}

SceneObject& Collider::Actor() const {
    const RigidBody* body = Body();
    return body ? body->Owner() : Owner();
}

Bounds Collider::WorldBounds() const {
    const ColliderShape shape = Shape(Owner().WorldScale());
    const glm::mat3 axes = glm::mat3_cast(Owner().Rotation());
    Vector3 reach = shape.HalfExtents;
    // Each turned axis adds its share to the reach: a cube with half extents of 1, turned 45
    // degrees about y, reaches 1.41 along x and z. A sphere needs none of this.
    if (shape.Form != ColliderShape::Kind::Sphere)
        reach = glm::abs(axes[0]) * reach.x + glm::abs(axes[1]) * reach.y + glm::abs(axes[2]) * reach.z;
    const Vector3 centre = Owner().ToWorld(Centre);
    return {centre - reach, centre + reach};
}

void Collider::OnEnable() {
    PhysicsWorld::Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Remove(*this);
}

void Collider::OnHierarchyChanged() {
    PhysicsWorld::Relink();
}

ColliderShape BoxCollider::Shape(Vector3 scale) const {
    return {ColliderShape::Kind::Box, glm::abs(Size * scale) * 0.5f};
}

ColliderShape SphereCollider::Shape(Vector3 scale) const {
    scale = glm::abs(scale);
    return {ColliderShape::Kind::Sphere, Vector3{Radius * std::max({scale.x, scale.y, scale.z})}};
}

ColliderShape CapsuleCollider::Shape(Vector3 scale) const {
    scale = glm::abs(scale);
    const int along = int(Direction);
    Vector3 halfExtents{Radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    // Never less than the radius, so a Height of 0.6 with a Radius of 0.5 gives a ball.
    halfExtents[along] = std::max(halfExtents[along], Height * scale[along] * 0.5f);
    return {ColliderShape::Kind::Capsule, halfExtents, Direction};
}
