/*
 * Stages the aftermath of a knockout: it finds the ragdoll, places the camera with a clear view,
 * starts a capture and slows time. While the slow motion routine counts down, each late frame
 * pulls the camera after the target and swings it round whatever hides it. Both depend on the
 * target and body that activation looks up first. The routine restores the speed, waits briefly
 * and, except in Versus, fires one event: a revive offer, a challenge skip offer or the game over.
 */
#include "game/gameplay/knockout/KnockoutCamera.h"

#include "BrambleFramework/Capture/CaptureAnim.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/time/TimeScale.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/challenge/ChallengeSkip.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/gameplay/knockout/Sightline.h"
#include "game/services/RecordManager.h"

namespace {

constexpr float DecisionDelay = 0.5f;
constexpr float DetourSpeed = 7;      ///< The share of the way round that the camera covers in a second.
constexpr float LookInterval = 0.12f; ///< Seconds between looks for what hides the ragdoll.
constexpr int FineGif = 50;
constexpr int CoarseGif = 100;

// Each object goes by its parent's name, or by its own if it has no parent, so roots under A and B
// give "A, B".
std::string ParentNames(const std::vector<SceneObject*>& objects) {
    std::string names;
    for (const SceneObject* object : objects) {
        names += names.empty() ? "" : ", ";
        names += (object->Parent() ? object->Parent() : object)->Name;
    }
    return names;
}

// The new scale is in force before the event goes out, so listeners that read it see the value
// they are told of.
void ChangeSpeed(float from, float to) {
    TimeScale::Set(to);
    EventManager::FireTimeScale(TimeScaleEventArgs(from, to));
}

} // namespace

void KnockoutCamera::OnCreate() {
    GenericCamera::OnCreate();
    CapAnim = Owner().Get<CaptureAnim>();
    Capture::Filename = "ZonkImg";
}

void KnockoutCamera::OnEnable() {
    GenericCamera::OnEnable();
    Listen(EventManager::OnKnockout, &KnockoutCamera::Activate);
    Listen(EventManager::OnPrize, &KnockoutCamera::OnPrize);
    Listen(EventManager::OnTeleport, &KnockoutCamera::DiscardRecording);
    Listen(EventManager::OnRevive, &KnockoutCamera::Deactivate);
    Listen(EventManager::OnRestart, &KnockoutCamera::Deactivate);
    Listen(EventManager::OnRestart, &KnockoutCamera::DiscardRecording);
}

void KnockoutCamera::Activate() {
    GenericCamera::Activate();
    FindTarget();
    Detour.reset();
    if (PlayerTfm) {
        // The default offset is about 3.46 long, beyond the follow threshold of 3, so the camera
        // begins to close in from the first frames.
        const Vector3 away = Sightline::NearestClear(PlayerTfm->Position(), Offset);
        Owner().SetPose(PlayerTfm->Position() + away, LookRotation(-away));
    }
    StartRecording();
    StartRoutine(SlowMotion());
}

// Closing the prize calls the base activation directly. The override would look up the target
// again and start a second capture and slow motion.
void KnockoutCamera::OnPrize(const PrizeEventArgs& e) {
    if (e.Open)
        Deactivate();
    else
        GenericCamera::Activate();
}

// A single tagged root is the normal case. With none or several, the camera follows the player's
// object instead and the body stays null, which turns off the early end for a ragdoll at rest.
void KnockoutCamera::FindTarget() {
    const std::vector<SceneObject*> roots = Scene::FindAllWithTag(Tags::RagdollRoot);
    if (roots.size() == 1) {
        PlayerTfm = roots.front();
        PlayerRbody = PlayerTfm->Get<RigidBody>();
        return;
    }
    PlayerTfm = Scene::FindWithTag(Tags::Player);
    PlayerRbody = nullptr;
    if (roots.empty())
        LogWrap::LogErrorFormat("No ragdoll root was found tagged on player {0}", PlayerTfm ? PlayerTfm->Name : "");
    else
        LogWrap::LogErrorFormat("Several ragdoll roots were found tagged, on {0}", ParentNames(roots));
}

