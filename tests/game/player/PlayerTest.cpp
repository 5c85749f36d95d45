/*
 * Sets up the small world in which the player tests run: empty effects, silent sounds, simple
 * animators, a two-boned avatar and a flat track. SetUp prepares the engine, resources and track,
 * while Play and StartRun create the avatar and fire the events that start a game. Tests therefore
 * call one of those two before they use Avatar or the accessors built on it.
 */
#include "game/player/PlayerTest.h"

#include "engine/physics/Joint.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

// The climb's root motion covers climbReach in 0.8 s, so tests know both where and when it ends.
// Leaving the state sends SetRootMotion with 0, which ends the clip's hold on the avatar.
AnimatorControllerPtr RunController(Vector3 climbReach) {
    auto climb = AnimationClip::Once(0.8f);
    climb->RootMove = Tracks::Smooth({{0, {}}, {0.8f, climbReach}});

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", AnimationClip::Loop(1));
    controller->AddState("Climb", climb).OnLeave = {"SetRootMotion", 0};
    controller->AddTransitionFromAny("Climb", {.If = {When::Triggered("Climb")}});
    controller->AddTransition("Climb", "Idle", {.ExitTime = 1});
    // No transition here uses these parameters, but a test reads the run type back from the
    // animator.
    for (const char* parameter : {"Running", "Grounded", "IdleType", "RunType"})
        controller->AddParameter(parameter);
    return controller;
}

AnimatorControllerPtr IntroController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", AnimationClip::Loop(1));
    controller->AddState("Intro", AnimationClip::Once(2));
    controller->AddTransition("Idle", "Intro", {.If = {When::Triggered("Intro")}});
    controller->AddTransition("Intro", "Idle", {.ExitTime = 1});
    return controller;
}

// The height is relative to the parent, so a head 0.4 above hips at 0.5 sits 0.9 above the
// avatar's root.
SceneObject& AddBone(SceneObject& parent, std::string_view name, float height) {
    SceneObject& bone = parent.AddChild(std::string(name), {0, height, 0});
    bone.Add<RigidBody>().MakeRagdollBone(25);
    bone.Add<BoxCollider>().Size = Vector3{0.3f};
    return bone;
}

void BuildAvatar(SceneObject& root) {
    root.SetLayer(Layers::Avatar);
    root.Add<Animator>(IntroController());
    SceneObject& hips = AddBone(root, PlayerRagdoll::BoneRoot, 0.5f);
    hips.Tag = Tags::RagdollRoot;
    // The joint connects to the body of the hips, so the hips have to be built first.
    AddBone(hips, PlayerRagdoll::BoneHead, 0.4f).Add<Joint>().Connect(*hips.Get<RigidBody>());
    root.Add<PlayerShield>();
}

// One hit clip and steps in sequence leave nothing to chance, so a test can name the clip that has
// to play next.
AvatarAudioPtr SoundPack() {
    auto pack = std::make_shared<AvatarAudio>();
    const auto second = [] { return AudioClip::Make("Silence", {48000}, [] { return std::vector<float>(48000); }); };
    pack->Hits = {second()};
    pack->Steps = {second(), second(), second()};
    pack->StepsSequential = true;
    pack->Pitch = 1.2f;
    return pack;
}

} // namespace

void PlayerTest::SetUp() {
    StartEngine();
    // These resources are registered between StartEngine and StartUp, so they are in place by the
    // time the game starts up. An effect is an empty object tagged with its own name, which is
    // what CountEffects looks for. Both lambdas copy the name because they may run after the loop
    // has ended.
    for (const std::string name : {"BigBallHit", "Confetti", "Dizzy", "FireCalm", "Fireworks", "FireworkSingle",
                                   "FireworkTrail", "KnockoutHit", "ObstacleBurst", "Shield", "Teleport"})
        Resources::Register("VFX/" + name,
                            [name] { return Template::Make(name, [name](SceneObject& root) { root.Tag = name; }); });
    Resources::Register("Avatars/Controllers/Robot", [] { return RunController(ClimbReach); });
    Resources::Register("Avatars/AudioPacks/A000_ZonkBoy", SoundPack);
    StartUp();
    Avatars::SetIdx(Avatars::ZonkBoyIdx);
    Settings::Mode = GameMode::Endless;
    Spawn<Stats>();

    auto& track = Spawn<BoxCollider>("Track");
    track.Owner().SetLayer(Layers::Ground);
    // The top face lies at y = 0 (centre -1, height 2), and the track runs from x = -20 to x =
    // 1000. PutAt can therefore place the avatar at height 0 as far out as 900.
    track.Centre = {490, -1, 0};
    track.Size = {1020, 2, 20};
}

void PlayerTest::Play() {
    Avatar = Template("Avatar", BuildAvatar).Instantiate();
    // The definition has to be set before the play event below goes out.
    Avatar->Add<Player>().Definition = &Avatars::GetActiveDefinition();
    EventManager::FirePlay();
}

void PlayerTest::StartRun() {
    Play();
    EventManager::FireGame();
    RunSeconds(0.2);
}

void PlayerTest::PutAt(float x) {
    // Also resets y and z to 0. The two frames let components react to the new position.
    Avatar->SetPosition({x, 0, 0});
    RunFrames(2);
}

int PlayerTest::CountEffects(std::string_view name) {
    return int(Scene::FindAllWithTag(name).size());
}
