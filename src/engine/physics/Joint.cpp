/*
 * Enters the joint in the physics world while it is enabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

void Joint::Connect(RigidBody& body) {
    Connected = body;
    // Taken relative to `body`, so turning both objects together leaves it valid.
    Rest = glm::conjugate(body.Owner().Rotation()) * Owner().Rotation();
    PhysicsWorld::Relink();
}

void Joint::OnEnable() {
    PhysicsWorld::Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Remove(*this);
}
