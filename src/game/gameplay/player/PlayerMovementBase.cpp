/*
 * Moves the body in the physics step, either gliding to a marker or running forward, and turns the
 * actions into animator triggers and impulses. Root motion and code take turns at moving the body:
 * while the animation has it, the running step holds back. The grounded flag is refreshed at the
 * end of each step, and `IsGrounded` reads it from the animator.
 */
#include "game/gameplay/player/PlayerMovementBase.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Layers.h"

void PlayerMovementBase::OnCreate() {
    Rbody = Owner().Get<RigidBody>();
    Anim = Owner().Get<Animator>();
    Anim->ApplyRootMotion = false;
}

void PlayerMovementBase::OnPhysicsStep() {
    // The animator is off while the avatar is a ragdoll, whose root must stay where it fell.
    const bool standing = Anim->IsEnabled();
    // Ends the glide when the avatar goes limp or the marker is gone, before `StepAlignment` would
    // read that marker.
    if (!standing || !AlignTfm)
        AlignCountdown = 0;

    if (IsAligning())
        StepAlignment();
    else if (standing && Anim->GetBool(HashRunning) && !Anim->ApplyRootMotion)
        Rbody->MovePosition(Rbody->Position() + Owner().Forward() * (RunSpeed * Time::Delta()));
    Anim->SetBool(HashGrounded, GetGrounded(Rbody->Position()));
}

void PlayerMovementBase::StepAlignment() {
    // Stopping at 0 makes the last `t` exactly 1, so the glide ends on the marker. With a duration
    // of 0.5 and 0.125 left, `t` is 0.375 / 0.5 = 0.75.
    AlignCountdown = std::max(0.f, AlignCountdown - Time::Delta());
    const float t = (AlignDuration - AlignCountdown) / AlignDuration;
    Rbody->MovePosition(Lerp(AlignFromPos, AlignTfm->Position(), t));
    Rbody->MoveRotation(RotateTowards(AlignFromRot, AlignTfm->Rotation(), t * AlignAngle));
}

void PlayerMovementBase::Align(Ref<SceneObject> to, float duration) {
    // Written as a negation so that NaN is refused too. A duration of 0 would have `StepAlignment`
    // divide by 0.
    if (!(duration > 0)) {
        LogWrap::LogErrorFormat("Cannot align actor with duration {0}", duration);
        return;
    }
    if (!to)
        return;
    AlignTfm = to;
    AlignFromPos = Rbody->Position();
    AlignFromRot = Rbody->Rotation();
    AlignAngle = Angle(AlignFromRot, to->Rotation());
    AlignCountdown = AlignDuration = duration;
}

bool PlayerMovementBase::GetGrounded(Vector3 pos) {
    constexpr float Reach = 0.25f;
    // The centre lies 0.1 above `pos`, so a radius of 0.25 reaches 0.15 below the feet.
    return Physics::CheckSphere(pos + GroundedOffset, Reach, Layers::Mask(Layers::Ground));
}

void PlayerMovementBase::Launch(Vector3 impulse) {
    Anim->SetTrigger(HashJump);
    // Forward speed is kept, while a fall in progress is wiped out so that it cannot eat into the
    // impulse.
    Rbody->SetVelocity({Rbody->Velocity().x, 0, 0});
    Rbody->AddImpulse(impulse);
}

void PlayerMovementBase::Jump(float forceMult) {
    Launch(Axis::Up * (JumpForce * forceMult));
}

void PlayerMovementBase::Bounce(Vector3 forceMult) {
    Launch(forceMult * JumpForce);
}

void PlayerMovementBase::Cheer() {
    Anim->SetTrigger(HashCheer);
}

void PlayerMovementBase::CheerFireworks() {
    Cheer();
}

void PlayerMovementBase::Climb() {
    // The body stays kinematic and without gravity until `SetRootMotion(0)`, which a clip can send
    // through `OnAnimationEvent`, or until the ragdoll takes over.
    SetRootMotion(1);
    Anim->SetTrigger(HashClimb);
}

void PlayerMovementBase::DiveRoll() {
    Anim->SetTrigger(HashDiveRoll);
}

void PlayerMovementBase::ShieldConsumed(bool playerSurvived) {
    if (!playerSurvived)
        return;
    // Clears z in the speed as well as in the position, or the avatar would drift off the centre
    // line again.
    constexpr Vector3 DropZ{1, 1, 0};
    Rbody->SetVelocity(Rbody->Velocity() * DropZ);
    Rbody->SetPosition(Rbody->Position() * DropZ);
}

void PlayerMovementBase::SetIdleType(IdleType type) {
    Anim->SetInteger(HashIdleType, int(type));
}

void PlayerMovementBase::SetRunType(RunType type) {
    Anim->SetInteger(HashRunType, int(type));
}

void PlayerMovementBase::SetRootMotion(int enable) {
    const bool animated = enable != 0;
    Anim->ApplyRootMotion = animated;
    Rbody->SetKinematic(animated);
    Rbody->UseGravity = !animated;
}

void PlayerMovementBase::OnAnimationEvent(std::string_view name, int argument) {
    if (name == "SetRootMotion")
        SetRootMotion(argument);
}
