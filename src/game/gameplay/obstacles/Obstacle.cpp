/*
 * Gives an obstacle its mesh, layer and tag at creation, then lets it be placed, hidden and placed
 * again without being rebuilt. `Reset` stores a pose and `ResetState` applies it. The shadow may
 * be a separate object at the scene's root, so showing, hiding and destroying each handle it too.
 */
#include "game/gameplay/obstacles/Obstacle.h"

#include "BrambleFramework/util/Hierarchy.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/menus/audio/AudioNode.h"

void Obstacle::OnCreate() {
    LoadMesh(RscMesh);
    Rbody = Owner().Get<RigidBody>();
    Platform = !Owner().Get<DamageTrigger>();
    Owner().Tag = Platform ? SceneObject::Untagged : Tags::Obstacle;
    Util::SetLayer(Owner(), Platform ? Layers::Ground : Layers::Obstacle, true);
}

void Obstacle::OnDestroy() {
    if (Shadow.Obj)
        Shadow.Obj->Destroy();
}

void Obstacle::Reset(Vector3 pos, Quaternion rot) {
    ResetPos = pos;
    ResetRot = rot;
    ResetState();
}

void Obstacle::ResetState() {
    Owner().SetPose(ResetPos, ResetRot);
    Owner().SetActive(true);
    if (Shadow.Obj) {
        // Moved before it is shown, so that it does not appear where it was last left.
        UpdateShadow();
        Shadow.Obj->SetActive(true);
    }
    if (AudNode)
        AudNode->Play();
}

void Obstacle::Disable() {
    Owner().SetActive(false);
    if (Shadow.Obj)
        Shadow.Obj->SetActive(false);
}

void Obstacle::InitShadow() {
    SceneObject* shadow = Shadow.Obj.Get();
    if (!shadow)
        return;
    if (Shadow.Unparent)
        shadow->SetParent(nullptr);
    if (Shadow.WorldOverride)
        shadow->SetPose({shadow->Position().x, Shadow.WorldY, shadow->Position().z},
                        Euler(ToEuler(shadow->Rotation()) + Shadow.WorldRotOffset));
}

void Obstacle::UpdateShadow() {
    // A true flag takes the obstacle's coordinate: with X and Z followed, a shadow at (1, 0, 5)
    // and an obstacle at (4, 2, 9) give (4, 0, 9).
    if (Shadow.IsFollow())
        Shadow.Obj->SetPosition(glm::mix(Shadow.Obj->Position(), Owner().Position(),
                                         glm::bvec3(Shadow.FollowX, Shadow.FollowY, Shadow.FollowZ)));
}

void Obstacle::SetAudio(float pitch, float startTimeNormalised) {
    if (!AudNode)
        return;
    AudNode->ModifyPitch(pitch);
    AudNode->SkipTo(startTimeNormalised);
}
