/*
 * Builds the player on its object in stages: sound and shadows at `OnPlay`, the intro at
 * `OnIntro`, then physics, control and ragdoll at `OnGame`. `OnRestart` destroys the whole object.
 * The tag set at creation is how the cameras and `ForceKnockout` find it.
 */
#include "game/gameplay/player/Player.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/KnockoutSource.h"
#include "game/gameplay/player/PlayerAudio.h"
#include "game/gameplay/player/PlayerControl.h"
#include "game/gameplay/player/PlayerIntro.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "game/gameplay/player/PlayerShield.h"

void Player::OnCreate() {
    Owner().Tag = Tags::Player;
}

void Player::OnEnable() {
    Listen(EventManager::OnPlay, &Player::InitPlay);
    Listen(EventManager::OnIntro, &Player::InitIntro);
    Listen(EventManager::OnGame, &Player::InitGame);
    Listen(EventManager::OnRestart, &Player::Deactivate);
}

void Player::InitPlay() {
    Owner().Add<PlayerAudio>();
    InitShadows();
}

void Player::InitShadows() {
    if (auto* skin = Owner().GetInChildren<SkinnedMeshRenderer>())
        skin->CastShadows = true;
}

void Player::InitIntro() {
    Owner().Add<PlayerIntro>();
}

void Player::InitGame() {
    // The movement and the ragdoll look for the body and the capsule as they are created.
    Owner().Add<RigidBody>();
    Owner().Add<CapsuleCollider>();
    // Has to follow both additions, since it uses the body and the capsule without a null check.
    InitPhysics(Owner());
    Owner().Add<PlayerControl>();
    Owner().Add<PlayerMovement>();
    Owner().Add<PlayerRagdoll>();
}

void Player::Deactivate() {
    Owner().Destroy();
}

void Player::InitPhysics(SceneObject& avatar) {
    RigidBody& body = *avatar.Get<RigidBody>();
    body.Mass = 50;
    body.Drag = 1;
    body.FreezeRotation = true;
    body.SetKinematic(false);

    CapsuleCollider& capsule = *avatar.Get<CapsuleCollider>();
    // Half the height of 1.2, so the capsule runs from the object's origin to 1.2 above it.
    capsule.Centre = {0, 0.6f, 0};
    capsule.Radius = 0.2f;
    capsule.Height = 1.2f;

    avatar.SetPose(StartPos, StartRot);
    avatar.SetLocalScale(Vector3{1});
}

void Player::ForceKnockout(std::string_view reason) {
    const auto* ragdoll = Scene::FindWithTag<PlayerRagdoll>(Tags::Player);
    // Nothing happens before `InitGame` has added a ragdoll, or when the player is already down,
    // so that one fall is not announced twice.
    if (!ragdoll || ragdoll->IsRagdolled())
        return;
    if (auto* shield = ragdoll->Owner().Get<PlayerShield>(); shield && shield->ShieldActive())
        shield->Consume(false);
    AnnounceKnockout(std::string(reason));
}
