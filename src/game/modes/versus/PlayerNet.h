#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/modes/versus/ObstaclesVs.h"
#include "platform/multiplayer/Session.h"

class NetworkView;
class Text;

/// One player's avatar as both games of a match know it. The owner's instance only follows the player and streams its
/// position; the other game's copy wears the owner's model, and is a ghost until it is knocked out.
class PlayerNet : public Component {
public:
    Ref<SceneObject> NameTag; ///< Tells the copy from the own avatar, which may look the same. Inactive at first.
    Ref<Text> TxtName;

    void SetRagdoll(bool enable);
    void SetShield(bool enable);
    void AddForce(Vector3 force);
    void AnimSetInteger(int id, int value);
    void AnimSetTrigger(int id);
    void AnimSetTriggerRoot(int id);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void BecomeCopy(NetworkView& view);
    void LoadModel(int avatarIdx);
    NetValues WritePosition() const;
    void ReadPosition(float x, float y, float z);

    Ref<SceneObject> TfmLocal;
    Ref<SceneObject> ObjRemote;
    Ref<Animator> AnmRemote;
    Ref<ObstaclesVs::PlayerMovement> MovRemote;
    Ref<SceneObject> ShieldRemote;
    Vector3 PosTargetRemote{};
    std::vector<Ref<RigidBody>> RbdRemote;
    std::vector<Ref<Collider>> ColRemote;
    Ref<RigidBody> RbdRootRemote;
};
