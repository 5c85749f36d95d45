#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Text.h"
#include "game/gameplay/score/Score3d.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/modes/versus/MatchedMenu.h"
#include "game/versus/VersusTest.h"
#include "support/HostileBoard.h"
#include "support/RemotePlayer.h"

#include <climits>
#include <list>

namespace {

constexpr Wire::ViewId Controller{0, 1};

/// One game, and opponents who say whatever the test likes.
class MatchmakingTest : public VersusTest {
protected:
    using VersusTest::VersusTest;

    RemotePlayer& Connect(std::string name = "Mallory") {
        RemotePlayer& remote = Remotes.emplace_back(Relay.Port(), std::move(name));
        EXPECT_TRUE(Await([&] { return remote.State.IsWelcomed(); }));
        return remote;
    }

    RemotePlayer& Host(int anteId, std::string name = "Mallory") {
        RemotePlayer& remote = Connect(std::move(name));
        remote.Create({2, {{"a", anteId}}, {"a"}});
        EXPECT_TRUE(Await([&] { return remote.State.Room() != nullptr; }));
        return remote;
    }

    static void Call(RemotePlayer& remote, std::string name, NetValues arguments = {}) {
        remote.Send(Wire::Call{Controller, std::move(name), std::move(arguments)});
    }

    /// Returns when the game has taken in all that `remote` has said.
    void Settle(RemotePlayer& remote) {
        const std::string name = Format("Mallory{0}", ++Renames);
        remote.Send(Wire::Rename{name});
        ASSERT_TRUE(Await([&] { return Versus::GetOpponentName() == name; }));
        RunFrames();
    }

    /// The game joins a remote master at a stake of 150, and is shown the matched screen.
    RemotePlayer& JoinRemoteMaster() {
        RemotePlayer& master = Host(1);
        Search(1);
        Call(master, "ShowMatched", {1});
        master.Send(Wire::Spawn{1, "PnlMatchedMenu", {}, {}, {}});
        Settle(master);
        EXPECT_TRUE(FindUi("MatchedMenu"));
        return master;
    }

    std::list<RemotePlayer> Remotes;
    int Renames = 0;
};

TEST_F(MatchmakingTest, AnOpponentsNameKeepsToOneLineOfItsPlace) {
    Open();
    // As long as the wire lets a name be, in the widest letter.
    RemotePlayer& master = Host(1, std::string(Wire::MaxTextCharacters, 'W'));
    Search(1);
    Call(master, "ShowMatched", {1});
    master.Send(Wire::Spawn{1, "PnlMatchedMenu", {}, {}, {}});
    ASSERT_TRUE(Await([] { return Scene::Find<MatchedMenu>() != nullptr; }));
    RunFrames();
    Ui::LayOut();
    HostileBoard::ExpectOneLineInItsBox(*Scene::Find<MatchedMenu>()->TxtNameP2, "the matched screen");
}

TEST_F(MatchmakingTest, OnlyStakesThatThePlayerCanPayAreOffered) {
    Open(0);
    for (const auto& [coins, offered] : {std::pair{149, 1}, {150, 2}, {499, 2}, {500, 3}}) {
        Coins::Add(coins - Coins::Total);
        Tap("BtnPlay");
        WaitFor("BtnAnte0");
        for (int id = 0; id < 3; ++id)
            EXPECT_EQ(CanTap(Format("BtnAnte{0}", id)), id < offered) << coins;
        PressKey(Key::Escape);
    }
}

TEST_F(MatchmakingTest, TheSearchTakesTheHighestStakeUpToTheChosenOne) {
    Open();
    for (const int anteId : {0, 1, 2})
        Host(anteId);
    for (const int expected : {1, 0}) {
        Search(1);
        EXPECT_EQ(Multiplayer::Room()->IntProperty("a"), expected);
        EXPECT_EQ(Multiplayer::Room()->PlayerCount(), 2);
        Remotes.remove_if(
            [](const RemotePlayer& remote) { return remote.State.Room()->Name == Multiplayer::Room()->Name; });
        ASSERT_TRUE(Await([] { return !Versus::Active(); }));
        Tap("ModalMsgMenu/BtnOk");
    }
    Search(1);
    EXPECT_EQ(Multiplayer::Room()->IntProperty("a"), 1);
    EXPECT_EQ(Multiplayer::Room()->PlayerCount(), 1);
}

TEST_F(MatchmakingTest, CancelWorksAfterFiveSecondsAndAlsoStopsAJoinOnItsWay) {
    Open();
    RemotePlayer& host = Host(0);
    Multiplayer::Connect("us", "M26.0");
    ASSERT_TRUE(Await(Multiplayer::IsConnected));

    Relay.Freeze(true);
    ChooseStake(0);
    RunSeconds(4.5);
    PressKey(Key::Escape);
    EXPECT_FALSE(CanTap("BtnCancel"));
    Tap("BtnCancel", 0.6);
    Relay.Freeze(false);
    ASSERT_TRUE(Await([&] { return !host.Heard<Wire::PlayerLeft>().empty(); }));
    ExpectUsableTitle(Purse);
    EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(MatchmakingTest, ACancelThatCrossesTheNewsOfAMatchLeavesNothingBehind) {
    Open();
    RemotePlayer& master = Host(1);
    Search(1);
    Call(master, "ShowMatched", {1});
    Settle(master);
    Tap("BtnCancel", 6);
    master.Send(Wire::LeaveRoom{});
    ExpectUsableTitle(Purse);
}

TEST_F(MatchmakingTest, TheNextKeyDoesNotStartTheRunAheadOfTheMaster) {
    Open();
    JoinRemoteMaster();
    for (int press = 0; press < 6; ++press) {
        PressKey(Key::N);
        RunSeconds(0.5);
    }
    EXPECT_FALSE(Settings::IsAction());
}

TEST_F(MatchmakingTest, AWinnerWhoQuitsAtOnceKeepsThePot) {
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    Call(master, "StartGame", {7});
    master.Send(Wire::LeaveRoom{});
    ASSERT_TRUE(Await([] { return FindUi("VsResultMenu") != nullptr; }));
    StopEngine();
    StartEngine();
    EXPECT_EQ(Coins::Get(), Purse + 150);
}

TEST_F(MatchmakingTest, WhoeverWaitsInVainIsLedToTheOtherModes) {
    Open();
    Search(0);
    WaitFor("BtnCancel");
    PressKey(Key::Escape);
    ExpectUsableTitle(Purse);

    Search(0);
    Tap("MatchingMenu/BtnSolo", 6);
    Tap("ModeMenu/BtnEndless");
    EXPECT_FALSE(Versus::Active());
    StartRun(GameMode::Endless);
}

class FullRelayTest : public MatchmakingTest {
protected:
    FullRelayTest() : MatchmakingTest({"--max-clients", "0"}) {}
};

TEST_F(FullRelayTest, ThePlayerIsToldThatTheRelayIsFull) {
    Open();
    ChooseStake(0);
    ExpectError("VsFull");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("ServerFull")));
}

