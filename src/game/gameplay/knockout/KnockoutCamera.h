#pragma once

#include "engine/physics/RigidBody.h"
#include "game/menus/cameras/GenericCamera.h"

#include <optional>

class CaptureAnim;
class PrizeEventArgs;

/// Shows and records a knockout in slow motion, then decides between an offer and the end of the run.
class KnockoutCamera : public GenericCamera {
public:
    float SlowMoScale = 0.5f;
    float SlowMoTime = 3;         ///< Real seconds.
    Vector3 Offset{-2, 2, -2};    ///< From the ragdoll, at the start.
    float FollowThreshold = 3;    ///< Further away than this, the camera moves after the ragdoll.
    float FollowSpeed = 1;        ///< The share of the way that it catches up in a second.
    float StillThreshold = 0.25f; ///< A slower ragdoll is at rest, which ends the slow motion.
    float StillWaitTime = 0.75f;  ///< Real seconds before it can.

    void Activate() override;
    /// Ends the slow motion at the next physics step.
    void Skip() { Skipped = true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void OnPrize(const PrizeEventArgs& e);
    void FindTarget();
    /// Swings round whatever comes between the camera and the ragdoll.
    void KeepInSight(Vector3 target);
    void ChooseDetour(Vector3 target, Vector3 away);
    void StartRecording();
    void DiscardRecording();
    Routine SlowMotion();
    static void Decide();

    Ref<SceneObject> PlayerTfm;
    Ref<RigidBody> PlayerRbody;
    std::optional<Vector3> Detour; ///< The direction from the ragdoll that it is swinging to.
    double NextLook = 0;
    bool Skipped = false;
    Ref<CaptureAnim> CapAnim;
};
