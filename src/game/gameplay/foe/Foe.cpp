/*
 * Flies to a station near the player, fires charged beams from there and leaves once outrun.
 * Pursue does the flying and starts Shoot as a second routine; the shared Shooting flag keeps
 * Pursue in place until the shot and its cool-down are over. A knockout ends Pursue but lets a
 * shot finish, while a teleport or restart stops both and destroys the foe.
 */
#include "game/gameplay/foe/Foe.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/knockout/KnockoutSource.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/menus/audio/AudioBank.h"
#include "game/services/social/SocialManager.h"

namespace {

constexpr float FlySpeed = 1;
constexpr float ArrivalDistance = 0.1f;
constexpr float ChargeTime = 3;
constexpr float FullChargeSize = 5;
constexpr float BeamTime = 0.25f;
constexpr float CoolDownTime = 3;
constexpr float BlastRadius = 1;
constexpr float BlastImpulse = 250;

AudioSource* AddFoeSource(SceneObject& object) {
    return AudioWrap::AddSource(object, AudioBank::Get->GrpSfx, 1, 50, 1);
}

void SetCharge(const Ref<SceneObject>& charge, float fraction) {
    if (charge)
        for (ParticleSystem* particles : charge->GetAllInChildren<ParticleSystem>())
            particles->StartSize = fraction * FullChargeSize;
}

} // namespace

void Foe::OnCreate() {
    Prop::OnCreate();
    PlayerTfm = Scene::FindWithTag(Tags::Player);
    // With no player the foe stays where it was created, and OnStart leaves it idle.
    if (PlayerTfm)
        Owner().SetPosition(PlayerTfm->Position() + SpawnOffset);
    // Two sources let the charge and shot sound over the idle loop.
    AudIdle = AddFoeSource(Owner());
    AudLaser = AddFoeSource(Owner());
}

void Foe::OnEnable() {
    Listen(EventManager::OnKnockout, &Foe::Stop);
    Listen(EventManager::OnTeleport, &Foe::Deactivate);
    Listen(EventManager::OnRestart, &Foe::Deactivate);
    Listen(EventManager::OnPause, &Foe::OnPause);
    Listen(EventManager::OnUnpause, &Foe::OnUnpause);
}

void Foe::OnStart() {
    if (!PlayerTfm || Owner().IsDoomed())
        return;
    AudioWrap::Play(AudCat::Sfx, AudIdle, SndIdle, true);
    // Started by name so that Stop can end the pursuit without cutting off a shot.
    StartRoutine(CrtPursue, Pursue());
    EventManager::FireFoe(FoeEventArgs(true));
}

Routine Foe::Pursue() {
    // Read once, so the foe keeps its place along x while the player runs on; height and z are
    // still followed.
    const float targetX = PlayerTfm->Position().x;
    for (bool engaging = true; engaging && PlayerTfm;) {
        if (!Shooting) {
            // With an offset of -5 and the foe at x 20, it gives up once the player is past 25.
            // The test is skipped during a shot, so the foe does not turn away halfway through
            // one.
            engaging = Owner().Position().x >= PlayerTfm->Position().x + OutrunOffset.x;
            if (engaging && FlyTowards(PlayerYZ(targetX) + TargetOffset))
                StartRoutine(Shoot());
        }
        co_await NextFrame();
    }

    LogWrap::Log(LogCat::Game, "Player has outrun the foe - the foe is disengaging", this);
    // It withdraws to the spawn offset at the same x before it is destroyed. If the player goes,
    // the loop ends and it is destroyed right there.
    while (PlayerTfm && !FlyTowards(PlayerYZ(targetX) + SpawnOffset))
        co_await NextFrame();
    Owner().Destroy();
}

// The caller must have checked that the player exists.
Vector3 Foe::PlayerYZ(float x) const {
    return {x, PlayerTfm->Position().y, PlayerTfm->Position().z};
}

// Moves one step for each call and reports arrival only when called within 0.1 of the target. At
// 60 frames a second a step is about 0.017, well inside that tolerance.
bool Foe::FlyTowards(Vector3 target) {
    if (glm::distance(Owner().Position(), target) <= ArrivalDistance)
        return true;
    Owner().SetPosition(MoveTowards(Owner().Position(), target, FlySpeed * Time::Delta()));
    return false;
}