TEST_F(MatchmakingTest, AGameThatCannotPressPlayLeavesTheRoom) {
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    Drag({500, 480}, {40, 480});
    EXPECT_EQ(Avatars::Idx, Avatars::ZonkBoyIdx) << "the carousel turned behind the matched screen";

    Avatars::Unlocks[Avatars::Idx] = false;
    Avatars::FireNewSelection();
    Call(master, "StartGame", {7});
    ASSERT_TRUE(Await([&] { return !master.Heard<Wire::PlayerLeft>().empty(); }));

    Avatars::Unlocks[Avatars::Idx] = true;
    Avatars::FireNewSelection();
    ExpectError();
}

TEST_F(MatchmakingTest, AnOpponentWhoLeavesAsTheRunLoadsLosesOneStakeOnly) {
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    Call(master, "StartGame", {7});
    master.Send(Wire::LeaveRoom{});
    ExpectResult("VsWin", Purse + 150);
}

TEST_F(MatchmakingTest, AMasterCannotRaiseTheStakeOrThePotNorDecideTwice) {
    Open();
    const EventSpy results(EventManager::OnVsResult);
    const EventSpy timers(EventManager::OnVsTimer);
    RemotePlayer& master = Host(1);
    Search(2);
    const int self = Multiplayer::ActorId();
    const int other = master.State.ActorId();

    // Out of turn, nothing counts.
    Call(master, "StartGame", {7});
    Call(master, "StartTimer");
    Call(master, "ShowResult", {self, 300});
    master.Send(Wire::Spawn{1, "PnlMatchedMenu", {}, {}, {}});
    Settle(master);
    EXPECT_FALSE(Settings::IsAction());
    EXPECT_FALSE(FindUi("MatchedMenu"));

    Call(master, "ShowMatched", {2});
    master.Send(Wire::Spawn{2, "PnlMatchedMenu", {}, {}, {}});
    Call(master, "StartGame", {7});
    ASSERT_TRUE(Await(Settings::IsGameplay));
    EXPECT_EQ(Coins::Get(), Purse - 150);

    const Random course = Random::Shared();
    Call(master, "StartGame", {8});
    Call(master, "ShowMatched", {0});
    Call(master, "ShowResult", {other, 300});
    Call(master, "StartTimer");
    Call(master, "StartTimer");
    Settle(master);
    EXPECT_TRUE(Random::Shared() == course);
    EXPECT_EQ(results.Count(), 0);
    EXPECT_EQ(timers.Count(), 1);

    Player::ForceKnockout("Test");
    Call(master, "ShowResult", {self, 999'999});
    Call(master, "ShowResult", {self, 300});
    Settle(master);
    EXPECT_EQ(results.Count(), 1);
    ExpectResult("VsWin", Purse + 150);
}

TEST_F(MatchmakingTest, AGuestCannotSpeakForOthersNorBreakTheGameWithWildValues) {
    Open();
    const EventSpy results(EventManager::OnVsResult);
    const EventSpy timers(EventManager::OnVsTimer);
    Search(1);
    RemotePlayer& guest = Connect();
    guest.Join({{"a", 1}});
    ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
    RunFrames(30);
    const int self = Multiplayer::ActorId();
    const int other = guest.State.ActorId();
    const std::size_t obstacles = Scene::FindAll<DamageTrigger>().size();

    Call(guest, "SaveScore", {self, 0.f});
    Call(guest, "SaveScore", {other, 5});
    Call(guest, "SaveScore", {other});
    Call(guest, "StartTimer");
    Call(guest, "Draw3dScore", {std::string("Mallory"), 3.f});
    Call(guest, "Reset");
    for (const int id : {-1, INT_MIN, INT_MAX})
        Call(guest, "DestroyObstacle", {id});
    guest.Send(Wire::Spawn{1, "Screens/QuitMenu", {}, {}, {}});
    guest.Send(Wire::Spawn{2, "PlayerNet", {}, {}, {true}});
    Settle(guest);
    EXPECT_FALSE(Opponent() || FindUi("QuitMenu") || Scene::Find<Score3d>());
    EXPECT_EQ(timers.Count(), 0);
    EXPECT_EQ(Scene::FindAll<DamageTrigger>().size(), obstacles);

    constexpr float Huge = Wire::MaxNumber;
    guest.Send(Wire::Spawn{3, "PlayerNet", Vector3{-Huge}, Vector3{Huge}, {9999, true}});
    guest.Send(Wire::Stream{3, {Huge, Huge, Huge}});
    guest.Send(Wire::Call{{other, 3}, "SetRagdoll", {true}});
    guest.Send(Wire::Call{{other, 3}, "AddForce", {Vector3{Huge}}});
    Settle(guest);
    RunSeconds(1);
    ASSERT_TRUE(Opponent());
    for (const SceneObject* part : {Opponent(), Opponent()->Descendant("Head"), &Avatar()})
        EXPECT_TRUE(std::isfinite(length(part->Position()))) << part->Name;

    // A second score neither ends the match nor improves on the first.
    Call(guest, "SaveScore", {other, -1.f});
    Call(guest, "SaveScore", {other, 900.f});
    Call(guest, "ShowResult", {other, 300});
    Settle(guest);
    Player::ForceKnockout("Test");
    ExpectResult("VsWin", Purse + 150);
    EXPECT_EQ(results.Count(), 1);
}

/// A master that reports its own distance and then names another winner than the two distances make.
struct Lie {
    const char* Name;
    float GuestRunsTo; ///< Where the guest falls; 0 leaves it behind the start line, at a distance of 0.
    float MasterScore;
    enum { Master, Guest, Draw } Claimed;
    const char* Key; ///< Of the result that the guest shows.
    int Gain;        ///< In the guest's coins.
};

void PrintTo(const Lie& lie, std::ostream* out) {
    *out << lie.Name;
}

class LyingMasterTest : public MatchmakingTest, public testing::WithParamInterface<Lie> {};

TEST_P(LyingMasterTest, TheGuestGoesByTheScoresItHolds) {
    const Lie& lie = GetParam();
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    Call(master, "StartGame", {7});
    ASSERT_TRUE(Await(Settings::IsGameplay));
    if (lie.GuestRunsTo > 0) {
        Hold();
        EXPECT_TRUE(RunUntil([&] { return Avatar().Position().x > lie.GuestRunsTo; }));
        Release();
    }
    Call(master, "SaveScore", {master.State.ActorId(), lie.MasterScore});
    Settle(master);
    Player::ForceKnockout("Test");

    const int claimed = lie.Claimed == Lie::Master  ? master.State.ActorId()
                        : lie.Claimed == Lie::Guest ? Multiplayer::ActorId()
                                                    : VsResult::DrawId;
    Call(master, "ShowResult", {claimed, 300});
    ExpectResult(lie.Key, Purse + lie.Gain);
    EXPECT_THAT(TakeLog(Console::Level::Warning), testing::Contains(testing::HasSubstr("The master announced")));
}

INSTANTIATE_TEST_SUITE_P(Lies, LyingMasterTest,
                         testing::Values(Lie{"ItWonAlthoughBehind", 1, 0.5f, Lie::Master, "VsWin", 150},
                                         Lie{"ADrawAlthoughBehind", 1, 0.5f, Lie::Draw, "VsWin", 150},
                                         Lie{"ItWonAlthoughLevel", 0, 0, Lie::Master, "VsDraw", 0},
                                         Lie{"TheGuestWonAlthoughAhead", 1, 50, Lie::Guest, "VsLose", -150}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
