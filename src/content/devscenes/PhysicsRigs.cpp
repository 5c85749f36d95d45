/*
 * Builds and registers two physics scenes: one switches an avatar between animation and ragdoll,
 * the other fires a laser near an avatar. Each builder adds the start-up object first and docks
 * its panel last, because the buttons bind to a rig component that must exist by then. AddBody
 * gives both avatars their physics through Player::InitPhysics. The builders also fill in the
 * objects that the rigs refer to, such as the rail and the player.
 */
#include "BrambleFramework/util/Loading.h"
#include "content/course/kit/TrackModels.h"
#include "content/devscenes/DevPanel.h"
#include "content/devscenes/DevScenes.h"
#include "content/devscenes/DevStage.h"
#include "content/kit/Solids.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "game/devtools/rigs/DebugLaser.h"
#include "game/devtools/rigs/DebugRagdoll.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/obstacles/LightFlicker.h"
#include "game/gameplay/player/Player.h"

using namespace Kit;
using namespace DevStage;

namespace {

/// Gives an avatar the body and the capsule that it has in a run.
void AddBody(SceneObject& toy, Vector3 position, float yaw) {
    toy.Add<RigidBody>();
    toy.Add<CapsuleCollider>();
    Player::InitPhysics(toy);
    // Set last, so it replaces the pose that the toy was made with: the laser scene creates its
    // toy at the origin with yaw 0, and this moves it to Target with yaw 140.
    toy.SetPose(position, Euler(0, yaw, 0));
}

/// An avatar's bones with their ragdoll, and its skin hidden.
TemplatePtr SkeletonOf(AvatarRsc avatar) {
    // The model is loaded once, when the template is made, and the function that fills an instance
    // keeps hold of it.
    return Template::Make("Skeleton",
                          [model = Util::LoadResourceGO(ResourceNames::GetModel(avatar))](SceneObject& root) {
                              model->Instantiate(&root).Child("Skin")->SetActive(false);
                          });
}

DebugRagdoll& AddRagdoll(SceneObject& scene) {
    SceneObject& toy = scene.AddChild("Toy");
    toy.SetLayer(Layers::Avatar);
    // Before the animator, which takes the bones as it finds them.
    auto& rig = toy.Add<DebugRagdoll>();
    rig.PfbRtRagdoll = SkeletonOf(AvatarRsc::A000_ZonkBoy);

    // The template holds the model one level down, hence Descendant. This instance supplies the
    // toy's bones. Its skin moves up to the toy, takes the name that DebugRagdoll declares and is
    // shown again, while further instances of the template keep theirs hidden.
    SceneObject& skin = *rig.PfbRtRagdoll->Instantiate(&toy).Descendant("Skin");
    skin.Name = DebugRagdoll::SkinName;
    skin.SetParent(&toy);
    skin.SetActive(true);

    auto& animator = toy.Add<Animator>(Util::LoadResourceRAC(ResourceNames::Get(ControllerRsc::Robot)));
    animator.SetBool(AnimatorHash("Grounded"), true);
    animator.SetBool(AnimatorHash("Running"), true);
    // Yaw 90 turns the toy to face +x, along the length of the track.
    AddBody(toy, {}, 90);
    return rig;
}

void BuildRagdoll(SceneObject& scene) {
    constexpr float Length = 40;
    const Theme& theme = Theme::Of(ThemeRsc::Default);
    AddStartUp(scene);
    AddTrack(scene, Length);
    DebugRagdoll& rig = AddRagdoll(scene);

    constexpr Vector3 RailPlace{0, 0.1f, 0.8f};
    const Shape rod = Capsule({-Length / 2, 0, 0}, {Length / 2, 0, 0}, 0.05f).Painted(theme.Frame).Glossy();
    AddModel(scene, "Rod", rod, RailPlace);
    rig.Rail = AddModel(scene, "Rail", RoundedBox({0.5f, 0.2f, 0.26f}, 0.07f).Painted(theme.Playful), RailPlace);
    // The camera becomes a child of the rail, so whatever moves the rail carries the view along.
    AddView(scene, {0, 0.5f, 0}, 7.5f, 24, -20).Owner().SetParent(rig.Rail.Get());

    DevPanel panel = DevPanel::Dock(scene, "Ragdoll",
                                    "Hold the left mouse button on the world to go forwards, the right to go back.");
    panel.Buttons(2);
    panel.Action("BtnRagdoll", "Ragdoll", Palette::Orange).OnClick(rig, &DebugRagdoll::Activate);
    panel.Action("BtnRail", "On the rail", Palette::Violet).OnClick(rig, &DebugRagdoll::ActivateRail);
    panel.Action("BtnAnimate", "Animate", Palette::Go).OnClick(rig, &DebugRagdoll::Deactivate);
    panel.ResetAction();
}

DebugLaser& AddLaser(SceneObject& scene, Vector3 position) {
    // How far in front of the gun's centre the beam starts. The barrel runs to 0.6 and its round
    // end of radius 0.11 reaches 0.71, so the line begins inside the tip.
    constexpr float Muzzle = 0.7f;
    const Theme& theme = Theme::Of(ThemeRsc::Default);
    const Shape gun{Hazardous(Sphere(0.36f, 20), theme, Axis::Forward, 0.14f).Glossy(),
                    Capsule({}, {0, 0, Muzzle - 0.1f}, 0.11f).Painted(theme.Frame).Glossy(),
                    Sphere(0.13f).Painted(theme.Hazard).Glowing().At(0, 0, Muzzle - 0.05f)};
    // For a gun at height 2.4 the post ends at 2.2, inside the ball of radius 0.36 that reaches
    // down to 2.04. It is a child of the scene and not of the gun, so turning the gun leaves it
    // upright.
    AddModel(scene, "Post", PillarModel(theme, position.y - 0.2f, 0.12f), {position.x, 0, position.z});
    SceneObject& object = AddModel(scene, "Laser", gun, position);

    auto& beam = object.AddChild("Beam", {0, 0, Muzzle}).Add<LineRenderer>();
    beam.Mat = Material::Make(Shading::Unlit);
    beam.StartColor = beam.EndColor = theme.Hazard;
    beam.SetEnabled(false);
    auto& laser = object.Add<DebugLaser>();
    laser.Line = beam;
    return laser;
}

void BuildLaser(SceneObject& scene) {
    constexpr Vector3 Target{-0.6f, 0.01f, -0.3f};
    AddStartUp(scene);
    AddView(scene, {0, 1.1f, 0}, 10);
    AddPlaza(scene, 1.6f);
    SceneObject& toy = AddToy(scene, AvatarRsc::A000_ZonkBoy, ControllerRsc::Robot, {}, 0);
    AddBody(toy, Target, 140);
    // The post stands about 1.27 from the centre, within the plaza's radius of 1.6.
    DebugLaser& laser = AddLaser(scene, {0.9f, 2.4f, 0.9f});
    laser.TfmPlayer = toy;

    auto& glow = laser.Owner().AddChild("Glow").Add<Light>();
    glow.Type = LightType::Point;
    glow.Tint = Palette::Leave;
    glow.Owner().Add<LightFlicker>();

    DevPanel panel = DevPanel::Dock(scene, "Laser", "A beam that lands near the player throws them up.");
    panel.Buttons(2);
    panel.Action("BtnFire", "Fire", Palette::Go).OnClick(laser, &DebugLaser::Activate);
    panel.Action("BtnStop", "Stop", Palette::Leave).OnClick(laser, &DebugLaser::Deactivate);
}

} // namespace

void RegisterPhysicsRigs() {
    Scene::Register("DebugLaser", BuildLaser);
    Scene::Register("DebugRagdoll", BuildRagdoll);
}