void KnockoutCamera::StartRecording() {
    if (!CapAnim || RecordManager::IsRecording())
        return;
    CapAnim->SetQuality(Settings::GetHighDetail() ? FineGif : CoarseGif);
    CapAnim->Activate();
}

void KnockoutCamera::DiscardRecording() {
    if (CapAnim)
        CapAnim->Deactivate();
}

void KnockoutCamera::OnLateFrame() {
    if (!IsShowing() || !PlayerTfm)
        return;
    const Vector3 target = PlayerTfm->Position();
    // Only the part beyond the threshold is closed, by a share for each frame. At a distance of 5
    // with a threshold of 3, a speed of 1 and a delta of 0.1, the camera ends up 4.8 away.
    if (const Vector3 away = Owner().Position() - target; length(away) > FollowThreshold)
        Owner().SetPosition(target + Lerp(away, normalize(away) * FollowThreshold, Time::Delta() * FollowSpeed));
    // This can move the camera, so turning it to the target has to come last.
    KeepInSight(target);
    Owner().LookAt(target);
}

void KnockoutCamera::ChooseDetour(Vector3 target, Vector3 away) {
    // This cosine is that of about 5.7 degrees.
    constexpr float Arrived = 0.995f; // The cosine of the angle that is left.
    // It keeps to a way round once chosen, or a swinging obstacle would have it dither.
    if (Detour && dot(*Detour, normalize(away)) < Arrived && Sightline::IsClear(target, *Detour * length(away)))
        return;
    // NearestClear hands back the very offset it was given if that is clear or if nothing is, so
    // the exact comparison below means that there is nowhere better to go and the camera stays on
    // its bearing.
    const Vector3 clear = Sightline::NearestClear(target, away);
    Detour = clear == away ? std::nullopt : std::optional(normalize(clear));
}

void KnockoutCamera::KeepInSight(Vector3 target) {
    const Vector3 away = Owner().Position() - target;
    // The look for obstacles is spaced out, but the swing towards a chosen detour goes on in every
    // frame between looks.
    if (Time::Now() >= NextLook) {
        NextLook = Time::Now() + LookInterval;
        ChooseDetour(target, away);
    }
    if (Detour)
        Owner().SetPosition(target +
                            normalize(Lerp(normalize(away), *Detour, Time::Delta() * DetourSpeed)) * length(away));
}

Routine KnockoutCamera::SlowMotion() {
    // Cleared here, since the skip control can still be pressed after a sequence has ended.
    Skipped = false;
    ChangeSpeed(1, SlowMoScale);
    // Elapsed time is summed in scaled seconds, hence the factor on both limits. With the
    // defaults, 3 real seconds at half speed end the loop at 1.5, and the test for rest begins
    // after 0.375.
    for (float elapsed = 0; elapsed < SlowMoTime * SlowMoScale && !Skipped;) {
        co_await NextPhysicsStep();
        elapsed += Time::Delta();
        if (elapsed > StillWaitTime * SlowMoScale && PlayerRbody && length(PlayerRbody->Velocity()) < StillThreshold) {
            LogWrap::LogFormat(LogCat::Game, "Player is still at {0} / {1}s - ending knockout sequence",
                               elapsed / SlowMoScale, SlowMoTime);
            Skipped = true;
        }
    }
    ChangeSpeed(SlowMoScale, 1);

    co_await Seconds(DecisionDelay);
    if (Settings::Mode != GameMode::Versus)
        Decide();
}

void KnockoutCamera::Decide() {
    if (Revive::IsAvailable())
        EventManager::FireReviveOffer();
    else if (ChallengeSkip::IsAvailable())
        EventManager::FireChallengeSkipOffer();
    else
        EventManager::FireGameOver();
}
