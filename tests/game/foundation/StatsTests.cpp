/*
 * Feeds gameplay events to a spawned Stats and reads the result back from SecurePrefs, where the
 * totals are kept between launches. Values are seeded before the Stats object is spawned or asked
 * to load, because the new counts build on what is stored.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Stats.h"
#include "platform/multiplayer/Multiplayer.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

using StatsTest = GameTest;

TEST_F(StatsTest, RunIsAddedToTheStoredTotals) {
    SecurePrefs::SetInt(Keys::StatJump, 10);
    // Five below the limit, so adding a score of 412 would overflow; the stored total has to stop
    // at INT_MAX instead.
    SecurePrefs::SetInt(Keys::StatRun, INT_MAX - 5);
    Spawn<Stats>();
    const EventSpy total(EventManager::OnStatsTotal);

    EventManager::FireJump();
    EventManager::FirePlay();
    EventManager::FireGame();
    // Two jumps are fired but one counts, 10 + 1 = 11: the first came before the game was under
    // way.
    EventManager::FireJump();
    RunSeconds(1);
    EventManager::FireKnockout();
    EventManager::FirePause();
    EventManager::FireUnpause({});
    // This second lies between a knockout and its revival, so it stays out of the time even though
    // an unpause came: 1 + 0.5 = 1.5.
    RunSeconds(1);
    EventManager::FireRevive();
    RunSeconds(0.5);
    EventManager::FireKnockout();
    EventManager::FireScore({412, 412.7f});
    for (const int winner : {Multiplayer::ActorId(), Multiplayer::ActorId() + 1, VsResultEventArgs::Draw})
        EventManager::FireVsResult({winner, 100});
    EventManager::FireGameOver();

    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatJump), 11);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatKO), 2);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatRun), INT_MAX);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatVsWin), 1);
    EXPECT_NEAR(SecurePrefs::GetFloat(Keys::StatTime), 1.5, 0.001);
    EXPECT_EQ(total.Count(), 1);
}

TEST_F(StatsTest, AnImpossibleStoredTimeStartsAgain) {
    // 1e30 is a finite number, so a test for NaN and infinity alone would let it through.
    for (const float seconds : {NAN, INFINITY, -1.f, 1e30f}) {
        SecurePrefs::SetFloat(Keys::StatTime, seconds);
        Stats::GetFromDisk();
        EXPECT_EQ(Stats::TotalTime, 0) << seconds;
    }
}

TEST_F(StatsTest, RewardsCountByTheirSource) {
    SecurePrefs::SetInt(Keys::StatFreeGift, 4);
    Spawn<Stats>();
    // Quest, promo and skiplvl add nothing to the total: 4 stored + 1 free gift + 2 videos + 1
    // revive = 8.
    for (const char* source : {"freegift", "quest", "earncoins", "earncoins", "revivemenu", "promo", "skiplvl"})
        EventManager::FireReward(RewardEventArgs(source));

    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatFreeGift), 5);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatVideoAd), 2);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::StatRevive), 1);
    EXPECT_EQ(Stats::TotalReward(), 8);
}

} // namespace
