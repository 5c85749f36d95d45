#include "BrambleFramework/localisation/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerMovement.h"
#include "game/gameplay/player/TutorialMove.h"
#include "game/gameplay/score/Score.h"
#include "game/menus/MainCanvas.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/DesktopPlayer.h"
#include "support/GameTest.h"
#include "support/OwnProcess.h"

namespace {

/// The game in a real window that fills a virtual display, worked by that display's own pointer. Frames have a fixed
/// length and every step waits for what it is to bring about, so a busy machine only makes it slower.
class NewPlayerTest : public GameTest {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    void SetUp() override {
        ASSERT_TRUE(Player.IsUp()) << "Xvfb did not start";
        Launch.Headless = false;
        FrameTime = 1.f / 30;
    }

    /// Starts the game, plays it and quits.
    void InOneLaunch(const std::function<void()>& play) {
        InOwnProcess([&] {
            StartEngine();
            Player.Open();
            Scene::Load("Loading");
            play();
            StopEngine();
            Player.Close();
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        });
    }

    void Await(std::string_view what, const std::function<bool()>& condition) { Player.Await(what, condition); }
    static void XDoTool(const std::string& command) { DesktopPlayer::XDoTool(command); }
    void PointAt(Vector2 position) { Player.PointAt(position); }
    void SetButton(bool down) { Player.SetButton(down); }
    void Click(std::string_view control) { Player.Click(control); }

    void Close(std::string_view screen) {
        Click(Format("{0}/BtnClose", screen));
        Await("the screen to close", [&] { return !FindUi(screen); });
    }

    void PickTheThirdAvatar() {
        Await("the title screen", [] { return CanTap("BtnPlay"); });
        Vector2 finger{Width - 10, Height / 2};
        PointAt(finger);
        SetButton(true);
        while (Avatars::Idx < 2 && (finger.x -= 20) > 0)
            PointAt(finger);
        // Held still for a moment, so that the row is not flung.
        Player.AwaitFrames(10);
        SetButton(false);
        Await("the row to settle", [] { return !Scene::Find<AvatarPanel>()->IsMoving(); });
        EXPECT_EQ(Avatars::Idx, 2);
    }

    void PlayARun() {
        Click("BtnPlay");
        Await("the intro", [] { return FindUi("IntroMenu") != nullptr; });
        Click("ModalMsgMenu/BtnOk");
        Click("BtnPause");
        EXPECT_TRUE(MainCanvas::IsPaused());
        Click("BtnResume");

        PointAt({Width / 2, Height / 2});
        SetButton(true);
        Await("a knockout", [] { return !MainCanvas::IsGameplay(); });
        SetButton(false);
        Player.AwaitFrames(120);
        AwaitGameOver();
        Click("BtnRestart");
    }

    /// Holds the run key, or the mouse in the middle of the window, for a while under the first tutorial card, until a
    /// knockout ends the run, as a match's clock would. Returns the frames after the avatar's first moments in which it
    /// ran all the same.
    int HoldUnderTheCard(bool withKey) {
        Click("BtnPlay");
        Await("the card", [] { return CanTap("ModalMsgMenu/BtnOk"); });
        if (withKey) {
            XDoTool("search --name Tumblerun windowfocus keydown space");
            Await("the key", [] { return Input::KeyHeld(Key::Space); });
        } else {
            PointAt({Width / 2, Height / 2});
            SetButton(true);
        }
        int ranBlind = 0;
        bool autorun = true;
        // Longer than the foe waits for an avatar that stands still. The avatar learns that the autorun is over a
        // frame late.
        Await("a while under the card", [&, end = Time::Now() + 8] {
            const auto* avatar = Scene::FindWithTag<Animator>(Tags::Player);
            ranBlind += !autorun && avatar && avatar->GetBool(PlayerMovement::HashRunning);
            autorun = TutorialMove::Autorun;
            return Time::Now() > end;
        });
        EXPECT_TRUE(FindUi("ModalMsgMenu"));
        Player::ForceKnockout("Test");
        Await("the knockout", [] { return !MainCanvas::IsGameplay(); });
        if (withKey) {
            XDoTool("keyup space");
            Await("the key", [] { return !Input::KeyHeld(Key::Space); });
        } else {
            SetButton(false);
        }
        return ranBlind;
    }

    /// Closes the offers that come after a knockout until the game-over screen takes a press.
    void AwaitGameOver() {
        Await("the end of the run", [] { return !MainCanvas::IsAction(); });
        for (;;) {
            Await("the game-over screen", [] { return CanTap("BtnRestart") || CanTap("BtnClose"); });
            if (CanTap("BtnRestart"))
                return;
            Click("BtnClose");
        }
    }

    void TryEveryOption() {
        Click("BtnFanout");
        Click("BtnOptions");
        for (const char* toggle : {"TglMusic", "TglSfx", "TglHighDetail", "TglNotify"})
            Click(toggle);
        for (const auto& [button, screen] : {std::pair("BtnHowToPlay", "ModalMsgMenu"),
                                             {"BtnStats", "StatsMenu"},
                                             {"BtnCredits", "CreditsMenu"},
                                             {"BtnBug", "FeedbackMenu"}}) {
            Click(button);
            Close(screen);
        }
        Click("BtnLanguages");
        Click("BtndeDE");
        Close("OptionsMenu");
    }

    void Quit() {
        XDoTool("search --name Tumblerun windowfocus key Escape");
        Click("BtnQuit");
        EXPECT_TRUE(Application::IsQuitting());
    }

private:
    DesktopPlayer Player{Width, Height, [this](bool focused) {
                             Engine->SetFocus(focused);
                             RunFrames();
                         }};
};

TEST_F(NewPlayerTest, PlaysWithTheMouseAndFindsEverythingRememberedNextTime) {
    ASSERT_NO_FATAL_FAILURE(InOneLaunch([this] {
        Click("Logo");
        PickTheThirdAvatar();
        Click("BtnMode");
        Click("BtnEndless");
        PlayARun();
        TryEveryOption();
        Quit();
    }));

    InOneLaunch([this] {
        Await("the title screen", [] { return CanTap("BtnPlay"); });
        EXPECT_EQ(Avatars::Idx, 2);
        EXPECT_EQ(Settings::Mode, GameMode::Endless);
        EXPECT_GT(Score::GetHighScore(), 0);
        EXPECT_EQ(Stats::TotalKO, 1);
        EXPECT_EQ(Loc::GetLanguage(), Language::deDE);
        EXPECT_TRUE(Settings::GetMuteMusic() && Settings::GetMuteSfx());
        EXPECT_FALSE(Settings::GetHighDetail() || Settings::GetNotify());

        Click("BtnPlay");
        Click("IntroMenu/BtnSkip");
        Await("the run", [] { return CanTap("BtnPause"); });
        Click("BtnPause");
        EXPECT_FALSE(FindUi("ModalMsgMenu"));
    });
}

} // namespace

namespace {

class NewPlayerUnderTheCard : public NewPlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(NewPlayerUnderTheCard, DoesNotRunBlindAndFindsTheCardGoneAtTheGameOver) {
    InOneLaunch([this] {
        Click("BtnMode");
        Click("BtnEndless");
        EXPECT_EQ(HoldUnderTheCard(GetParam()), 0);
        EXPECT_FALSE(FindUi("ModalMsgMenu"));
        AwaitGameOver();
        EXPECT_FALSE(FindUi("ModalMsgMenu"));
        EXPECT_EQ(Prefs::GetInt(Keys::TuteMoveTouch), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(RunKeyOrMouse, NewPlayerUnderTheCard, testing::Bool());

} // namespace
