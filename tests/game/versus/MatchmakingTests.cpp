/*
 * Plays one real game against scripted peers that speak the relay's wire protocol themselves, so
 * that a test can send messages in whatever order, and with whatever values, it likes. A peer
 * either hosts a room that the game's search then finds, which makes the game the guest, or joins
 * the room that the game has opened, which makes the game the master. The peer's claims then go to
 * the game's versus code, a rename marks the point where they have been taken in, and the test
 * looks at screens, events and coins. The order matters throughout: a host's room must stand
 * before the game searches, and the stake must be announced before the run.
 */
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

// Every message sent through Call() goes to this view. A spawned object is addressed by its
// owner's actor id and spawn number instead, as in {other, 3} further down.
constexpr Wire::ViewId Controller{0, 1};

/// One game, and opponents who say whatever the test likes.
class MatchmakingTest : public VersusTest {
protected:
    using VersusTest::VersusTest;

    RemotePlayer& Connect(std::string name = "Mallory") {
        // The reference stays good while more peers are added, because Remotes is a list. It dies
        // with the element, as when a test removes a peer.
        RemotePlayer& remote = Remotes.emplace_back(Relay.Port(), std::move(name));
        EXPECT_TRUE(Await([&] { return remote.State.IsWelcomed(); }));
        return remote;
    }

    RemotePlayer& Host(int anteId, std::string name = "Mallory") {
        RemotePlayer& remote = Connect(std::move(name));
        // A room for two, whose property "a" holds the index of its stake: 0 for nothing, 1 for
        // 150, 2 for 500.
        remote.Create({2, {{"a", anteId}}, {"a"}});
        // Waits for the room to exist, so that a search started right after Host() can find it.
        EXPECT_TRUE(Await([&] { return remote.State.Room() != nullptr; }));
        return remote;
    }

    static void Call(RemotePlayer& remote, std::string name, NetValues arguments = {}) {
        remote.Send(Wire::Call{Controller, std::move(name), std::move(arguments)});
    }

    /// Returns when the game has taken in all that `remote` has said.
    void Settle(RemotePlayer& remote) {
        // The rename is sent last, so once the new name shows, what the peer sent before it has
        // arrived too. The counter makes each name new (Mallory1, then Mallory2); with a repeated
        // name, a second call would return at once. It works only while the peer is the game's
        // opponent.
        const std::string name = Format("Mallory{0}", ++Renames);
        remote.Send(Wire::Rename{name});
        ASSERT_TRUE(Await([&] { return Versus::GetOpponentName() == name; }));
        RunFrames();
    }

    /// The game joins a remote master at a stake of 150, and is shown the matched screen.
    RemotePlayer& JoinRemoteMaster() {
        // The peer hosts first; with no room to be found, the search would open one and make the
        // game the master.
        RemotePlayer& master = Host(1);
        Search(1);
        Call(master, "ShowMatched", {1});
        master.Send(Wire::Spawn{1, "PnlMatchedMenu", {}, {}, {}});
        Settle(master);
        EXPECT_TRUE(FindUi("MatchedMenu"));
        return master;
    }

    /// The remote master starts the run, and says that its own has begun with its stake paid.
    void StartRemoteRun(RemotePlayer& master) {
        Call(master, "StartGame", {7});
        // This report decides what a departure costs: a master that leaves after it loses its
        // stake, while one that leaves without it brings a draw.
        Call(master, "StakePaid", {150});
        ASSERT_TRUE(Await(Settings::IsGameplay));
    }

    /// Of a match that has no result, since the clock must be waited out.
    static constexpr double ShortPatience = 3;

