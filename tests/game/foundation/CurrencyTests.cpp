/*
 * Checks the arithmetic and storage of coins and shields, with the components spawned alone and
 * events fired by hand in place of a real run. Stored amounts are set before the component is
 * spawned, so that it starts from them. Coins are compared both in storage and on the label, since
 * a promise lets the two differ for a while.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

using CurrencyTest = GameTest;

TEST_F(CurrencyTest, CoinsAreShownStoredCappedAndNeverOverdrawn) {
    SecurePrefs::SetInt(Keys::Coins, 3);
    Text& label = Spawn<Text>();
    label.Owner().Add<Coins>();
    RunFrames();
    EXPECT_EQ(label.Value, "3");

    // Refused as a whole: an error is logged and the 3 coins stay. Adding INT_MAX to them would
    // overflow an int, so the cap has to hold without forming that sum.
    Coins::Subtract(5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not subtract 5 coins from current total of 3."));
    Coins::Add(INT_MAX);
    EXPECT_EQ(label.Value, "999999");

    label.Owner().Destroy();
    RunFrames();
    // With the label destroyed the total still works: 999999 less 999998 leaves 1.
    Coins::Subtract(Coins::MaxCoins - 1);
    EXPECT_EQ(Coins::Get(), 1);

    SecurePrefs::SetInt(Keys::Coins, -1);
    EXPECT_EQ(Coins::Get(), 0);
}

TEST_F(CurrencyTest, PromisedCoinsAreStoredAtOnceAndArriveOnce) {
    SecurePrefs::SetInt(Keys::Coins, 100);
    Text& label = Spawn<Text>();
    label.Owner().Add<Coins>();
    RunFrames();
    Coins::Promise(300);
    EXPECT_EQ(Coins::Get(), 400);
    EXPECT_EQ(label.Value, "100");

    // What changes meanwhile leaves the promise standing.
    Coins::Subtract(50);
    EXPECT_EQ(Coins::Get(), 350);
    // Both parts together make up the promised 300, so the label goes from 100 - 50 to 350 while
    // the stored total stays put.
    Coins::Deliver(200);
    Coins::Deliver(100);
    EXPECT_EQ(label.Value, "350");
    EXPECT_EQ(Coins::Get(), 350);
    // Nothing is promised any more, so these 10 are added to the total as new coins.
    Coins::Deliver(10);
    EXPECT_EQ(Coins::Get(), 360);
}

TEST_F(CurrencyTest, EquippedShieldsAreUsedUpOneARun) {
    SecurePrefs::SetInt(Keys::Shields, 2);
    Spawn<Shields>();
    EventManager::FirePlay();
    EXPECT_EQ(Shields::Get(), 1);

    EventManager::FireShield(ShieldEventArgs(false));
    EventManager::FirePlay();
    EXPECT_EQ(Shields::Get(), 1);

    EventManager::FireShield(ShieldEventArgs(true));
    EventManager::FirePlay();
    // Using the last shield also takes it off, as there is none left to equip.
    EXPECT_EQ(Shields::Get(), 0);
    EXPECT_FALSE(Shields::UseShield);
}

TEST_F(CurrencyTest, FirstShieldIsEquippedAndAnnouncedOnlyOutsideARun) {
    Spawn<Shields>();
    const EventSpy equipped(EventManager::OnShield);
    Shields::Add(1);
    EXPECT_TRUE(Shields::UseShield);
    EXPECT_EQ(equipped.Count(), 1);

    // Play uses up the only shield, so the next one is again a first. With a tagged player in the
    // scene it is equipped without a second event.
    EventManager::FirePlay();
    SceneObject::Create("Runner").Tag = Tags::Player;
    Shields::Add(1);
    EXPECT_TRUE(Shields::UseShield);
    EXPECT_EQ(equipped.Count(), 1);
}

} // namespace
