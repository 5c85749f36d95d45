#pragma once

#include "engine/scene/Template.h"

class Animator;
class Collider;
class RigidBody;

/// Switches a model between its animation and its ragdoll. A held pointer moves it along x, backwards with the right
/// mouse button.
class DebugRagdoll : public Component {
public:
    static constexpr const char* SkinName = "Robot01_Tinker";

    Ref<SceneObject> Rail;    ///< Keeps level with the model.
    TemplatePtr PfbRtRagdoll; ///< Bones to try out, in place of the child of the same name; may be empty.
    float RailSpeed = 3;      ///< Units a second.

    void Activate() { Enable(true, false); }
    /// The ragdoll dangles from its hips.
    void ActivateRail() { Enable(true, true); }
    void Deactivate() { Enable(false, false); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void CopyRagdoll(const TemplatePtr& ragdoll);
    void Enable(bool enable, bool rail);

    Ref<Animator> Anim;
    Ref<RigidBody> MoveRbody;
    Ref<Collider> MoveCol;
    std::vector<Ref<RigidBody>> RagdollRbody;
    std::vector<Ref<Collider>> RagdollCol;
    Ref<RigidBody> RagdollRoot;
};