Routine Foe::Shoot() {
    // Raised before the first wait and lowered after the cool-down, so that shots do not overlap.
    Shooting = true;
    LogWrap::Log(LogCat::Game, "Foe reached its target - foe is shooting at the player", this);
    const Vector3 origin = Muzzle();
    // The target is fixed before the charge begins, which leaves the player about 3.25 seconds,
    // charge and beam together, to get out of the blast.
    const Vector3 lineEnd = PlayerTfm->Position();

    const Ref<SceneObject> charge = SpawnEffect(PfbCharge, origin, NoRotation, &Owner());
    AudioWrap::Play(AudCat::Sfx, AudLaser, SndCharge);
    for (float elapsed = 0; elapsed < ChargeTime; elapsed += Time::Delta()) {
        // Halfway through, at 1.5 seconds, the particles have a start size of 2.5.
        SetCharge(charge, elapsed / ChargeTime);
        co_await NextFrame();
    }

    AudioWrap::Play(AudCat::Sfx, AudLaser, SndShoot);
    for (float elapsed = 0; elapsed < BeamTime; elapsed += Time::Delta()) {
        // The beam's tip runs from muzzle to target while the charge shrinks; after the blast its
        // tail follows the same way, so the beam seems to fly off.
        SetBeam(true, origin, Lerp(origin, lineEnd, elapsed / BeamTime));
        SetCharge(charge, 1 - elapsed / BeamTime);
        co_await NextFrame();
    }

    // The loop ends before its fraction reaches 0, so the charge is emptied here.
    SetCharge(charge, 0);
    Explode(lineEnd);
    Strike(lineEnd);
    for (float elapsed = 0; elapsed < BeamTime; elapsed += Time::Delta()) {
        SetBeam(true, Lerp(origin, lineEnd, elapsed / BeamTime), lineEnd);
        co_await NextFrame();
    }

    SetBeam(false);
    co_await Seconds(CoolDownTime);
    // Kept through the cool-down, as destroying it with the blast would cut the sound off.
    if (AudExplode)
        AudExplode->Destroy();
    Shooting = false;
}

Vector3 Foe::Muzzle() const {
    // Without a descendant of that name, the beam starts from the foe's own position.
    const SceneObject* muzzle = Owner().Descendant(FiringPoint);
    return (muzzle ? *muzzle : Owner()).Position();
}

void Foe::SetBeam(bool on, Vector3 from, Vector3 to) {
    // A foe without a line renderer still strikes, but shows no beam.
    if (auto* beam = Owner().Get<LineRenderer>()) {
        beam->Points = {from, to};
        beam->SetEnabled(on);
    }
}

void Foe::Explode(Vector3 point) {
    SpawnEffect(PfbExplode, point, NoRotation, &Owner());
    // The sound has an object of its own at the blast, so it is heard from there and not from the
    // foe. The member lets Shoot or Deactivate remove it.
    AudExplode = SceneObject::Create("FoeAudExplode");
    AudExplode->SetPosition(point);
    AudioWrap::Play(AudCat::Sfx, AddFoeSource(*AudExplode), SndExplode);
}

void Foe::Strike(Vector3 point) {
    // Looked up anew because the player may have gone during the waits in Shoot. One who is
    // already ragdolled is neither hit nor credited with a dodge.
    auto* ragdoll = PlayerTfm ? PlayerTfm->Get<PlayerRagdollBase>() : nullptr;
    if (!ragdoll || ragdoll->IsRagdolled())
        return;

    // A rival who runs through the blast is no hit on a player who has left it.
    const auto isPlayers = [&](const Collider* collider) { return &collider->Actor() == PlayerTfm.Get(); };
    // Comparing the collider's actor lets any limb of the player count as a hit. If none is within
    // 1 unit of the point, the shot was dodged and the achievement is reported.
    if (std::ranges::none_of(Physics::OverlapSphere(point, BlastRadius, Layers::Mask(Layers::Avatar)), isPlayers)) {
        SocialManager::ReportAchievement(GPGSIds::achievement_ufo_avoided, 100, false);
        return;
    }

    // An active shield is used up in place of the knockout and the upward push.
    if (auto* shield = PlayerTfm->Get<PlayerShield>(); shield && shield->ShieldActive()) {
        shield->Consume(true);
    } else {
        AnnounceKnockout(ToString(PropRsc::Foe));
        ragdoll->AddForce(Axis::Up * BlastImpulse);
    }
    LogWrap::Log(LogCat::Game, "Foe hit the player", this);
}

void Foe::Stop() {
    StopRoutine(CrtPursue);
    AudioWrap::Stop(AudIdle);
}

void Foe::Deactivate() {
    // This cuts Shoot off before its own clean-up, so the explosion's sound object has to be
    // destroyed here.
    StopAllRoutines();
    EventManager::FireFoe(FoeEventArgs(false));
    if (AudExplode)
        AudExplode->Destroy();
    Owner().Destroy();
}

void Foe::OnPause() {
    AudioWrap::Pause(AudIdle);
    if (AudLaser && AudLaser->IsPlaying())
        AudioWrap::Pause(AudLaser);
}

void Foe::OnUnpause(const UnpauseEventArgs& e) {
    // An unpause that does not lead back to gameplay leaves the sounds paused.
    if (!e.IsGameplay())
        return;
    AudioWrap::UnPause(AudCat::Sfx, AudIdle);
    AudioWrap::UnPause(AudCat::Sfx, AudLaser);
}
