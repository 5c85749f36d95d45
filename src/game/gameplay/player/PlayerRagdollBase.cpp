/*
 * Sorts the avatar's bodies and colliders at creation into the pair that moves it and those of the
 * bones, then has `Enable` switch the two groups in opposite directions. The animator goes with
 * the moving pair, since it would otherwise pose the bones that physics is tumbling.
 */
#include "game/gameplay/player/PlayerRagdollBase.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Hierarchy.h"
#include "game/modes/versus/Versus.h"

#include <algorithm>

namespace {

// The avatar's own component must stay out, or `Enable` would switch it along with the bones.
template <class T>
std::vector<Ref<T>> AllBelowBut(const SceneObject& avatar, Ref<T> excluded) {
    std::vector<Ref<T>> found;
    for (T* component : avatar.GetAllInChildren<T>())
        if (component != excluded.Get())
            found.emplace_back(component);
    return found;
}

} // namespace

void PlayerRagdollBase::OnCreate() {
    MoveRbody = Owner().Get<RigidBody>();
    MoveCol = Owner().Get<Collider>();
    RagdollRbody = AllBelowBut(Owner(), MoveRbody);
    RagdollCol = AllBelowBut(Owner(), MoveCol);
    // Without this child the root body and the head stay empty, and a push has nothing to act on
    // here.
    if (SceneObject* rootBone = Owner().Child(BoneRoot)) {
        RootRbody = rootBone->Get<RigidBody>();
        TfmHead = Util::FindChild(BoneHead, *rootBone);
    }
    Configure();
    Anim = Owner().Get<Animator>();
    // Comes last because it uses the lists and `Anim`.
    Enable(false);
}

void PlayerRagdollBase::Configure() {
    for (const Ref<RigidBody>& bone : RagdollRbody)
        bone->Drag = 1.5f;
}

void PlayerRagdollBase::Enable(bool enable) {
    if (enable && RagdollRbody.empty())
        LogWrap::LogError("No ragdoll rig found on avatar " + Owner().Name);

    MoveRbody->DetectCollisions = MoveRbody->UseGravity = !enable;
    MoveCol->SetEnabled(!enable);
    if (enable) {
        // A climb that is cut short never gets to hand the body back.
        MoveRbody->SetKinematic(false);
        // Speed left from the run would carry the avatar's object on, away from its fallen bones.
        MoveRbody->SetVelocity({});
        MoveRbody->SetAngularVelocity({});
        Anim->ApplyRootMotion = false;
    }
    for (const Ref<RigidBody>& bone : RagdollRbody)
        bone->SetKinematic(!enable);
    for (const Ref<Collider>& collider : RagdollCol)
        collider->SetEnabled(enable);
    Anim->SetEnabled(!enable);
    Ragdolled = enable;
}

void PlayerRagdollBase::AddForce(Vector3 force) {
    if (RootRbody)
        RootRbody->AddImpulse(force);
    Versus::AddRemoteForce(force);
}

void PlayerRagdollBase::AddTorque(Vector3 torque) {
    if (!RootRbody)
        return;
    // The cap is raised when needed and never lowered: a torque of {5, 40, 0} lifts a cap of 7 to
    // 40.
    RootRbody->MaxAngularSpeed = std::max({RootRbody->MaxAngularSpeed, torque.x, torque.y, torque.z});
    RootRbody->AddTorque(torque);
}
