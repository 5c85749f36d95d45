#include "game/versus/MatchTest.h"
#include "support/UdpForwarder.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// The first game is the master and stays; the second is the guest, which goes at a chosen moment.
class OpponentGoneTest : public MatchTest {
protected:
    /// Both restart, and between them they hold the two purses they came with.
    void ExpectNoCoinMadeOrLost(int onTheFirst) {
        const int own = CoinsAtTheNextStart();
        const int other = std::stoi(Meet(std::to_string(own)));
        EXPECT_EQ(own + other, 2 * Purse);
        EXPECT_EQ(IsFirst() ? own : other, onTheFirst);
    }

    /// The guest gets farther than the master, falls first and goes soon after, while the master still runs.
    void GuestFallsFarther() {
        Pair(IsFirst());
        Start();
        if (!IsFirst())
            RunTo(1.2f);
        Meet();
        Fall(!IsFirst());
        if (!IsFirst())
            RunSeconds(0.3);
    }

    /// The master runs on until the countdown knocks it out.
    void MasterRunsOut() {
        RunSeconds(6.5);
        EXPECT_FALSE(Settings::IsGameplay());
    }
};

TEST_F(OpponentGoneTest, AGuestKilledBeforeItsRunBeganHasStakedNothing) {
    OpenForAKill();
    Pair(IsFirst());
    KillSecond();

    ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
    EXPECT_EQ(StoredCoins(), Purse - 150);
    ExpectResult("VsDraw", Purse);
    EXPECT_EQ(CoinsAtTheNextStart(), Purse);
    EXPECT_EQ(CoinsAtTheSecondsNextStart(), Purse);
}

TEST_F(OpponentGoneTest, TheFartherGuestKilledBeforeTheResultLeavesTheMasterTheWin) {
    OpenForAKill();
    GuestFallsFarther();
    KillSecond();

    MasterRunsOut();
    ExpectResult("VsWin", Purse + 150);
    EXPECT_EQ(CoinsAtTheNextStart(), Purse + 150);
    EXPECT_EQ(CoinsAtTheSecondsNextStart(), Purse - 150);
}

/// The guest reaches the relay through a line that the master can cut.
class CutOffTest : public OpponentGoneTest {
protected:
    static constexpr auto Outage = 12s;

    void SetUp() override {
        OpponentGoneTest::SetUp();
        if (IsFirst())
            Line.Start();
    }

    std::string RelaySettings() const override {
        return IsFirst() ? Relay.Settings()
                         : fmt::format(R"({{"multiplayer": {{"regions": {{"us": {{"port": {}}}}}}}}})", Line.Port());
    }

    void Cut() {
        Line.Cut(true);
        CutAt = std::chrono::steady_clock::now();
    }

    /// Outlasts the relay's patience with the guest, which is its own ten seconds.
    void Mend() {
        std::this_thread::sleep_until(CutAt + Outage);
        Line.Cut(false);
    }

    UdpForwarder Line{Relay.Port(), {}, false};
    std::chrono::steady_clock::time_point CutAt;
};

TEST_F(CutOffTest, AGuestCutOffBeforeItsRunBeganHasStakedNothing) {
    Open();
    Pair(IsFirst());
    if (IsFirst()) {
        RunSeconds(1);
        Cut();
        ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
        ExpectResult("VsDraw", Purse);
        Mend();
    } else {
        ExpectError();
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("lost")));
    }
    ExpectNoCoinMadeOrLost(Purse);
}

TEST_F(CutOffTest, TheFartherGuestCutOffBeforeTheResultLosesWhatTheMasterWins) {
    Open();
    GuestFallsFarther();
    Meet();
    if (IsFirst()) {
        Cut();
        MasterRunsOut();
        ExpectResult("VsWin", Purse + 150);
        Mend();
    } else {
        ExpectResult("VsLose", Purse - 150);
    }
    ExpectNoCoinMadeOrLost(Purse + 150);
}

} // namespace
