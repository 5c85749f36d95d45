/*
 * Plays the walk-in under root motion, then carries the avatar forward by code and fires `Game`.
 * That event comes back through the listener, which stops the routine and removes the component. A
 * `Game` fired from elsewhere cuts the walk short in the same way.
 */
#include "game/gameplay/player/PlayerIntro.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerMovement.h"

namespace {

constexpr float ShortestIntro = 1;
constexpr float RunUpTime = 1.5f;

} // namespace

void PlayerIntro::OnCreate() {
    Played = true;
    Anim = Owner().Get<Animator>();
    Anim->ApplyRootMotion = true;
}

void PlayerIntro::OnEnable() {
    Listen(EventManager::OnGame, &PlayerIntro::Deactivate);
}

void PlayerIntro::OnStart() {
    StartRoutine(WalkIn());
}

void PlayerIntro::Deactivate() {
    StopAllRoutines();
    SetEnabled(false);
    Remove();
}

void PlayerIntro::IntroTrack() {
    if (auto* track = Scene::FindWithTag<ClipPlayer>(Tags::IntroTrack))
        track->Play();
}

void PlayerIntro::OnAnimationEvent(std::string_view name, int) {
    if (name == "IntroTrack")
        IntroTrack();
}

bool PlayerIntro::IsIntro() const {
    return Anim->IsInState(HashIntro);
}

Routine PlayerIntro::WalkIn() {
    SceneObject& avatar = Owner();
    if (const SceneObject* spawn = Scene::FindWithTag(Tags::PlayerSpawn))
        avatar.SetPosition(spawn->Position());
    Anim->SetTrigger(HashIntro);
    co_await NextFrame();

    IntroTrack();
    // Until the animator has entered the intro state, `IsIntro` is false and the loop below would
    // end at once, so a second passes before it is first asked.
    co_await Seconds(ShortestIntro);
    while (IsIntro())
        co_await NextFrame();

    // The product keeps x and z and puts the avatar at height 0.
    avatar.SetPose(avatar.Position() * Vector3{1, 0, 1}, Player::StartRot);
    // At 3 units a second, 1.5 seconds carry the avatar about 4.5 units along x.
    for (float elapsed = 0; elapsed < RunUpTime;) {
        avatar.SetPosition(avatar.Position() + Axis::Right * (Time::Delta() * PlayerMovement::RunSpeedNorm));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    EventManager::FireGame();
}
