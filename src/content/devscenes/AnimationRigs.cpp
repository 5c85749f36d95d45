/*
 * Registers two developer scenes for looking at movements. The first plays a single timeline of
 * clips on an avatar that can be changed, with a second camera that looks on as in a run. The
 * second sets two performers beside a stand and a ledge, to show the movements that carry the
 * avatar along. Each builder makes its rig before the panel, because the buttons and the readout
 * refer to the rig.
 */
#include "content/course/kit/TrackModels.h"
#include "content/devscenes/DevPanel.h"
#include "content/devscenes/DevScenes.h"
#include "content/devscenes/DevStage.h"
#include "content/kit/Solids.h"
#include "content/motion/Climb.h"
#include "content/motion/RunClips.h"
#include "content/motion/ShowClips.h"
#include "content/stage/StageLayout.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/devtools/rigs/DebugAnim.h"
#include "game/devtools/rigs/DebugClimb.h"
#include "game/devtools/rigs/DebugPromo.h"

using namespace Kit;
using namespace DevStage;

namespace {

TimelinePtr EveryMovement() {
    constexpr float LoopSeconds = 3;
    const Manner toy = ToyManner();
    const Manner zombie = ZombieManner();
    const auto timeline = std::make_shared<Timeline>();
    // This is a reference into the Outputs vector. Adding another output while it is in use could
    // move the elements and leave it dangling.
    Timeline::Output& cues = timeline->Outputs.emplace_back();
    // The clips follow one another in this order. A looping clip gets three seconds, as its own
    // length is only one round: a loop of 0.8 s is shown for 3 s, while a single movement of 0.8 s
    // is shown for 0.8 s.
    for (const AnimationClipPtr& clip :
         {toy.Idle, toy.Run, RunClips::Jump(), RunClips::Fall(), RunClips::Land(toy), RunClips::RunningCheer(toy),
          RunClips::DiveRoll(toy), RunClips::Sidestep(), RunClips::Uneasy(), RunClips::Climb(toy),
          RunClips::StandingCheer(toy), ShowClips::Greeting(toy), zombie.Idle, zombie.Run})
        cues.push_back({clip, clip->Loops() ? LoopSeconds : clip->Length()});
    return timeline;
}

/// From behind and above, as in a run.
Camera& AddGameView(SceneObject& scene) {
    SceneObject& object = scene.AddChild("GameCamera", {-4.5f, 5.5f, -2});
    object.LookAt({0, 0.6f, 0});
    auto& camera = object.Add<Camera>();
    camera.Depth = 1;
    camera.FieldOfView = 40;
    // The two corners are fractions of the screen, so the view takes 27% of its width and 22% of
    // its height.
    camera.Viewport = {{0.7f, 0.76f}, {0.97f, 0.98f}};
    return camera;
}

void BuildAnim(SceneObject& scene) {
    SceneObject& object = scene.AddChild("DebugAnim");
    auto& rig = object.Add<DebugAnim>();
    rig.Dir = object.Add<TimelinePlayer>();
    rig.Dir->Sequence = EveryMovement();
    rig.SptAvatar = scene.AddChild("AvatarSpot");
    rig.CamGame = AddGameView(scene);
    AddView(scene, {0, 0.6f, 0}, 7, 14, -60);
    AddPlaza(scene, 1.2f);

    DevPanel panel = DevPanel::Dock(scene, "Animations", "Every movement, on any avatar. The keys work too.");
    // The lambda holds the rig by reference, which works because the rig and the label belong to
    // the same scene. The avatar and the time are read anew on each call, so a change of avatar
    // shows at once.
    panel.Watch("TxtState", [&rig] {
        return Format("{0}   {1:F1} of {2:F1} s", AvatarRsc(rig.AvatarId), rig.Dir->CurrentTime(), rig.Dir->Duration());
    });
    panel.Buttons(3);
    // The buttons take their keys from the rig's fields when the panel is built. The names in
    // brackets are plain text and have to be changed by hand if a key changes.
    panel.KeyAction("BtnPrevious", "Back (Down)", rig.KeyAvPrev);
    panel.KeyAction("BtnNext", "Next (Up)", rig.KeyAvNext);
    panel.KeyAction("BtnView", "View (Space)", rig.KeyGame, Palette::Violet);
    panel.KeyAction("BtnRewind", "-3 s (Left)", rig.KeyTimeRewind, Palette::Orange);
    panel.KeyAction("BtnForward", "+3 s (Right)", rig.KeyTimeForward, Palette::Orange);
    panel.KeyAction("BtnKnockout", "Knockout (R)", rig.KeyRagdoll, Palette::Leave);
}

Animator& AddPerformer(SceneObject& scene, AvatarRsc avatar, ControllerRsc controller, Vector3 position, float yaw) {
    SceneObject& toy = AddToy(scene, avatar, controller, position, yaw);
    toy.Add<DebugPromo>();
    // The pointer is used at once, so AddToy has to have put an Animator on the toy's own object.
    Animator& animator = *toy.Get<Animator>();
    // Root motion lets the clip move the object itself. Without it the climb would play on the
    // spot and the avatar would not end up on the ledge.
    animator.ApplyRootMotion = true;
    return animator;
}

void BuildClimb(SceneObject& scene) {
    constexpr Vector3 Stand{-1.9f, 0, 1.3f};
    constexpr Vector3 Wall{0, 0, -1.4f};
    // The height is ClimbRise itself, so the ledge follows if the rise of the climb is changed.
    constexpr Vector3 LedgeSize{1.3f, ClimbRise, 1.2f};
    const Theme& theme = Theme::Of(ThemeRsc::Default);
    AddStartUp(scene);
    AddView(scene, {0, 0.8f, 0}, 14, 28);
    AddPlaza(scene, 3);
    const Shape stand = Cylinder(0.45f, Stage::StandHeight, 0.08f, 20).At(0, Stage::StandHeight / 2, 0);
    AddModel(scene, "Stand", stand.Painted(theme.Trim), Stand);
    // The block is shifted by half its length, which puts its near face at x = 0 of the model and
    // so exactly at Wall. The climber starts 0.3 before that face and is turned by 90 degrees to
    // look at it.
    const Shape ledge = RoundedBox(LedgeSize, 0.1f).At(LedgeSize.x / 2, LedgeSize.y / 2, 0);
    AddModel(scene, "Ledge", ledge.Painted(theme.Playful), Wall);

    auto& rig = scene.AddChild("DebugClimb").Add<DebugClimb>();
    // The performer is lifted by the same StandHeight that the stand is built with, so the feet
    // rest on its top.
    rig.AnimIntro = AddPerformer(scene, AvatarRsc::A000_ZonkBoy, ControllerRsc::RobotIntro,
                                 Stand + Axis::Up * Stage::StandHeight, Stage::SpawnAngles.y);
    rig.AnimClimb = AddPerformer(scene, AvatarRsc::A001_ZonkGirl, ControllerRsc::Robot, Wall - Axis::Right * 0.3f, 90);

    DevPanel panel = DevPanel::Dock(scene, "Intro and climb", "The two movements that carry the avatar.");
    panel.Buttons(3);
    panel.Action("BtnIntro", "Intro", Palette::Go).OnClick(rig, &DebugClimb::Intro);
    panel.Action("BtnClimb", "Climb", Palette::Go).OnClick(rig, &DebugClimb::Climb);
    panel.ResetAction();
}

} // namespace

void RegisterAnimationRigs() {
    Scene::Register("DebugAnim", BuildAnim);
    Scene::Register("DebugClimb", BuildClimb);
}
