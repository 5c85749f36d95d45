#include "content/stage/Cameras.h"

#include "BrambleFramework/Capture/CaptureAnim.h"
#include "content/motion/ShowClips.h"
#include "content/stage/Lens.h"
#include "content/stage/StageLayout.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/foe/FoeCamera.h"
#include "game/gameplay/knockout/KnockoutCamera.h"
#include "game/gameplay/player/ClearView.h"
#include "game/gameplay/player/PlayerCamera.h"
#include "game/menus/cameras/IntroCamera.h"
#include "game/menus/cameras/MainMenuCamera.h"

namespace {

constexpr float RunFieldOfView = 60;
constexpr float RunShadowDistance = 18;
constexpr int ReplaySide = 360;

SceneObject& AddTagged(SceneObject& scene, const char* tag) {
    SceneObject& object = scene.AddChild(tag);
    object.Tag = tag;
    return object;
}

/// Wide enough for a neighbour on each side in portrait, and for the whole row in landscape.
void AddTitleCamera(SceneObject& scene) {
    constexpr Vector3 Target = Stage::Spawn + Vector3{0, 0.5f, 0};
    constexpr Vector3 Back{-8.5f, 1.15f, 0};
    SceneObject& object = AddTagged(scene, Tags::MainCamera);
    object.SetPose(Target + Back, LookRotation(-Back));
    AddLens(object, 32, 13).SetEnabled(true);
    // During a run the avatar does the listening.
    object.Add<AudioListener>();
    object.Add<MainMenuCamera>();
}

const PlayerCamera& AddRunCameras(SceneObject& scene) {
    SceneObject& object = AddTagged(scene, Tags::PlayerCamera);
    AddLens(object, RunFieldOfView, RunShadowDistance).CullingMask = ~Layers::Mask(Layers::Foe);

    SceneObject& foeView = object.AddChild("FoeCamera");
    auto& overlay = foeView.Add<Camera>();
    overlay.FieldOfView = RunFieldOfView;
    overlay.CullingMask = Layers::Mask(Layers::Foe);
    overlay.Clear = ClearMode::Depth;
    overlay.Depth = 1;
    overlay.ShadowDistance = 0;
    overlay.SetEnabled(false);
    foeView.Add<FoeCamera>();

    const PlayerCamera& camera = object.Add<PlayerCamera>();
    // After the camera, so that it looks from where the camera has just gone.
    object.Add<ClearView>();
    return camera;
}

/// Swoops down to the avatar's face, swings round it as it leaps, and ends just where the run camera takes over.
AnimationClipPtr FlyIn(const PlayerCamera& runCamera, Vector3 rotOffset) {
    using namespace ShowClips;
    constexpr float End = IntroLength + Stage::RunInTime;
    constexpr Vector3 Face = Stage::Spawn + Vector3{0, 0.55f, 0};
    const Track eye = Tracks::Smooth({{0, Face + Vector3{-6.5f, 3.6f, 3}},
                                      {0.75f, Face + Vector3{-3.2f, 0.6f, 0.2f}},
                                      {IntroLeapTime - 0.1f, Face + Vector3{-2.9f, 0.5f, -1}},
                                      {IntroLandTime, Stage::Landing + Vector3{-4, 2.5f, -2.6f}},
                                      {IntroLength + 0.6f, Stage::Landing + Vector3{-1.9f, 4.2f, -1.7f}},
                                      {End, Player::StartPos + runCamera.PrimOffset}});
    const Track target = Tracks::Smooth({{IntroLeapTime - 0.05f, Face},
                                         {IntroLeapTime + 0.4f, (Face + Stage::Landing) / 2.f + Axis::Up * 1.2f},
                                         {IntroLandTime + 0.1f, Stage::Landing + Vector3{0.2f, 0.8f, 0}},
                                         {IntroLength + 0.6f, Stage::Landing + Vector3{3, 0.4f, 0.4f}},
                                         {End, Player::StartPos + runCamera.PrimLookAt}});
    // It outlasts the run-in, which takes a frame or two longer than its seconds.
    const AnimationClipPtr clip = AnimationClip::Once(End + 0.25f);
    clip->Move("", eye).Turn("", [=](float s) { return ToEuler(LookRotation(target(s) - eye(s))) - rotOffset; });
    return clip;
}

void AddIntroCamera(SceneObject& scene, const PlayerCamera& runCamera) {
    SceneObject& object = scene.AddChild("IntroCamera");
    AddLens(object, RunFieldOfView, RunShadowDistance);
    auto& camera = object.Add<IntroCamera>();
    camera.Anim = AddTagged(scene, Tags::IntroTrack).Add<ClipPlayer>();
    camera.Anim->Clip = FlyIn(runCamera, camera.RotOffset);
    // The camera is on for a frame or two before its track starts.
    object.SetPosition(camera.Anim->Clip->Parts().front().Move(0));
}

void AddKnockoutCamera(SceneObject& scene) {
    SceneObject& object = AddTagged(scene, Tags::KnockoutCamera);
    // Wide, for a portrait screen; and blind to what swings past right in front of it.
    AddLens(object, 74, 10).Near = 0.6f;
    auto& replay = object.Add<CaptureAnim>();
    replay.Count = 30;
    replay.CapTex = RenderTexture::Make(ReplaySide, ReplaySide);
    object.Add<KnockoutCamera>();
    // What struck may lie on the ragdoll now.
    object.Add<ClearView>().SparesHazards = false;
}

} // namespace

void AddCameras(SceneObject& scene) {
    AddTitleCamera(scene);
    AddIntroCamera(scene, AddRunCameras(scene));
    AddKnockoutCamera(scene);
}
