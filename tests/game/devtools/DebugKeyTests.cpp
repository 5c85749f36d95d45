/*
 * Presses the developer keys through simulated input and checks what they change: the screen on
 * show, the distance run, the time scale, cursor and camera mask, the language, or the events
 * fired. A test starts the engine, brings the game to a menu or a run, and then presses keys.
 * Where a key must do nothing, an EventSpy that is already listening has to stay at zero. The last
 * two tests change Launch instead, which they do before StartEngine so that start-up sees it.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Coins.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

#include <set>

namespace {

class DebugKeyTest : public GameTest {
protected:
    void SetUp() override {}

    // The first 0.1 s is left out of the measurement so that the change of speed does not count;
    // the result is the change in x over the next 0.4 s. The key is released before returning, so
    // a second call starts with it up.
    float DistanceHolding(Key key) {
        const SceneObject& player = *Scene::FindWithTag(Tags::Player);
        Input::FeedKey(key, true);
        RunSeconds(0.1);
        const float from = player.Position().x;
        RunSeconds(0.4);
        Input::FeedKey(key, false);
        return player.Position().x - from;
    }
};

} // namespace

TEST_F(DebugKeyTest, NextAndTheRunKeysPlayAWholeRun) {
    StartEngine();
    Boot();
    Prefs::SetInt(Keys::TuteMoveTouch, 1);
    EventManager::FireMode(ModeEventArgs(GameMode::Endless));
    PressKey(Key::N);
    WaitFor("IntroMenu/BtnSkip");
    PressKey(Key::N);
    ASSERT_TRUE(Settings::IsGameplay());
    // Over 0.4 s, 1.2 is a speed of 3 a second and 0.6 is 1.5, so the second key must move the
    // player at half the speed of the first.
    EXPECT_NEAR(DistanceHolding(Key::Space), 1.2, 0.05);
    EXPECT_NEAR(DistanceHolding(Key::LeftShift), 0.6, 0.05);

    Player::ForceKnockout("Test");
    // Stops pressing as soon as the main menu is there, because one more press would act on the
    // menu itself. Four presses are the limit, which keeps a stuck screen from looping for ever.
    for (int press = 0; press < 4 && !Scene::FindWithTag(Tags::MainMenu); ++press) {
        PressKey(Key::N);
        RunSeconds(1.5);
    }
    EXPECT_TRUE(Scene::FindWithTag(Tags::MainMenu));
}

TEST_F(DebugKeyTest, NextLeavesCoveredScreensAlone) {
    StartEngine();
    Boot();
    const EventSpy stakes(EventManager::OnAnte);
    EventManager::FireMatchmake(MatchmakeEventArgs(0));
    RunFrames();
    PressKey(Key::N);
    EXPECT_EQ(stakes.Count(), 0);
    ASSERT_TRUE(RunUntilReally([] { return FindUi("ModalMsgMenu"); }));
    TakeErrors();
    Tap("BtnOk");

    StartRun();
    EndRun();
    Coins::Add(1000);
    EventManager::FirePrize(PrizeEventArgs(true));
    Tap("BtnPrize");
    PressKey(Key::N);
    EXPECT_FALSE(Scene::FindWithTag(Tags::MainMenu));
}

TEST_F(DebugKeyTest, TogglesGoThereAndBack) {
    StartEngine();
    StartRun();
    const Camera& camera = *Scene::FindWithTag<Camera>(Tags::PlayerCamera);
    // The tuple holds copies, so an earlier result is a snapshot. A key passes if it changes at
    // least one of the three values and its second press restores them all.
    const auto state = [&] { return std::tuple(Time::Scale, Input::CursorVisible, camera.CullingMask); };
    for (const Key key : {Key::S, Key::U, Key::W}) {
        const auto before = state();
        PressKey(key);
        EXPECT_NE(state(), before) << ToString(key);
        PressKey(key);
        EXPECT_EQ(state(), before) << ToString(key);
    }

    std::set<Language> shown;
    // The set drops repeats, so a language that came up twice within the round would not raise the
    // count.
    for (std::size_t press = 0; press < BrambleManager::Settings().Langs.size(); ++press) {
        PressKey(Key::L);
        shown.insert(Loc::GetLanguage());
    }
    EXPECT_EQ(shown.size(), 13u);
}

TEST_F(DebugKeyTest, HidingTheInterfaceHidesEveryCanvas) {
    StartEngine();
    Boot();
    PressKey(Key::U);
    for (const char* element : {"BtnPlay", "CoinCounter"}) {
        // The group sits on the canvas above the element, not on the element itself, and may be
        // null, so it is tested before Alpha is read.
        const auto* group = FindUi(element)->GetInParents<Canvas>()->Owner().Get<CanvasGroup>();
        EXPECT_TRUE(group && group->Alpha == 0) << element;
    }
}

TEST_F(DebugKeyTest, NextDoesNotRestartBehindThePrizeMachine) {
    StartEngine();
    StartRun();
    EndRun();
    EventManager::FirePrize(PrizeEventArgs(true));
    // Created after the run has ended, so that nothing fired while setting up is counted.
    const EventSpy restarts(EventManager::OnRestart);
    for (int press = 0; press < 4; ++press)
        PressKey(Key::N);
    EXPECT_EQ(restarts.Count(), 0);
}

TEST_F(DebugKeyTest, APhoneHasNoDeveloperObject) {
    Launch.Platform = Device::Android;
    StartEngine();
    Boot();
    EXPECT_FALSE(Scene::Find<DebugInput>());
}

TEST_F(DebugKeyTest, AutomatedPlayGoesRoundEveryModeWithoutStalling) {
    Launch.Platform = Device::IPhone;
    Launch.Autoplay = true;
    StartEngine();
    Boot();
    EventSpy stakes(EventManager::OnAnte);
    EventSpy restarts(EventManager::OnRestart);
    std::set<GameMode> finished;
    // A round ends with a restart, and the mode is read just after it. Repeated modes leave the
    // set as it is, so the loop goes on until four different ones and at least one ante have been
    // seen. The check on 60 restarts fails the test if they never come.
    while (finished.size() < 4 || stakes.Count() == 0) {
        const int before = restarts.Count();
        ASSERT_TRUE(RunUntil([&] { return restarts.Count() > before; }, 300));
        ASSERT_LT(before, 60);
        finished.insert(Settings::Mode);
    }
}
