#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

/// Switches an avatar between its animated body and the tumbling bodies of its bones. The body and the collider on
/// its own object move the avatar; all that are below it at creation belong to the ragdoll.
class PlayerRagdollBase : public Component {
public:
    static constexpr std::string_view BoneRoot = "Robo01Hub001"; ///< A direct child of the avatar.
    static constexpr std::string_view BoneHead = "Robo01Head";

    bool IsRagdolled() const { return Ragdolled; }
    virtual void Activate() { Enable(true); }
    void Deactivate() { Enable(false); }
    virtual void Enable(bool enable);

    /// Gives the root bone an impulse, in Versus also on the opponent's screen.
    void AddForce(Vector3 force);
    void AddTorque(Vector3 torque);
    SceneObject* GetRagdollRoot() const { return RootRbody ? &RootRbody->Owner() : nullptr; }

protected:
    void OnCreate() override;
    /// Runs during creation, when the bones are known but `Anim` is not.
    virtual void Configure();

    Ref<RigidBody> MoveRbody;
    Ref<Collider> MoveCol;
    std::vector<Ref<RigidBody>> RagdollRbody;
    std::vector<Ref<Collider>> RagdollCol;
    Ref<RigidBody> RootRbody;
    Ref<SceneObject> TfmHead;
    Ref<SceneObject> VfxDizzy;
    Ref<Animator> Anim;

private:
    bool Ragdolled = false;
};
