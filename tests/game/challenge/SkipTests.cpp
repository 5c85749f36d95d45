/*
 * Plays failed campaign runs until the skip menu opens, then pays, runs short, declines or samples
 * how often the offer comes. A fixture helper does the failing, and the tests go on from the open
 * menu. The state they check lives in SecurePrefs and in static totals such as Shields::Total,
 * which they also write directly to set the scene.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "engine/math/Random.h"
#include "game/challenge/Challenge.h"
#include "game/challenge/ChallengeSkip.h"
#include "game/challenge/ChallengeSkipMenu.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/player/Player.h"
#include "game/menus/MainCanvas.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

class SkipTest : public GameTest {
protected:
    /// Fails the level, again and again if luck withholds the offer, and leaves the offer standing.
    void FailUntilOffered() {
        // From the third failure on, the offer comes two times in three, so twelve attempts hold
        // ten chances. If the draws are independent, all ten miss about once in 59,000 tries.
        for (int attempt = 0; attempt < 12; ++attempt) {
            StartRun(GameMode::Challenge);
            Player::ForceKnockout("Test");
            ASSERT_TRUE(RunUntil([] { return FindUi("ChallengeSkipMenu") || !MainCanvas::IsAction(); }));
            if (MainCanvas::IsAction())
                return WaitFor("ChallengeSkipMenu/BtnShield");
            WaitFor("BtnRestart");
            Restart();
        }
        // FAIL and ASSERT_TRUE return from this helper only, so the calling test still goes on
        // after a failure here.
        FAIL() << "The skip was never offered";
    }
};

TEST_F(SkipTest, ThreeFailuresBringTheOfferAndOnePaymentWinsTheLevel) {
    StartUp();
    Challenge::Merge(40);
    Challenge::Reset();
    FailUntilOffered();
    EXPECT_GE(SecurePrefs::GetInt(Keys::ChallengeFail), 3);

    Shields::Total = 9;
    EventSpy rewards(EventManager::OnReward);
    EventSpy gameOvers(EventManager::OnGameOver);
    const Ref<ChallengeSkipMenu> menu = FindUi("ChallengeSkipMenu")->Get<ChallengeSkipMenu>();
    Tap("ChallengeSkipMenu/BtnShield");
    // The tap has already paid, and this call acts as a second press. 9 shields fall to 5, one
    // price of 4; a second charge would leave 1.
    menu->PayShield();
    EXPECT_EQ(Shields::Total, 5);
    ASSERT_EQ(rewards.Count(), 1);
    EXPECT_EQ(rewards.Last().Source, "skiplvl");

    // The back key, while the screen plays out, must neither lose the skip nor end the run twice.
    PressKey(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(menu);
    EXPECT_EQ(gameOvers.Count(), 1);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::Challenge), 41);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::ChallengeFail), 0);

    WaitFor("BtnRestart");
    Restart();
    EventSpy levels(EventManager::OnChallenge);
    StartRun(GameMode::Challenge);
    // The reported level runs one ahead of the stored one: 41 stored gives 42 here.
    EXPECT_EQ(levels.Last().LogicalLevelId, 42);
}

TEST_F(SkipTest, TooFewShieldsBuyNothingAndDecliningEndsTheRun) {
    FailUntilOffered();
    // One short of the price of 4. The menu has to stay open after the tap, since its close button
    // is pressed next.
    Shields::Total = 3;
    Tap("ChallengeSkipMenu/BtnShield");
    RunSeconds(1);
    EXPECT_EQ(Shields::Total, 3);
    Tap("ChallengeSkipMenu/BtnClose");
    WaitFor("BtnRestart");
    EXPECT_EQ(Challenge::ChallengeId(), 0);
    EXPECT_GE(ChallengeSkip::Fails, 3);
}

TEST_F(SkipTest, OnlyTheCampaignCountsFailuresAndOffersTwoTimesInThree) {
    StartUp();
    SecurePrefs::SetInt(Keys::ChallengeFail, 2);
    Spawn<ChallengeSkip>();
    const auto offersIn900 = [] {
        int offers = 0;
        for (int i = 0; i < 900; ++i)
            offers += ChallengeSkip::IsAvailable();
        return offers;
    };

    // This knockout must not count. Had it raised the stored 2 to 3, the first sample would
    // already hold offers.
    Settings::Mode = GameMode::Endless;
    EventManager::FireKnockout();
    Settings::Mode = GameMode::Challenge;
    EXPECT_EQ(offersIn900(), 0);
    EventManager::FireKnockout();
    Random::Shared().Seed(1);
    // The seed makes the sample repeatable. 900 draws at two in three give 600 on average with a
    // standard deviation of about 14, so 45 allows roughly three of them.
    EXPECT_NEAR(offersIn900(), 600, 45);
    Settings::Mode = GameMode::Endless;
    EXPECT_EQ(offersIn900(), 0);
}

} // namespace