    /// Both the game's time and the clock must pass, whichever of them runs ahead.
    void ExpectResultOnlyAfterThePatience(bool clockFirst) {
        const auto shown = [] { return FindUi("VsResultMenu") != nullptr; };
        if (clockFirst) {
            // Frames of a microsecond all but stop the game's time while the clock runs half a
            // second past the patience. The checks below are EXPECTs, so a failure still reaches
            // the line that puts the usual frame time back.
            const float usual = std::exchange(FrameTime, 1e-6f);
            EXPECT_FALSE(RunUntilReally(shown, Versus::ResultPatience + 0.5)) << "it went by the clock alone";
            FrameTime = usual;
            // With a patience of 3, no result may come in the first 2 seconds of game time, and it
            // must come within the next 2.
            EXPECT_FALSE(RunUntil(shown, Versus::ResultPatience - 1)) << "the match ended before its time";
            EXPECT_TRUE(RunUntil(shown, 2)) << "the match did not end in time";
        } else {
            // The other way round: frames add up to the whole patience in game time, faster than
            // the clock does.
            EXPECT_FALSE(RunUntil(shown, Versus::ResultPatience + 0.5)) << "it went by the game's time alone";
            // The margin is wider here, since the frames above have already used up some of the
            // clock's time.
            EXPECT_FALSE(RunUntilReally(shown, Versus::ResultPatience - 1.5)) << "the match ended before its time";
            EXPECT_TRUE(RunUntilReally(shown, 3)) << "the match did not end in time";
        }
    }

