#include "engine/core/NamedEnum.h"
#include "game/versus/MatchTest.h"
#include "support/UdpForwarder.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

NAMED_ENUM(Fault, CutToRelay, CutFromRelay, CutBothWays, LongCutBothWays, Stalls);
NAMED_ENUM(Moment, RunStart, FirstKnockout, Countdown, SecondKnockout, Result);

struct Trouble {
    Fault What;
    bool HitsMaster; ///< Else the guest.
    Moment When;
};

std::string Name(const Trouble& trouble) {
    return fmt::format("{}Of{}At{}", ToString(trouble.What), trouble.HitsMaster ? "Master" : "Guest",
                       ToString(trouble.When));
}

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << Name(trouble);
}

std::vector<Trouble> EveryTrouble() {
    std::vector<Trouble> all;
    for (const Fault fault : EnumValues<Fault>())
        for (const bool master : {true, false})
            for (const Moment moment : EnumValues<Moment>())
                // A game that hears nothing from the moment its run starts calls the match off, while the other has
                // heard its stake and wins it, as it must from a game that is killed just after telling its stake:
                // the two cannot be told apart, by either game.
                if (fault != Fault::CutFromRelay || moment != Moment::RunStart)
                    all.push_back({fault, master, moment});
    return all;
}

/// Two honest games from 1,000 coins each, at a stake of 150, each on a line of its own to the relay. The first is the
/// master and stands still until the countdown knocks it out; the guest gets farther and falls first. One of them
/// meets the trouble at the chosen moment, and however the match ends, the two hold 2,000 coins between them.
class FaultyNetworkMatchTest : public MatchTest, public testing::WithParamInterface<Trouble> {
protected:
    static constexpr auto Cut = 12s;
    static constexpr auto LongCut = 25s;
    static constexpr auto Stall = 7500ms;
    /// Seconds that each game waits for the relay before it takes its line to be gone.
    double LinePatience() const { return GetParam().What == Fault::LongCutBothWays ? 30 : 8; }

    /// Each game binds its own line once it has a process of its own.
    void SetUp() override {
        MatchTest::SetUp();
        Line.emplace(Relay.Port());
        MeetInGameTime = InRealTime();
    }

    void TearDown() override {
        EventManager::OnPrePlay.Unsubscribe({this, &FaultyNetworkMatchTest::StrikeAsTheRunStarts});
        MatchTest::TearDown();
    }

    std::string RelaySettings() const override {
        return fmt::format(R"({{"multiplayer": {{"regions": {{"us": {{"port": {}}}}}}}}})", Line->Port());
    }

    std::string Overrides() const override {
        return fmt::format(R"({{"multiplayer": {{"timeoutSeconds": {}, "headlessSpeed": {}}}}})", LinePatience(),
                           InRealTime() ? 1 : 0);
    }

    bool Stalling() const { return GetParam().What == Fault::Stalls; }
    /// A master that stalls while its countdown runs keeps the guest waiting for as long as a phone would.
    bool InRealTime() const {
        const Trouble& trouble = GetParam();
        return Stalling() && trouble.HitsMaster &&
               (trouble.When == Moment::FirstKnockout || trouble.When == Moment::Countdown);
    }

    bool IsHit() const { return IsFirst() == GetParam().HitsMaster; }

    void Strike() {
        switch (GetParam().What) {
        case Fault::CutToRelay:
            return Line->CutFor(UdpForwarder::Way::ToTarget, Cut);
        case Fault::CutFromRelay:
            return Line->CutFor(UdpForwarder::Way::FromTarget, Cut);
        case Fault::CutBothWays:
            return Line->CutFor(UdpForwarder::Way::Both, Cut);
        case Fault::LongCutBothWays:
            return Line->CutFor(UdpForwarder::Way::Both, LongCut);
        case Fault::Stalls:
            // No frame runs, so nothing is read or sent, as in a phone that is busy elsewhere.
            std::this_thread::sleep_for(Stall);
            RunFrames(5);
            std::this_thread::sleep_for(Stall);
            return;
        }
    }

    void StrikeAt(Moment moment) {
        if (IsHit() && GetParam().When == moment)
            Strike();
    }

    /// Strikes between the start message and the run, before the stake is paid.
    void ArmForTheRunStart() {
        EventManager::OnPrePlay.Subscribe({this, &FaultyNetworkMatchTest::StrikeAsTheRunStarts});
    }

    void StrikeAsTheRunStarts() {
        if (!Stalling())
            Strike();
    }

    static bool Over() { return FindUi("VsResultMenu") != nullptr; }

    std::optional<UdpForwarder> Line;
};

TEST_P(FaultyNetworkMatchTest, BothGamesSettleTheMatchAlike) {
    const Trouble& trouble = GetParam();
    Open();
    Pair(IsFirst());
    if (IsHit() && trouble.When == Moment::RunStart)
        ArmForTheRunStart();
    ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
    if (Stalling())
        StrikeAt(Moment::RunStart);
    Meet();

    // Nothing below waits for the other game over the network, which may be cut.
    if (!IsFirst()) {
        Hold();
        static_cast<void>(RunUntil([] { return !Settings::IsGameplay() || Avatar().Position().x > 1.2f; }));
        Release();
        Player::ForceKnockout("Test");
        RunFrames(1);
    } else if (IsHit() && trouble.When == Moment::FirstKnockout) {
        static_cast<void>(Await([] { return Shown("TimeLeft") == "5"; }));
    }
    StrikeAt(Moment::FirstKnockout);
    Meet();

    if (IsHit() && trouble.When == Moment::Countdown) {
        static_cast<void>(RunUntil([] { return Shown("TimeLeft") == "3" || Over(); }));
        Strike();
    }
    Meet();

    // The guest's line goes as the master falls, before its score can come.
    if (!IsFirst())
        StrikeAt(Moment::SecondKnockout);
    if (IsFirst()) {
        EXPECT_TRUE(RunUntilReally([] { return !Settings::IsGameplay(); }, Patience));
        RunFrames(1);
        StrikeAt(Moment::SecondKnockout);
    }
    Meet();

    if (IsHit() && trouble.When == Moment::Result) {
        static_cast<void>(RunUntilReally(Over, Patience));
        Strike();
    }
    ASSERT_TRUE(RunUntilReally(Over, 2 * Patience)) << "the match did not end";
    WaitFor("BtnRestart", 20);
    Restart();
    // A line that goes is an error in the log, as it should be.
    static_cast<void>(TakeErrors());

    const int own = CoinsAtTheNextStart();
    const int other = std::stoi(Meet(std::to_string(own)));
    EXPECT_EQ(own + other, 2 * Purse) << "this game holds " << own << ", the other " << other;
}

INSTANTIATE_TEST_SUITE_P(EveryFaultAndMoment, FaultyNetworkMatchTest, testing::ValuesIn(EveryTrouble()),
                         [](const auto& info) { return Name(info.param); });

} // namespace
