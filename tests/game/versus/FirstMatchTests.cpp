#include "engine/ui/graphics/UiImage.h"
#include "game/gameplay/player/TutorialMove.h"
#include "game/versus/TwoGamesTest.h"
#include "support/DesktopPlayer.h"

#include <string>

namespace {

/// The first game is a new player's, in a real window, who has never been told how to run; the second is headless.
class FirstMatchTest : public TwoGamesTest {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    void SetUp() override {
        ASSERT_TRUE(Player.IsUp()) << "Xvfb did not start";
        TwoGamesTest::SetUp();
        if (!IsFirst())
            return;
        Launch.Headless = false;
        ToldHowToRun = false;
    }

    void TearDown() override {
        TwoGamesTest::TearDown();
        StopEngine();
        Player.Close();
    }

    void Started() override {
        if (IsFirst())
            Player.Open();
    }

    DesktopPlayer Player{Width, Height, [this](bool focused) {
                             Engine->SetFocus(focused);
                             RunFrames();
                         }};
};

// The match's clock runs on under the message that explains how to run, which is shown only at the first run.
TEST_F(FirstMatchTest, ANewPlayerWhoLeavesTheCardUpUntilTheCountdownCanStillRunAndWin) {
    Open();
    Pair(IsFirst());
    Start();
    if (IsFirst()) {
        RunSeconds(2.5);
        EXPECT_TRUE(CanTap("ModalMsgMenu/BtnOk"));
    } else {
        Hold();
        EXPECT_TRUE(RunUntil([] { return Avatar().Position().x > 2; }));
        Release();
    }
    const float fallenAt = std::stof(Meet(std::to_string(Avatar().Position().x)));
    Fall(!IsFirst());

    if (IsFirst()) {
        EXPECT_LT(Avatar().Position().x, fallenAt);
        EXPECT_FALSE(FindUi("ModalMsgMenu"));
        const TutorialMove* finger = Scene::Find<TutorialMove>();
        ASSERT_TRUE(finger);
        const UiImage& icon = *finger->Owner().Get<UiImage>();
        Player.Await("the finger to blink", [&, shown = icon.Source] { return icon.Source != shown; });

        Player.PointAt({Width / 2, Height / 2});
        Player.SetButton(true);
        Player.Await("the fallen player's mark", [=] { return Avatar().Position().x > fallenAt + 0.5f; });
        Player.SetButton(false);
        Player.Await("the result", [] { return FindUi("VsResultMenu") != nullptr; });
    }
    ExpectResult(IsFirst() ? "VsWin" : "VsLose", IsFirst() ? Purse + 150 : Purse - 150);
}

} // namespace