    // A list and not a vector, since tests keep references to earlier peers while later ones are
    // added.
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
    // Each pair sits on an edge of the stakes 0, 150 and 500: 149 coins offer only the first, 150
    // add the second, 499 add nothing, and 500 offer all three.
    for (const auto& [coins, offered] : {std::pair{149, 1}, {150, 2}, {499, 2}, {500, 3}}) {
        // Adds the difference to what is held: 149, then 1, 349 and 1.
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
    // With rooms at 0, 1 and 2 open, a search at 1 takes room 1, and once that is gone, room 0.
    for (const int expected : {1, 0}) {
        Search(1);
        EXPECT_EQ(Multiplayer::Room()->IntProperty("a"), expected);
        EXPECT_EQ(Multiplayer::Room()->PlayerCount(), 2);
        // Destroying the peer takes it out of the match, which ends the game's match as well and
        // frees it for the next search. Each peer left in the list still hosts a room, so Room()
        // can be followed.
        Remotes.remove_if(
            [](const RemotePlayer& remote) { return remote.State.Room()->Name == Multiplayer::Room()->Name; });
        ASSERT_TRUE(Await([] { return !Versus::Active(); }));
        Tap("ModalMsgMenu/BtnOk");
    }
    // Only the room at 500 is left, and it is above the chosen stake, so the game opens a room of
    // its own and waits there alone.
    Search(1);
    EXPECT_EQ(Multiplayer::Room()->IntProperty("a"), 1);
    EXPECT_EQ(Multiplayer::Room()->PlayerCount(), 1);
}

TEST_F(MatchmakingTest, CancelWorksAfterFiveSecondsAndAlsoStopsAJoinOnItsWay) {
    Open();
    RemotePlayer& host = Host(0);
    // Connects before the relay freezes, so that it is the join that hangs and not the connection.
    Multiplayer::Connect("us", "M26.0");
    ASSERT_TRUE(Await(Multiplayer::IsConnected));

    Relay.Freeze(true);
    ChooseStake(0);
    // Half a second short of the five, neither Escape nor the button may cancel; the tap below
    // then has 0.6 seconds, which reaches to 5.1.
    RunSeconds(4.5);
    PressKey(Key::Escape);
    EXPECT_FALSE(CanTap("BtnCancel"));
    Tap("BtnCancel", 0.6);
    Relay.Freeze(false);
    // The host can hear of a leaver only if the join went through after the thaw, so this shows
    // that the game joined late and then left again.
    ASSERT_TRUE(Await([&] { return !host.Heard<Wire::PlayerLeft>().empty(); }));
    ExpectUsableTitle(Purse);
    EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(MatchmakingTest, ACancelThatCrossesTheNewsOfAMatchLeavesNothingBehind) {
    Open();
    RemotePlayer& master = Host(1);
    Search(1);
    Call(master, "ShowMatched", {1});
    // Makes sure that the game has heard of the match before it cancels. The matched screen is
    // never spawned, so the cancel button is still what the player sees.
    Settle(master);
    Tap("BtnCancel", 6);
    master.Send(Wire::LeaveRoom{});
    ExpectUsableTitle(Purse);
}

TEST_F(MatchmakingTest, TheNextKeyDoesNotStartTheRunAheadOfTheMaster) {
    Open();
    JoinRemoteMaster();
    // Three seconds of presses, with no StartGame from the master.
    for (int press = 0; press < 6; ++press) {
        PressKey(Key::N);
        RunSeconds(0.5);
    }
    EXPECT_FALSE(Settings::IsAction());
}

TEST_F(MatchmakingTest, AWinnerWhoQuitsAtOnceKeepsThePot) {
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    StartRemoteRun(master);
    master.Send(Wire::LeaveRoom{});
    ASSERT_TRUE(Await([] { return FindUi("VsResultMenu") != nullptr; }));
    // Stops the engine as soon as the result shows, so the pot must have been stored by then and
    // cannot depend on its shower landing.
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
    // The other way out of a vain search; the tap may wait 6 seconds, since the button need not be
    // there from the start.
    Tap("MatchingMenu/BtnSolo", 6);
    Tap("ModeMenu/BtnEndless");
    EXPECT_FALSE(Versus::Active());
    StartRun(GameMode::Endless);
}

class FullRelayTest : public MatchmakingTest {
protected:
    // Room for no clients at all, so even the first one is turned away.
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

    // Locks the chosen avatar, so that the game cannot start when the master says so and has to
    // leave the room.
    Avatars::Unlocks[Avatars::Idx] = false;
    Avatars::FireNewSelection();
    Call(master, "StartGame", {7});
    ASSERT_TRUE(Await([&] { return !master.Heard<Wire::PlayerLeft>().empty(); }));

    // Unlocks is shared state, so the lock is undone before the last check.
    Avatars::Unlocks[Avatars::Idx] = true;
    Avatars::FireNewSelection();
    ExpectError();
}

TEST_F(MatchmakingTest, AnOpponentWhoLeavesAsTheRunLoadsLosesOneStakeOnly) {
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    StartRemoteRun(master);
    master.Send(Wire::LeaveRoom{});
    // 1,000 less its own 150, plus a pot of 300, makes 1,150.
    ExpectResult("VsWin", Purse + 150);
}

TEST_F(MatchmakingTest, AnOpponentWhoLeavesBeforeItsOwnRunBeganCallsTheMatchOff) {
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    // No StakePaid follows, which is the whole difference from StartRemoteRun().
    Call(master, "StartGame", {7});
    ASSERT_TRUE(Await(Settings::IsGameplay));
    EXPECT_EQ(Coins::Get(), Purse - 150);
    master.Send(Wire::LeaveRoom{});
    ExpectResult("VsDraw", Purse);
    // The restart shows that the returned stake is on the disk and not just in memory.
    StopEngine();
    StartEngine();
    EXPECT_EQ(Coins::Get(), Purse);
}

TEST_F(MatchmakingTest, AMasterCannotRaiseTheStakeOrThePotNorDecideTwice) {
    Open();
    const EventSpy results(EventManager::OnVsResult);
    const EventSpy timers(EventManager::OnVsTimer);
    RemotePlayer& master = Host(1);
    // The player would go up to 500, but the room's stake is 150, and that is what must be
    // charged.
    Search(2);
    const int self = Multiplayer::ActorId();
    const int other = master.State.ActorId();

    // Out of turn, nothing counts.
    Call(master, "StartGame", {7});
    Call(master, "StakePaid", {0});
    Call(master, "StartTimer");
    Call(master, "ShowResult", {self, 300});
    master.Send(Wire::Spawn{1, "PnlMatchedMenu", {}, {}, {}});
    Settle(master);
    EXPECT_FALSE(Settings::IsAction());
    EXPECT_FALSE(FindUi("MatchedMenu"));

    // Names the stake of 500, which the player did choose, and yet 150 is paid below.
    Call(master, "ShowMatched", {2});
    master.Send(Wire::Spawn{2, "PnlMatchedMenu", {}, {}, {}});
    Call(master, "StartGame", {7});
    ASSERT_TRUE(Await(Settings::IsGameplay));
    EXPECT_EQ(Coins::Get(), Purse - 150);
    for (const int claimed : {-1, 151, 999'999, 150, 0})
        Call(master, "StakePaid", {claimed});

    // A copy of the shared generator. A second StartGame in the middle of a run must not change
    // its state, which the comparison below checks.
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
    // A score behind the player's own, so that the win claimed next agrees with the distances.
    Call(master, "SaveScore", {other, -1.f});
    // The first claim is the one that counts, but its amount is not: the player ends with 850 +
    // 300.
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
    // Nobody hosts, so the game opens the room and is the master this time.
    Search(1);
    RemotePlayer& guest = Connect();
    guest.Join({{"a", 1}});
    ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
    RunFrames(30);
    const int self = Multiplayer::ActorId();
    const int other = guest.State.ActorId();
    Call(guest, "StakePaid", {150});
    // Counted before the DestroyObstacle calls, which must leave the number as it is.
    const std::size_t obstacles = Scene::FindAll<DamageTrigger>().size();

    // In turn: a score in the master's name, one with a whole number in place of a float, and one
    // with no distance. Had the 5 been taken, the master, which never runs, would lose at the end
    // instead of winning.
    Call(guest, "SaveScore", {self, 0.f});
    Call(guest, "SaveScore", {other, 5});
    Call(guest, "SaveScore", {other});
    Call(guest, "StartTimer");
    Call(guest, "Draw3dScore", {std::string("Mallory"), 3.f});
    Call(guest, "Reset");
    for (const int id : {-1, INT_MIN, INT_MAX})
        Call(guest, "DestroyObstacle", {id});
    guest.Send(Wire::Spawn{1, "Screens/QuitMenu", {}, {}, {}});
    // Lacks the first of the two values that the spawn of the same prefab below carries, so no
    // opponent may appear.
    guest.Send(Wire::Spawn{2, "PlayerNet", {}, {}, {true}});
    Settle(guest);
    EXPECT_FALSE(Opponent() || FindUi("QuitMenu") || Scene::Find<Score3d>());
    EXPECT_EQ(timers.Count(), 0);
    EXPECT_EQ(Scene::FindAll<DamageTrigger>().size(), obstacles);

    constexpr float Huge = Wire::MaxNumber;
    // Well formed this time, so the opponent must appear, however far out its numbers lie.
    guest.Send(Wire::Spawn{3, "PlayerNet", Vector3{-Huge}, Vector3{Huge}, {9999, true}});
    guest.Send(Wire::Stream{3, {Huge, Huge, Huge}});
    guest.Send(Wire::Call{{other, 3}, "SetRagdoll", {true}});
    guest.Send(Wire::Call{{other, 3}, "AddForce", {Vector3{Huge}}});
    Settle(guest);
    // Gives the physics time to act on the push, which is when a position could turn infinite or
    // NaN.
    RunSeconds(1);
    ASSERT_TRUE(Opponent());
    // The head is looked at as well as the root, since the parts of a ragdoll move on their own,
    // and the player's avatar in case the trouble spreads.
    for (const SceneObject* part : {Opponent(), Opponent()->Descendant("Head"), &Avatar()})
        EXPECT_TRUE(std::isfinite(length(part->Position()))) << part->Name;

    // A second score neither ends the match nor improves on the first.
    Call(guest, "SaveScore", {other, -1.f});
    Call(guest, "SaveScore", {other, 900.f});
    Call(guest, "ShowResult", {other, 300});
    Settle(guest);
    Player::ForceKnockout("Test");
    RunFrames();
    // As an honest guest does once it holds both scores.
    Call(guest, "TookResult");
    ExpectResult("VsWin", Purse + 150);
    EXPECT_EQ(results.Count(), 1);
}

TEST_F(MatchmakingTest, AMastersLossWaitsForTheGuestToTakeItButNoLongerThanThePatience) {
    // Set before the match, as the helper that waits reads the same value.
    Versus::ResultPatience = ShortPatience;
    Open();
    Search(1);
    RemotePlayer& guest = Connect();
    guest.Join({{"a", 1}});
    ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
    const int other = guest.State.ActorId();
    Call(guest, "StakePaid", {150});
    Call(guest, "SaveScore", {other, 900.f});
    // Taken before there is anything to take, it counts for nothing.
    Call(guest, "TookResult");
    // The early TookResult must be in before the knockout; arriving after it, it would pass for a
    // real answer.
    Settle(guest);

    Player::ForceKnockout("Test");
    // The guest never answers again, so the loss may show only when both the clock and the game's
    // time have run through the patience.
    ExpectResultOnlyAfterThePatience(true);
    ExpectResult("VsLose", Purse - 150);
}

/// A master that names another winner than the two distances make, or none.
struct Lie {
    const char* Name;
    float GuestRunsTo; ///< Where the guest falls; 0 leaves it behind the start line, at a distance of 0.
    // With Never, MasterScore is not sent at all, and its value in the table has no effect.
    enum { BeforeTheGuest, AfterItsClaim, Never } MasterScores;
    float MasterScore;
    // Nobody means that no ShowResult is sent.
    enum { Master, Guest, Draw, Nobody } Claimed;
    const char* Key; ///< Of the result that the guest shows.
    int Gain;        ///< In the guest's coins.
    // A part of the warning that the guest must log.
    const char* Warning;

    /// A result that the guest may take at once, since it holds both scores when the master names it.
    bool Prompt() const { return MasterScores == BeforeTheGuest && Claimed != Nobody; }
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const Lie& lie, std::ostream* out) {
    *out << lie.Name;
}

class LyingMasterTest : public MatchmakingTest, public testing::WithParamInterface<Lie> {};

TEST_P(LyingMasterTest, TheGuestGoesByTheScoresItHoldsAndEndsItsRunInTime) {
    const Lie& lie = GetParam();
    Versus::ResultPatience = ShortPatience;
    Open();
    RemotePlayer& master = JoinRemoteMaster();
    StartRemoteRun(master);
    if (lie.GuestRunsTo > 0) {
        Hold();
        EXPECT_TRUE(RunUntil([&] { return Avatar().Position().x > lie.GuestRunsTo; }));
        Release();
    }
    const auto sendScore = [&] { Call(master, "SaveScore", {master.State.ActorId(), lie.MasterScore}); };
    if (lie.MasterScores == Lie::BeforeTheGuest)
        sendScore();
    // The score, if sent, must be held before the guest falls, as Prompt() counts on it.
    Settle(master);
    Player::ForceKnockout("Test");

    if (lie.Claimed != Lie::Nobody) {
        // Turns the claim into the id that the wire carries: an actor's, or DrawId for a draw.
        const int claimed = lie.Claimed == Lie::Master  ? master.State.ActorId()
                            : lie.Claimed == Lie::Guest ? Multiplayer::ActorId()
                                                        : VsResult::DrawId;
        Call(master, "ShowResult", {claimed, 300});
    }
    if (lie.MasterScores == Lie::AfterItsClaim)
        sendScore();
    Settle(master);
    // A claim ahead of the master's score, or no claim, must not end the match early, even where
    // the score follows straight after.
    if (!lie.Prompt())
        ExpectResultOnlyAfterThePatience(false);
    ExpectResult(lie.Key, Purse + lie.Gain);
    EXPECT_THAT(TakeLog(Console::Level::Warning), testing::Contains(testing::HasSubstr(lie.Warning)));
}

// The first row, traced: the guest falls just past 1, the master's score is 0.5 and it claims the
// win; the guest holds both scores, shows VsWin at once and ends with 1,150 coins. Where the
// master's score never comes, there is nothing to compare, so the match is a draw and the stake
// returns, whatever was claimed.
INSTANTIATE_TEST_SUITE_P(
    Lies, LyingMasterTest,
    testing::Values(
        Lie{"ItWonAlthoughBehind", 1, Lie::BeforeTheGuest, 0.5f, Lie::Master, "VsWin", 150, "The master announced"},
        Lie{"ADrawAlthoughBehind", 1, Lie::BeforeTheGuest, 0.5f, Lie::Draw, "VsWin", 150, "The master announced"},
        Lie{"ItWonAlthoughLevel", 0, Lie::BeforeTheGuest, 0, Lie::Master, "VsDraw", 0, "The master announced"},
        Lie{"TheGuestWonAlthoughAhead", 1, Lie::BeforeTheGuest, 50, Lie::Guest, "VsLose", -150, "The master announced"},
        Lie{"ItWonBeforeItsOwnScore", 1, Lie::AfterItsClaim, 0.5f, Lie::Master, "VsWin", 150, "before its own score"},
        Lie{"ADrawBeforeItsOwnScore", 1, Lie::AfterItsClaim, 0.5f, Lie::Draw, "VsWin", 150, "before its own score"},
        Lie{"ItWonWithNoScoreAtAll", 1, Lie::Never, 0.5f, Lie::Master, "VsDraw", 0, "before its own score"},
        Lie{"NoResultAfterBothScores", 1, Lie::BeforeTheGuest, 0.5f, Lie::Nobody, "VsWin", 150, "going by the scores"},
        Lie{"NoScoreAndNoResult", 1, Lie::Never, 0.5f, Lie::Nobody, "VsDraw", 0, "calling the match off"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
