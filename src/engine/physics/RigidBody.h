#pragma once

#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

#include <optional>

/// Hands an object to the simulation, with the solid colliders on and below it as its shape. Every setting may change
/// at any time. Bodies that hang below one body never collide with each other.
///
/// During a physics step the object stands at the simulated pose; for the rest of a frame it is shown between the last
/// two. Placing the object, or one above it, teleports the body.
class RigidBody : public Component {
public:
    float Mass = 1;             ///< Kilograms.
    float Drag = 0;             ///< Each step divides the velocity by 1 + `Drag` x its length.
    float AngularDrag = 0.05f;  ///< The same for the angular velocity.
    float MaxAngularSpeed = 20; ///< Radians a second.
    float InertiaScale = 1;     ///< Above 1, the body is harder to spin than its shape suggests.
    bool UseGravity = true;
    bool DetectCollisions = true;
    bool FreezeRotation = false;
    glm::bvec3 FreezePosition{false}; ///< The world axes along which nothing moves the body.
    bool ContinuousCollision = false; ///< Keeps a fast body of one collider from passing through thin things.

    /// Takes the settings under which jointed bones tumble calmly, and leaves the bone to its animation for now.
    void MakeRagdollBone(float mass);

    /// A kinematic body ignores forces and contacts. It follows its object, its `Move` calls or its velocity.
    bool IsKinematic() const { return Kinematic; }
    /// A change stops the body.
    void SetKinematic(bool kinematic);

    /// The simulated pose, which the object lags behind by up to one step.
    Vector3 Position();
    Quaternion Rotation();
    /// Teleports the body and its object.
    void SetPosition(Vector3 position);
    /// A dynamic body is shifted at once and keeps its velocity. A kinematic one travels there during the coming step,
    /// pushing and carrying what it touches.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    Vector3 Velocity() const { return Linear; }
    void SetVelocity(Vector3 velocity) { Linear = velocity; }
    /// Radians a second about the world's axes.
    Vector3 AngularVelocity() const { return Angular; }
    void SetAngularVelocity(Vector3 velocity) { Angular = velocity; }

    /// Changes the velocity of a dynamic body at once.
    void AddImpulse(Vector3 impulse);
    /// Acts on a dynamic body throughout the coming step.
    void AddTorque(Vector3 torque);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    friend class BodyProxy;
    friend class PhysicsWorld;

    /// Notices that the object was placed by someone else.
    void FollowObject();
    void TakeObjectPose();
    /// Puts the object between the last two simulated poses.
    void Show(float blend);
    /// Works out this step's velocities: gravity and drag, or a kinematic body's way to its target.
    void BeginStep(float delta, Vector3 gravity);
    void EndKinematicStep();
    Pose& Destination();

    Pose Current;
    Pose Previous;
    Pose Shown;                 ///< Where the object was last seen or put.
    std::optional<Pose> Target; ///< Where a kinematic body ends the coming step.
    Vector3 Linear{};
    Vector3 Angular{};
    Vector3 Torque{};
    std::uint32_t SeenStamp = 0;
    bool Kinematic = false;
    bool Leads = true; ///< The body places its object, rather than only following it.
};
