/*
 * Collects the bodies and colliders of a model's bones at creation, then flips them all between
 * animation and physics in `Enable`. The model's own body and collider are kept out of those
 * lists, because they are switched the opposite way.
 */
#include "game/devtools/rigs/DebugRagdoll.h"

#include "BrambleFramework/input/XInput.h"
#include "BrambleFramework/util/Hierarchy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/player/PlayerRagdollBase.h"

void DebugRagdoll::OnCreate() {
    // Must come before the searches below, or they would collect the bones that are about to be
    // replaced.
    CopyRagdoll(PfbRtRagdoll);
    Anim = Owner().Get<Animator>();
    MoveRbody = Owner().Get<RigidBody>();
    MoveCol = Owner().Get<Collider>();
    for (RigidBody* body : Owner().GetAllInChildren<RigidBody>())
        if (body != MoveRbody.Get())
            RagdollRbody.emplace_back(body);
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        if (collider != MoveCol.Get())
            RagdollCol.emplace_back(collider);
    if (const SceneObject* hips = Util::FindChild(PlayerRagdollBase::BoneRoot, Owner()))
        RagdollRoot = hips->Get<RigidBody>();
    Enable(false, false);
}

void DebugRagdoll::CopyRagdoll(const TemplatePtr& ragdoll) {
    SceneObject* original = ragdoll ? Owner().Child(ragdoll->Name()) : nullptr;
    if (!original)
        return;
    SceneObject& copy = ragdoll->Instantiate(original->Position(), original->Rotation(), &Owner());
    // The skin still points at the old bones, so each is exchanged for the one of the same name in
    // the copy. The copy's top object is compared separately from its descendants.
    for (Ref<SceneObject>& bone : Owner().Child(SkinName)->Get<SkinnedMeshRenderer>()->Bones)
        bone = bone->Name == copy.Name ? &copy : copy.Descendant(bone->Name);

    // Or the animator, which finds bones by name, would pose those that the skin has just left.
    original->SetParent(nullptr);
    original->Destroy();
}

void DebugRagdoll::Enable(bool enable, bool rail) {
    for (const Ref<RigidBody>& bone : RagdollRbody)
        bone->SetKinematic(!enable);
    // The hips are usually in `RagdollRbody` too, so this must follow the loop above, which would
    // otherwise undo the rail's kinematic setting.
    if (RagdollRoot) {
        RagdollRoot->UseGravity = !rail;
        RagdollRoot->SetKinematic(rail || !enable);
    }
    for (const Ref<Collider>& collider : RagdollCol)
        collider->SetEnabled(enable);
    // A running animator would overwrite the poses that physics gives the bones.
    Anim->SetEnabled(!enable);

    MoveRbody->SetKinematic(!enable);
    MoveRbody->DetectCollisions = MoveRbody->UseGravity = !enable;
    // The main body is no longer kinematic here, and has neither gravity nor collisions to act on
    // it, so leftover speed would let it drift.
    if (enable) {
        MoveRbody->SetVelocity({});
        MoveRbody->SetAngularVelocity({});
    }
    MoveCol->SetEnabled(!enable);
}

void DebugRagdoll::OnPhysicsStep() {
    if (XInput::IsGuiSelected() || XInput::HeldCount() != 1)
        return;
    const float direction = Input::MouseHeld(XInput::RMB) ? -1 : 1;
    // At a speed of 3 and a step of 0.02 seconds, this moves 0.06 units.
    const Vector3 target = Owner().Position() + Axis::Right * (direction * RailSpeed * Time::Delta());
    MoveRbody->MovePosition(target);
    // Uses `target` rather than reading the body's position back, and changes only x, so the rail
    // keeps its own height and depth.
    Rail->SetPosition({target.x, Rail->Position().y, Rail->Position().z});
}
