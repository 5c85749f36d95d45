/*
 * Plays whole runs through the user interface, from the logos to the title, the run, the game-over
 * screen and back. Helpers such as StartRun, EndRun and Restart carry the game between these
 * stages, while taps, keys and raw events supply the disturbances: pauses, knockouts, dialogs and
 * messages that arrive at awkward moments. Checks made with no frame in between matter as much as
 * those after a wait, since they show what takes effect at once.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/score/Score.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/boot/LogosMenu.h"
#include "game/menus/run/GameMenu.h"
#include "game/rewards/avatars/PlayBuy.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

using RunFlowTest = GameTest;

TEST_F(RunFlowTest, FromTheLogosThroughARunAndBackToTheTitle) {
    Scene::Load("Loading");
    WaitFor("BtnPlay");
    ChooseMode(GameMode::Endless);

    Tap("BtnPlay");
    // The action has begun as soon as play is tapped, but gameplay waits for the intro to finish.
    EXPECT_TRUE(MainCanvas::IsAction());
    WaitFor("IntroMenu/BtnSkip");
    EXPECT_FALSE(FindUi("MainMenu"));
    EXPECT_FALSE(MainCanvas::IsGameplay());

    // The intro ends by itself, and the hint stays until the player runs.
    Tap("ModalMsgMenu/BtnOk", 15);
    RunSeconds(2);
    EXPECT_TRUE(FindUi("TutorialMove"));
    Hold();
    RunSeconds(0.8);
    Release();
    EXPECT_FALSE(FindUi("TutorialMove"));

    EndRun();
    // This is the first run, so its score is also the best one and must match both the game-over
    // screen and the title.
    const int best = Score::GetHighScore();
    EXPECT_GT(best, 0);
    EXPECT_EQ(FindUi("Score")->Get<Text>()->Value, std::to_string(best));
    EXPECT_FALSE(FindUi("BtnPause"));
    EXPECT_FALSE(FindUi("BtnLeaderboards"));

    Restart();
    EXPECT_FALSE(FindUi("GameMenu"));
    EXPECT_FALSE(Scene::FindWithTag(Tags::Player));
    EXPECT_EQ(FindUi("ModeResult")->Get<Text>()->Value, Format("Best {0}", best));

    // The spy is made after the first run, so it counts intros of the second run alone, which must
    // go without one.
    const EventSpy intro(EventManager::OnIntro);
    StartRun();
    EXPECT_EQ(intro.Count(), 0);
}

TEST_F(RunFlowTest, TapsSkipTheLogosOneByOne) {
    Scene::Load("Loading");
    RunFrames(2);
    const int logos = int(Scene::Find<LogosMenu>()->SprLogos.size());
    for (int logo = 0; logo < logos; ++logo) {
        // Checked before each tap, so a tap that skipped more than one logo would fail here on the
        // next turn.
        EXPECT_EQ(Scene::CurrentName(), "Loading");
        TapAt({100, 100});
    }
    RunFrames();
    EXPECT_EQ(Scene::CurrentName(), "Main");
}

TEST_F(RunFlowTest, TheClickOfAButtonThatClosesItsScreenRingsOut) {
    // A click has to stay audible although its button may vanish with the screen. It is then
    // carried on by an object named RingingOut; otherwise the button's own source must still be
    // playing.
    const auto clickThrough = [this](std::string_view button) {
        WaitFor(button);
        RunSeconds(0.5);
        // A leftover from an earlier click would be mistaken for this one's. The fatal check
        // leaves the lambda, not the whole test.
        ASSERT_FALSE(Scene::FindNamed("RingingOut")) << button;
        // Held by Ref because the tap may destroy the source, and a plain pointer would then
        // dangle.
        const Ref<AudioSource> own = FindUi(button)->Get<AudioSource>();
        Tap(button);
        RunFrames(2);
        const SceneObject* heir = Scene::FindNamed("RingingOut");
        const AudioSource* source = heir ? heir->Get<AudioSource>() : own.Get();
        EXPECT_TRUE(source && source->IsPlaying()) << button;
    };
    StartRun();
    Tap("BtnPause");
    clickThrough("BtnResume");
    Player::ForceKnockout("Test");
    clickThrough("KnockoutMenu/BtnSkip");
    clickThrough("BtnRestart");
}

TEST_F(RunFlowTest, ButtonBackKeyAndBackgroundAllPauseUntilTheKnockout) {
    StartRun();
    // The button, the back key, and a loss and return of focus. Each must give the same single
    // pause.
    const std::function<void()> ways[] = {[&] { Tap("BtnPause"); }, [&] { PressKey(Key::Escape); },
                                          [&] { Engine->SetFocus(false), Engine->SetFocus(true); }};
    for (const auto& pause : ways) {
        pause();
        // A second pause event while already paused must not stack another menu.
        EventManager::FirePause();
        RunFrames();
        EXPECT_EQ(Scene::FindAllWithTag(Tags::PauseMenu).size(), 1u);
        EXPECT_EQ(Time::Scale, 0);
        // Comparing addresses picks out the first way, which resumes by the button; the others
        // resume by the back key.
        if (&pause == ways)
            Tap("BtnResume");
        else
            PressKey(Key::Escape);
        EXPECT_FALSE(MainCanvas::IsPaused());
        EXPECT_EQ(Time::Scale, 1);
    }

    EndRun();
    // The button is left out because it is gone once the run has ended.
    ways[1]();
    ways[2]();
    EXPECT_FALSE(MainCanvas::IsPaused());
}

TEST_F(RunFlowTest, AKnockoutInTheFrameOfAPauseLiftsThePause) {
    StartRun();
    EventManager::FirePause();
    // No frame runs between the pause and the knockout, so the pause must be lifted right here and
    // its scale of 0 replaced by the knockout's 0.5.
    Player::ForceKnockout("Test");
    EXPECT_FALSE(MainCanvas::IsPaused());
    EXPECT_EQ(Time::Scale, 0.5f);
    WaitFor("BtnRestart");
    EXPECT_FALSE(FindUi("PauseMenu"));
}

TEST_F(RunFlowTest, PlayLeadsToTheStakesInVersusAndOtherwiseStartsOneRun) {
    Boot();
    const EventSpy start(EventManager::OnPrePlay);
    const EventSpy stakes(EventManager::OnAnte);
    PlayBuy& play = *Scene::FindWithTag<PlayBuy>(Tags::PlayBuy);
    // The game boots in Versus, where play asks for the stakes and starts nothing yet.
    play.ClkPlayBuy();
    EXPECT_EQ(stakes.Count(), 1);
    EXPECT_EQ(start.Count(), 0);

    EventManager::FireMode(ModeEventArgs(GameMode::Endless));
    play.ClkPlayBuy();
    RunFrames();
    // A second click one frame later must not start another run or add a second player.
    play.ClkPlayBuy();
    RunSeconds(0.5);
    EXPECT_EQ(start.Count(), 1);
    EXPECT_EQ(Scene::FindAllWithTag(Tags::Player).size(), 1u);
}

TEST_F(RunFlowTest, ARunThatStartsUnderADialogClosesIt) {
    Boot();
    ChooseMode(GameMode::Endless);
    Tap("BtnMode");
    // Called directly, as the mode dialog is open over the title.
    Scene::FindWithTag<PlayBuy>(Tags::PlayBuy)->ClkPlayBuy();
    RunFrames();
    EXPECT_FALSE(FindUi("ModeMenu"));
}

TEST_F(RunFlowTest, NoMenuOpensOverARunThatIsLoading) {
    Boot();
    ChooseMode(GameMode::Endless);
    Tap("BtnPlay");
    // No frame has run since the tap: the title must be closed to input from that moment.
    EXPECT_FALSE(CanTap("BtnMode"));
    PressKey(Key::Escape);
    EXPECT_FALSE(FindUi("QuitMenu"));

    RunFrames();
    EXPECT_TRUE(FindUi("PlayLoad"));
    EXPECT_TRUE(CanTap("IntroMenu/BtnSkip"));
    // The loading screen is showing, yet it must not catch touches in the middle, where the player
    // steers.
    EXPECT_FALSE(Ui::IsOver(Screen::Size() / 2.f));
}

TEST_F(RunFlowTest, OnlyScreamHasTheSliderAndItKeepsItsValue) {
    StartRun(GameMode::Scream);
    Tap("SldScream");
    // The tap has moved the slider; the value is remembered here to compare with a new slider in
    // the next Scream run.
    const float chosen = GameMenu::SldValue;
    EXPECT_GT(chosen, 1.5f);
    EndRun();
    EXPECT_FALSE(FindUi("SldScream"));
    Restart();
    StartRun(GameMode::Scream);
    EXPECT_EQ(FindUi("SldScream")->Get<Slider>()->Value, chosen);
    EndRun();
    Restart();
    StartRun(GameMode::Challenge);
    EXPECT_FALSE(FindUi("SldScream"));
}

TEST_F(RunFlowTest, TheGameOverScreenGivesWayToThePrizeMachine) {
    StartRun();
    EndRun();
    // True brings the prize machine on and false sends it away, after which the game-over screen
    // must be fully visible again.
    EventManager::FirePrize(PrizeEventArgs(true));
    EXPECT_FALSE(CanTap("GameOverMenu/BtnRestart"));
    EventManager::FirePrize(PrizeEventArgs(false));
    EXPECT_EQ(FindUi("GameOverMenu")->Get<CanvasGroup>()->Alpha, 1);
}

TEST_F(RunFlowTest, AMessageOfTheRunStaysInFrontOfTheScreensThatFollowIt) {
    StartRun();
    EventManager::FirePause();
    EventManager::FireModalMsg({true, "Err", "ErrOcc", ModalMsgId::None});
    Tap("PauseMenu/BtnResume");
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("ModalMsgMenu/BtnOk"));
    Player::ForceKnockout("Test");
    RunSeconds(0.5);
    // The knockout screen opened later than the message but has to stay behind it.
    EXPECT_FALSE(CanTap("KnockoutMenu/BtnSkip"));
    Tap("ModalMsgMenu/BtnOk");
    RunSeconds(0.5);
    EndRun();

    EventManager::FireModalMsg({true, "Err", "ErrOcc", ModalMsgId::None});
    RunSeconds(0.5);
    EventManager::FireRestart();
    // Raised while the first message is still open, so two taps on the button are needed before
    // the title is free.
    EventManager::FireModalMsg({false, "Second", "", ModalMsgId::None});
    RunSeconds(0.5);
    EXPECT_FALSE(CanTap("MainMenu/BtnMode"));
    Tap("ModalMsgMenu/BtnOk");
    RunSeconds(0.5);
    Tap("ModalMsgMenu/BtnOk");
    WaitFor("MainMenu/BtnMode");
}

} // namespace
