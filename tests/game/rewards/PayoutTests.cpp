/*
 * Plays whole sessions of the game and checks that prizes, gifts, videos and bonuses pay the right
 * amount, once. Most tests run without a time server, each session in a process of its own on a
 * shared data folder, so what a later session sees must have been stored. The usual path is a run,
 * a tap on an offer of the game-over screen, a shower, and then the totals. Showers pay some time
 * after they start, which is why the tests look at the totals both before and after waiting.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "RewardsTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/Stats.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "game/menus/run/GameOverMenu.h"
#include "game/rewards/LoginBonus.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/incentives/Incentiviser.h"
#include "game/rewards/incentives/LikeUs.h"
#include "game/rewards/shower/CurrencyIcon.h"
#include "support/EventSpy.h"

namespace {

constexpr std::nullopt_t Offline = std::nullopt;

// Adds the two steps that the tests share: a turn at the prize machine, and an offer forced onto
// the screen.
class Payouts : public RewardsTest {
protected:
    /// Returns the name on the sign over the machine as the turn ends: that of the avatar won, and none after shields.
    std::string TakeATurn() {
        Tap("WinPrize/BtnIncentive");
        Tap("PrizeMenu/BtnPrize");
        // The game-over screen lies behind the machine and must not react during the turn.
        EXPECT_FALSE(CanTap("BtnRestart"));
        EXPECT_EQ(Camera::Main()->Owner().Name, "PrizeCamera");
        EXPECT_FALSE(FindUi("PrizeMenu/PnlPrize")) << "while the mallet swings";
        EXPECT_TRUE(RunUntil([] { return CanTap("PrizeMenu/BtnDone"); }, 3));
        // Read before the tap on BtnDone ends the turn. A missing sign gives an empty string,
        // which is how callers tell shields from an avatar.
        const std::string prize = FindUi("PrizeMenu/PnlPrize") ? TextOf("PrizeMenu/PnlPrize") : "";
        Tap("PrizeMenu/BtnDone");
        RunFrames();
        EXPECT_EQ(Camera::Main()->Owner().Tag, Tags::KnockoutCamera);
        return prize;
    }

    /// Puts a button on the game-over screen, whatever the chooser thinks of it.
    SceneObject& Offer(Incent kind) {
        // Needs an open game-over screen, as the prefab and its parent panel come from there.
        const GameOverMenu& menu = *Scene::Find<GameOverMenu>();
        SceneObject& offer = menu.PfbIncentive->Instantiate(menu.PnlMiddle.Get());
        // The name lets a test address the button by a path such as "LikeUs/BtnIncentive".
        offer.Name = ToString(kind);
        Incentiviser::Attach(offer.GetInChildren<Button>()->Owner(), kind);
        offer.Get<TweenCollection>()->RunTweenIns();
        return offer;
    }
};

TEST_F(Payouts, ANewPlayerIsLedToTheSecondAvatarAndKeepsIt) {
    Session(Offline, [&] {
        PlayARun();
        // What the run itself brought in varies, so later amounts are counted from here.
        const int found = Coins::Total;
        EXPECT_EQ(TextOf("WinPrize"), Format("{0} coins to go", 500 - found));
        EXPECT_FALSE(CanTap("WinPrize/BtnIncentive"));

        Tap("FreeGift/BtnIncentive");
        RunSeconds(2);
        EXPECT_EQ(TextOf("CoinShower"), "+1000") << "the piggy bank is owned from the start";
        // The label already shows the sum, but the total stays as it was until the shower pays.
        EXPECT_EQ(Coins::Total, found);
        EXPECT_TRUE(TextOf("FreeGift").starts_with("Next gift in\n23:59:5")) << TextOf("FreeGift");

        ASSERT_TRUE(RunUntil([&] { return Coins::Total == found + 1000; }));
        // At the moment of payment the coins still on screen must have reached the counter.
        const Rect counter = Scene::FindWithTag<RectTransform>(Tags::CoinCounter)->ScreenRect();
        for (const CurrencyIcon* coin : Scene::FindAll<CurrencyIcon>())
            EXPECT_TRUE(counter.Contains(coin->Rct->ScreenRect().Centre()));

        EXPECT_EQ(TakeATurn(), Loc::Get("A001_ZonkGirl"));
        // 1000 came from the gift and 500 went into the machine. At least 500 are left, the price
        // of another turn, yet the button stays shut on this screen.
        EXPECT_EQ(Coins::Total, found + 500);
        EXPECT_FALSE(CanTap("WinPrize/BtnIncentive"));
        Restart();
        EXPECT_EQ(TextOf("AvatarName"), Loc::Get("A001_ZonkGirl"));
        // Variables set in this process are lost with it, so the amount travels to the next
        // session through the stored preferences.
        Prefs::SetInt("found", found);
    });
    Session(Offline, [&] {
        EXPECT_TRUE(Avatars::IsUnlockOwned(1));
        EXPECT_EQ(TextOf("AvatarName"), Loc::Get("A001_ZonkGirl"));
        EXPECT_EQ(Coins::Total, Prefs::GetInt("found") + 500);
        EXPECT_EQ(Stats::TotalFreeGift, 1);
        PlayARun();
        // Without a trusted clock the gift is not offered a second time.
        EXPECT_FALSE(FindUi("FreeGift"));
    });
}

TEST_F(Payouts, LaterTurnsGiveShieldsAndLeaveNothingBehind) {
    Session(Offline, [&] {
        // With the second avatar owned from the start, the turns give shields instead of it.
        Avatars::SetUnlocks({1});
        Coins::Add(5000);
        EventSpy rewards(EventManager::OnReward);
        for (int turn = 1; turn <= 3; ++turn) {
            PlayARun();
            // Taken after the run, which may itself change the totals.
            const int coins = Coins::Total, shields = Shields::Total;
            EXPECT_EQ(TakeATurn(), "");
            AwaitShowers();
            EXPECT_EQ(Coins::Total, coins - 500);
            // A turn is worth two to four shields, times the current multiplier.
            EXPECT_GE(Shields::Total, shields + 2 * Shields::Mult());
            EXPECT_LE(Shields::Total, shields + 4 * Shields::Mult());
            EXPECT_EQ(rewards.Count(), turn);
            for (const SceneObject* root : Scene::Roots())
                EXPECT_FALSE(root->Name.starts_with("Shield")) << root->Name;
            Shields::UseShield = false;
            Restart();
        }
        EXPECT_EQ(Avatars::Idx, 0);
    });
}

TEST_F(Payouts, AShowerShowsAndPaysItsMultipliedAmount) {
    // A shower with the icons expected in flight and the sum expected in the end.
    struct Case {
        CoinShowerEventArgs Shower;
        std::size_t Icons;
        int Paid;
    };
    Session(Offline, [&] {
        // One icon stands for ten coins of the multiplied sum, rounded down: 25 gives 2 icons, and
        // 100 doubled gives 20. With -1 or 0 as the second value no icons fly, but 3 doubled still
        // pays 6.
        for (const auto& [shower, icons, paid] :
             {Case{{25, 10, false}, 2, 25}, {{100, 10, true}, 20, 200}, {{3, -1, true}, 0, 6}, {{0, 0, false}, 0, 0}}) {
            const int before = Coins::Total;
            EventManager::FireCoinShower(shower);
            // Late enough for the icons to be out, too early for the payment.
            RunSeconds(0.9);
            EXPECT_EQ(Scene::FindAll<CurrencyIcon>().size(), icons);
            EXPECT_EQ(TextOf("CoinShower"), Format("+{0}", paid));
            EXPECT_EQ(Coins::Total, before);
            AwaitShowers();
            EXPECT_EQ(Coins::Total, before + paid);
        }
    });
}

TEST_F(Payouts, AShowerThatIsCutShortPaysExactlyOnce) {
    // Half a second leaves both showers unpaid, so whatever follows the call interrupts them.
    const auto shower = [&] {
        EventManager::FireCoinShower({100, 0, false});
        EventManager::FireShieldShower({2, 0, false});
        RunSeconds(0.5);
    };
    Session(Offline, [&] {
        shower();
        Boot();
        // Long enough for a second payment to show, had the interrupted shower gone on after the
        // reload.
        RunSeconds(5);
        EXPECT_EQ(TextOf("CoinCounter"), "100");
        // The session ends with this shower in the air; quitting has to pay it.
        shower();
    });
    Session(Offline, [&] {
        EXPECT_EQ(Coins::Total, 200);
        EXPECT_EQ(Shields::Total, 4);
        // Paid, but still fading.
        shower();
        // Quits right after the payment. A total of 400 in the next session would mean that
        // quitting paid again.
        ASSERT_TRUE(RunUntil([] { return Coins::Total == 300; }));
    });
    Session(Offline, [&] {
        EXPECT_EQ(Coins::Total, 300);
        EXPECT_EQ(Shields::Total, 6);
    });
}

TEST_F(Payouts, OnlyAVideoWatchedToItsEndPaysAndOnlyFiveALaunch) {
    Launch.Platform = Device::Android;
    Session(Offline, [&] {
        EventSpy showers(EventManager::OnCoinShower);
        PlayARun();
        Tap("EarnCoins/BtnIncentive");
        Tap("VideoCard/BtnSkip", 4);
        RunSeconds(1);
        // The skipped video pays nothing and still uses up its button.
        EXPECT_EQ(showers.Count(), 0);
        EXPECT_FALSE(CanTap("EarnCoins/BtnIncentive"));
        Restart();
        PlayARun();
        EXPECT_FALSE(FindUi("EarnCoins")) << "so soon after the last offer";

        // Five watched videos are offered besides the skipped one, so skipping does not count
        // towards the limit. The sixth round finds no button.
        for (int video = 1; video <= 6; ++video) {
            RunSeconds(120);
            Restart();
            PlayARun();
            ASSERT_EQ(bool(FindUi("EarnCoins")), video <= 5);
            if (video > 5)
                break;
            Tap("EarnCoins/BtnIncentive");
            // The running count must equal the number of videos, so one that paid twice would show
            // in the next round.
            ASSERT_TRUE(RunUntil([&] { return showers.Count() == video; }));
            EXPECT_EQ(TextOf("EarnCoins"), Format("Earn {0} coins", showers.Last().Amount));
        }
    });
}

TEST_F(Payouts, TheKindsThatAreNeverChosenWorkAllTheSame) {
    Launch.Platform = Device::IPhone;
    Session(Offline, [&] {
        PlayARun();
        EventSpy showers(EventManager::OnCoinShower);
        EventSpy links(Application::OnOpenLink);
        Offer(Incent::DailyGift);
        Tap("DailyGift/BtnIncentive");
        EXPECT_EQ(showers.Last().Amount, 500);
        EXPECT_EQ(Stats::TotalDailyGift, 1);
        // Offers are found by name, so a used one is removed before others are added.
        FindUi("DailyGift")->Destroy();

        // The link opens both times, but the reward comes only if the player leaves the game and
        // returns. The one shower counted beforehand is the daily gift's.
        for (const bool followed : {false, true}) {
            SceneObject& offer = Offer(Incent::LikeUs);
            EXPECT_EQ(offer.GetInChildren<LikeUs>()->LikeOptions.size(), 3u);
            Tap("LikeUs/BtnIncentive");
            EXPECT_EQ(links.Last(), offer.GetInChildren<LikeUs>()->GetLink());
            if (followed)
                LeaveAndReturn();
            RunSeconds(1);
            EXPECT_EQ(Stats::TotalLikeUs, followed);
            EXPECT_EQ(showers.Count(), 1 + followed);
            offer.Destroy();
        }
    });
}

TEST_F(Payouts, ALoginBonusComesOnceAndOnlyInItsRelease) {
    Session(Offline, [&] {
        EventSpy showers(EventManager::OnShieldShower);
        LoginBonus::CheckCurrency(LoginBonus::VerOriental2, Keys::BonusV22, Currency::Shield, 3, 0);
        // A bonus of another release leaves no mark.
        EXPECT_FALSE(Prefs::HasKey(Keys::BonusV22));
        for (int time = 0; time < 2; ++time)
            LoginBonus::CheckCurrency(Settings::Version, Keys::BonusV22, Currency::Shield, 3, 0);
        EXPECT_EQ(showers.Count(), 1);

        // Fireworks are recognised by a new root object in the scene.
        const auto fireworks = [] {
            const std::size_t before = Scene::Roots().size();
            LoginBonus::CheckFireworks();
            return Scene::Roots().size() > before;
        };
        LoginBonus::CheckAvatar(Settings::Version, Keys::BonusV4, {0, 1, 2}, 2);
        EXPECT_FALSE(Avatars::IsUnlockOwned(1));
        EXPECT_FALSE(fireworks());
        // Avatar 1 is expected outright, so the test leans on it being the one candidate in this
        // range.
        LoginBonus::AwardRandomAvatar(0, 3);
        EXPECT_TRUE(Avatars::IsUnlockOwned(1));
        EXPECT_EQ(Avatars::Idx, 1);
        EXPECT_TRUE(fireworks());
    });
}

} // namespace
