#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/NamedEnum.h"
#include "engine/physics/RigidBody.h"

/// How the avatar stands. The values are those of the animator's parameter.
NAMED_ENUM(IdleType, Normal = 0, Uneasy = 1);
/// How the avatar runs. The values are those of the animator's parameter.
NAMED_ENUM(RunType, Normal = 0, Sidestep = 1);

/// The locomotion that the player and the rivals share: running while the animator says so, jumps, and the course's
/// scripted actions. It needs a rigid body and an animator on its object, and makes no sound and fires no event.
class PlayerMovementBase : public Component, public AnimationListener {
public:
    static constexpr std::int32_t HashCheer = AnimatorHash("Cheer");
    static constexpr std::int32_t HashClimb = AnimatorHash("Climb");
    static constexpr std::int32_t HashDiveRoll = AnimatorHash("DiveRoll");
    static constexpr std::int32_t HashGrounded = AnimatorHash("Grounded");
    static constexpr std::int32_t HashIdleType = AnimatorHash("IdleType");
    static constexpr std::int32_t HashJump = AnimatorHash("Jump");
    static constexpr std::int32_t HashRunning = AnimatorHash("Running");
    static constexpr std::int32_t HashRunType = AnimatorHash("RunType");
    static constexpr Vector3 GroundedOffset{0, 0.1f, 0};

    float JumpForce = 250; ///< The impulse of a plain jump.
    float RunSpeed = 3;    ///< Units a second.

    /// Whether feet at `pos` would stand on the ground layer.
    static bool GetGrounded(Vector3 pos);
    bool IsGrounded() const { return Anim->GetBool(HashGrounded); }
    bool IsAligning() const { return AlignCountdown > 0; }
    bool IsCheering() const { return Anim->IsInState(HashCheer); }

    virtual void Bounce(Vector3 forceMult);
    virtual void Cheer();
    virtual void CheerFireworks();
    virtual void Climb();
    virtual void DiveRoll();
    virtual void Jump(float forceMult);
    /// A player who survived is put back on the centre line.
    virtual void ShieldConsumed(bool playerSurvived);
    virtual void SetIdleType(IdleType type);
    virtual void SetRunType(RunType type);

    /// Other than 0 hands the body to the animation, and 0 takes it back. Clips call it by name.
    void SetRootMotion(int enable);
    /// Glides onto a marker, which may move, in `duration` seconds. The avatar does not run meanwhile.
    void Align(Ref<SceneObject> to, float duration);

    void OnAnimationEvent(std::string_view name, int argument) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<RigidBody> Rbody;
    Ref<Animator> Anim;

private:
    void Launch(Vector3 impulse);
    void StepAlignment();

    float AlignCountdown = 0;
    float AlignDuration = 0;
    Vector3 AlignFromPos{};
    Quaternion AlignFromRot = NoRotation;
    float AlignAngle = 0;
    Ref<SceneObject> AlignTfm;
};
