/*
 * One class plays two roles, chosen in OnCreate. On the owner's machine the object follows the
 * local player and streams its position. On the other machine it becomes a copy, which loads the
 * opponent's model, glides after the streamed position and acts out the ragdoll, shield and
 * animation calls the owner sends. TfmLocal is set only in the first role and ObjRemote only in
 * the second, and OnFrame tells the roles apart by them.
 */
#include "game/modes/versus/PlayerNet.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/Isolation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerMovementBase.h"
#include "game/modes/versus/Versus.h"
#include "game/rewards/avatars/Avatars.h"
#include "platform/multiplayer/NetworkView.h"

namespace {

constexpr float CatchUpRate = 3 * 0.9f; ///< The share of the gap to the streamed position that is closed in a second.
constexpr float RunningGap = 0.1f;
/// Metres from the eye over which the name tag fades out as it comes nearer. Any closer, it would cover the screen, as
/// when the eye comes down to the ragdolls at the end.
constexpr float TagFadeFrom = 4;
constexpr float TagFadeTo = 2.5f;

} // namespace

void PlayerNet::OnCreate() {
    NetworkView& view = *Owner().Get<NetworkView>();
    view.BindStream(*this, &PlayerNet::WritePosition, &PlayerNet::ReadPosition);
    Owner().Name = view.IsMine() ? "PlayerNetLocal" : "PlayerNetRemote";
    Owner().Tag = view.IsMine() ? Tags::PlrNetLocal : Tags::PlrNetRemote;
    if (view.IsMine())
        TfmLocal = Scene::FindWithTag(Tags::Player);
    else
        BecomeCopy(view);
}

void PlayerNet::BecomeCopy(NetworkView& view) {
    // The handlers are bound only on the copy, since they act on the model that LoadModel gives
    // it.
    view.Bind("SetRagdoll", From::Owner, *this, &PlayerNet::SetRagdoll);
    view.Bind("SetShield", From::Owner, *this, &PlayerNet::SetShield);
    view.Bind("AddForce", From::Owner, *this, &PlayerNet::AddForce);
    view.Bind("AnimSetInteger", From::Owner, *this, &PlayerNet::AnimSetInteger);
    view.Bind("AnimSetTrigger", From::Owner, *this, &PlayerNet::AnimSetTrigger);
    view.Bind("AnimSetTriggerRoot", From::Owner, *this, &PlayerNet::AnimSetTriggerRoot);

    // Until the first position arrives, the copy has to aim at where it stands, or it would set
    // off for the field's initial value.
    PosTargetRemote = Owner().Position();
    LoadModel(Avatars::ValidateIdx(view.Data<int>(0)));
    // This has to follow LoadModel, which fills the lists of bodies and colliders it works on;
    // with empty lists it would change nothing.
    SetRagdoll(false);
    SetShield(view.Data<bool>(1));
    TxtName->Value = Isolated(Versus::GetOpponentName());
    NameTag->SetActive(true);
}

void PlayerNet::LoadModel(int avatarIdx) {
    LogWrap::LogFormat(LogCat::Game, "Remote avatar index is {0}", avatarIdx);
    const TemplatePtr model = Avatars::GetRscModel(avatarIdx);
    if (!model)
        return;
    ObjRemote = model->Instantiate(Owner().Position(), Owner().Rotation(), &Owner());
    AnmRemote = ObjRemote->Get<Animator>();
    AnmRemote->SetController(Util::LoadResourceRAC(ResourceNames::Get(Avatars::GetDefinition(avatarIdx).Controller)));
    // The stream moves the object, so a clip must not carry the model away from it as well.
    AnmRemote->ApplyRootMotion = false;
    ObjRemote->Add<ObstaclesVs::PlayerAudio>();
    MovRemote = ObjRemote->Add<ObstaclesVs::PlayerMovement>();

    for (Collider* collider : ObjRemote->GetAllInChildren<Collider>())
        ColRemote.emplace_back(collider);
    for (RigidBody* body : ObjRemote->GetAllInChildren<RigidBody>()) {
        RbdRemote.emplace_back(body);
        // The knockout camera must find only the player's root.
        if (body->Owner().Tag == Tags::RagdollRoot) {
            body->Owner().Tag = SceneObject::Untagged;
            RbdRootRemote = body;
        }
    }
}

// ReadPosition takes these three in the same order. The rotation is not streamed.
NetValues PlayerNet::WritePosition() const {
    const Vector3 position = Owner().Position();
    return {position.x, position.y, position.z};
}

void PlayerNet::ReadPosition(float x, float y, float z) {
    PosTargetRemote = {x, y, z};
}

void PlayerNet::OnFrame() {
    if (TfmLocal)
        Owner().SetPose(TfmLocal->Position(), TfmLocal->Rotation());
    if (!ObjRemote)
        return;
    const Vector3 position = Owner().Position();
    // The copy trails a moving target, and that gap along x shows that the opponent is running:
    // 0.3 keeps the clip going, while 0.05, or a target behind the copy, ends it.
    AnmRemote->SetBool(PlayerMovementBase::HashRunning, PosTargetRemote.x - position.x > RunningGap);
    // At 0.02 s a frame, 5.4% of the remaining gap is closed, so the copy eases towards the target
    // instead of jumping with each update.
    Owner().SetPosition(Lerp(position, PosTargetRemote, Time::Delta() * CatchUpRate));
    if (const Camera* eye = Camera::Main()) {
        const float distance = glm::distance(eye->Owner().Position(), NameTag->Position());
        // At 4 metres the tag is opaque, at 3.25 half faded and at 2.5 gone; the clamp holds the
        // ends.
        NameTag->Get<CanvasGroup>()->Alpha = Clamp01((distance - TagFadeTo) / (TagFadeFrom - TagFadeTo));
    }
}

void PlayerNet::OnPhysicsStep() {
    // While a root-motion clip lifts the copy, it counts as airborne even with ground beneath it.
    if (AnmRemote)
        AnmRemote->SetBool(PlayerMovementBase::HashGrounded,
                           !MovRemote->IsRootMotion && PlayerMovementBase::GetGrounded(Owner().Position()));
}

// The three switches belong together: physics moves the limbs only when the bodies are not
// kinematic, and a running animator would overwrite their pose.
void PlayerNet::SetRagdoll(bool enable) {
    for (const Ref<RigidBody>& body : RbdRemote)
        body->SetKinematic(!enable);
    for (const Ref<Collider>& collider : ColRemote)
        collider->SetEnabled(enable);
    if (AnmRemote)
        AnmRemote->SetEnabled(!enable);
}

void PlayerNet::SetShield(bool enable) {
    ShowShieldBubble(ShieldRemote, Owner(), enable);
}

void PlayerNet::AddForce(Vector3 force) {
    // There is no root if the model failed to load or has no tagged body. A kinematic body ignores
    // impulses, so the ragdoll must be on before the force comes.
    if (RbdRootRemote)
        RbdRootRemote->AddImpulse(force);
}

void PlayerNet::AnimSetInteger(int id, int value) {
    if (AnmRemote)
        AnmRemote->SetInteger(id, value);
}

void PlayerNet::AnimSetTrigger(int id) {
    if (AnmRemote)
        AnmRemote->SetTrigger(id);
}

// The flag is raised before the trigger, so the ground test already reads airborne as the clip
// starts. The clip's own SetRootMotion event can lower it again.
void PlayerNet::AnimSetTriggerRoot(int id) {
    if (MovRemote)
        MovRemote->SetRootMotion(1);
    AnimSetTrigger(id);
}
