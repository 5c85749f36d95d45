/*
 * Checks that menu and intro cameras, and the main light, follow settings and game events. Objects
 * are built by hand, and each case fires the events itself.
 */
#include "engine/render/MobileBloom.h"
#include "game/menus/cameras/IntroCamera.h"
#include "game/menus/cameras/MainLight.h"
#include "game/menus/cameras/MainMenuCamera.h"
#include "support/GameTest.h"

using CameraTest = GameTest;

TEST_F(CameraTest, TheDetailOptionReachesTheLightAndOnlyTheBloomOfAShowingCamera) {
    StartUp();
    Settings::SetHighDetail(true);
    SceneObject& title = Spawn<Camera>().Owner();
    const auto& bloom = title.Add<MobileBloom>();
    title.Add<MainMenuCamera>();
    auto& light = Spawn<Light>();
    // Set before MainLight is added, since this is the brightness expected back when high detail
    // returns.
    light.Intensity = 1.2f;
    light.Owner().Add<MainLight>();

    Settings::SetHighDetail(false);
    EXPECT_FALSE(bloom.IsEnabled());
    EXPECT_EQ(light.Intensity, 0.75f);

    EventManager::FirePlay();
    Settings::SetHighDetail(true);
    EXPECT_EQ(light.Intensity, 1.2f);
    // After play begins this camera no longer shows, so its bloom stays off until the restart
    // brings the camera back and applies the setting.
    EXPECT_FALSE(bloom.IsEnabled());
    EventManager::FireRestart();
    EXPECT_TRUE(bloom.IsEnabled());
}

TEST_F(CameraTest, TheIntroCameraRidesItsTrackWithoutRollAndThenWatchesThePlayer) {
    SceneObject::Create("Avatar").Tag = "Player";
    auto& track = Spawn<ClipPlayer>();
    track.Clip = AnimationClip::Once(1);
    track.Clip->Move("", Tracks::Constant({0, 3, 4})).Turn("", Tracks::Constant({20, 120, 45}));
    SceneObject& camera = Spawn<Camera>().Owner();
    camera.Add<IntroCamera>().Anim = track;

    EventManager::FireIntro();
    track.Play();
    RunFrames();
    EXPECT_EQ(camera.Position(), Vector3(0, 3, 4));
    // The track's pitch of 20 is kept, its yaw of 120 is turned back by 90 to 30, and its roll of
    // 45 is dropped.
    EXPECT_LT(Angle(camera.Rotation(), Euler(20, 30, 0)), 0.1f);
    // The clip lasts one second, so by now it is over and the camera looks from (0, 3, 4) towards
    // the player at the origin.
    RunSeconds(1.1);
    EXPECT_LT(Angle(camera.Forward(), {0, -3, -4}), 0.1f);
}
