/*
 * Plays matches between the engine's own multiplayer client, a relay process and a scripted second
 * player, Bob. Match brings up all three and leaves both players in one room. Referee and Runner
 * write each event or call that reaches them into the shared list Seen, and Expect waits for
 * enough lines, compares the whole list and empties it. A test therefore has to account for
 * everything it provokes, in order, before it goes on. What reached the other side is read from
 * Bob->Heard.
 */
#include "engine/resources/Resources.h"
#include "platform/multiplayer/Multiplayer.h"
#include "platform/multiplayer/NetworkObjects.h"
#include "support/EngineTest.h"
#include "support/RelayProcess.h"
#include "support/RemotePlayer.h"
#include "support/UdpForwarder.h"

#include <fmt/format.h>

#include <thread>

using testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

// The first number is the owner's actor number, 0 for an object of the scene. Bob's first runner,
// by contrast, is {2, 1}.
constexpr Wire::ViewId Table{0, 1};
const RoomOptions StakeRoom{2, {{"a", 1}}, {"a"}};

// Global because the engine creates the components that write to it, while the tests only read it.
std::vector<std::string> Seen;

/// Notes what a match controller would hear.
class Referee : public Component {
    void OnCreate() override {
        NetworkView& view = *Owner().Get<NetworkView>();
        // The handler's parameters fix which arguments are accepted: one int here, one float for
        // Score. The NetPlayer that Score takes first is the sender and is not among the
        // arguments.
        view.Bind("Start", From::Master, *this, &Referee::Start);
        view.Bind("Score", From::Anyone, *this, &Referee::Score);
    }
    void OnEnable() override {
        Listen(Multiplayer::OnFailedToConnect, &Referee::OnFailedToConnect);
        Listen(Multiplayer::OnConnectionFailed, &Referee::OnConnectionFailed);
        Listen(Multiplayer::OnDisconnected, &Referee::OnDisconnected);
        Listen(Multiplayer::OnCreatedRoom, &Referee::OnCreatedRoom);
        Listen(Multiplayer::OnJoinedRoom, &Referee::OnJoinedRoom);
        Listen(Multiplayer::OnRandomJoinFailed, &Referee::OnRandomJoinFailed);
        Listen(Multiplayer::OnPlayerEntered, &Referee::OnPlayerEntered);
        Listen(Multiplayer::OnPlayerLeft, &Referee::OnPlayerLeft);
        Listen(Multiplayer::OnLeftRoom, &Referee::OnLeftRoom);
    }

    void Start(int seed) { Seen.push_back(fmt::format("start {}", seed)); }
    void Score(const NetPlayer& sender, float score) { Seen.push_back(fmt::format("{} ran {}", sender.Name, score)); }
    void OnFailedToConnect(const DisconnectCause& why) { Seen.push_back(fmt::format("unreached {}", ToString(why))); }
    void OnConnectionFailed(const DisconnectCause& why) { Seen.push_back(fmt::format("failed {}", int(why))); }
    void OnDisconnected() { Seen.push_back("disconnected"); }
    void OnCreatedRoom() { Seen.push_back("created"); }
    void OnJoinedRoom() { Seen.push_back("joined"); }
    void OnRandomJoinFailed() { Seen.push_back("no room"); }
    void OnPlayerEntered(const NetPlayer& player) { Seen.push_back(player.Name + " entered"); }
    void OnPlayerLeft(const int& actorId) { Seen.push_back(fmt::format("{} left", actorId)); }
    void OnLeftRoom() { Seen.push_back("left"); }
};

class Runner : public Component {
    void OnCreate() override {
        NetworkView& view = *Owner().Get<NetworkView>();
        // The name tells whose object it is and its first data value: "Mine5" for one made here
        // with {5}, "Theirs8" for one that Bob made with {8}.
        Owner().Name = fmt::format("{}{}", view.IsMine() ? "Mine" : "Theirs", view.Data<int>(0));
        view.Bind("Fall", From::Owner, *this, &Runner::Fall);
        // Write runs for the owner and Read for the others, so the values that Write lists must
        // match Read's parameters in number and type.
        view.BindStream(*this, &Runner::Write, &Runner::Read);
    }

    void Fall() { Seen.push_back(Owner().Name + " fell"); }
    NetValues Write() const { return {Owner().Position()}; }
    void Read(Vector3 position) { Owner().SetPosition(position); }
};

class MultiplayerTest : public EngineTest {
protected:
    void SetUp() override { Seen.clear(); }
    void TearDown() override { Multiplayer::Disconnect(); }

    void Start() {
        StartEngine();
        // The three names build the same object and differ only in who may spawn them. "Unlisted"
        // gets no Allow below, so a spawn of it from another player is dropped.
        for (const char* name : {"Runner", "MastersRunner", "Unlisted"})
            Resources::Register(name, [] {
                return Template::Make("Runner", [](SceneObject& root) {
                    root.Add<Runner>();
                    root.Add<NetworkView>();
                });
            });
        NetworkObjects::Allow<int>("Runner", From::Anyone);
        NetworkObjects::Allow<int>("MastersRunner", From::Master);
        View = Template("Referee", [](SceneObject& root) {
                   // Gives the view the id that Table names, so that Bob's calls to Table find it.
                   root.Add<NetworkView>().SceneId = Table.Serial;
                   root.Add<Referee>();
               }).InstantiateAs<NetworkView>();
        Multiplayer::SetPlayerName("Ann");
        Multiplayer::Connect("us", "M26.0");
    }

    /// Leaves this client, as the master, and Bob in one room.
    void Match(std::string_view settings = "{}", int bobsPatience = 10) {
        // A test that needs the relay's port beforehand starts the relay itself, and that one is
        // kept.
        if (!Server)
            Server.emplace();
        Configure(Server->Settings());
        // Applied after the relay's own settings, so that a test can override them, the port
        // included.
        Configure(settings);
        Start();
        Bob.emplace(Server->Port(), "Bob", "M26.0", bobsPatience);
        ASSERT_TRUE(RunUntilReally([&] { return Multiplayer::IsConnected() && Bob->State.IsWelcomed(); }));
        // No room exists yet, so this has to fail. Creating the room next makes this client actor
        // 1 and master, and Bob, who joins after it, actor 2.
        Multiplayer::JoinRandomRoom({{"a", 1}}, 2);
        Expect({"no room"});
        Multiplayer::CreateRoom(StakeRoom);
        Expect({"created", "joined"});
        Bob->Join({{"a", 1}});
        Expect({"Bob entered"});
        // "Bob entered" is only this client's view. Tests dereference Bob's room, so his side must
        // have it too.
        ASSERT_TRUE(RunUntilReally([&] { return Bob->State.Room(); }));
    }

    void Expect(const std::vector<std::string>& events) {
        EXPECT_TRUE(RunUntilReally([&] { return Seen.size() >= events.size(); }));
        // Emptying the list lets the next Expect start afresh. Lines beyond those expected fail
        // the comparison as well.
        EXPECT_EQ(std::exchange(Seen, {}), events);
    }

    // Members are destroyed in reverse order, so Bob goes before the relay he talks to.
    std::optional<RelayProcess> Server;
    std::optional<RemotePlayer> Bob;
    Ref<NetworkView> View;
};

TEST_F(MultiplayerTest, PlayersMeetAndTheMasterRolePassesOn) {
    Match();
    EXPECT_TRUE(Multiplayer::IsMasterClient());
    EXPECT_EQ(Multiplayer::Room()->IntProperty("a"), 1);
    Multiplayer::SetPlayerName("Anna");
    EXPECT_TRUE(RunUntilReally([&] { return Bob->State.Room()->Players[0].Name == "Anna"; }));

    Multiplayer::LeaveRoom();
    // Holds at once, before the relay has answered. The join asked for next still waits its turn,
    // as "left" comes before "joined".
    EXPECT_FALSE(Multiplayer::InRoom());
    Multiplayer::JoinRandomRoom({{"a", 1}}, 2);
    Expect({"left", "joined"});
    // Numbers are not used again within a room: 1 was this client's first stay and 2 is Bob.
    EXPECT_EQ(Multiplayer::ActorId(), 3);
    EXPECT_EQ(Multiplayer::OtherPlayers().at(0).Name, "Bob");
    EXPECT_FALSE(Multiplayer::IsMasterClient());

    Bob.reset();
    Expect({"2 left"});
    EXPECT_TRUE(Multiplayer::IsMasterClient());
}

TEST_F(MultiplayerTest, LeavingCancelsAJoinOnItsWay) {
    Match();
    Multiplayer::LeaveRoom();
    Multiplayer::JoinRandomRoom({{"a", 1}}, 2);
    Multiplayer::LeaveRoom();
    Multiplayer::JoinRandomRoom({{"a", 2}}, 2);
    // The first join would have found Bob's room, yet no "joined" shows up, and the second
    // LeaveRoom adds no further "left".
    Expect({"left", "no room"});
    // Bob hears of two departures, so the relay did let the cancelled join in before it was
    // undone.
    EXPECT_TRUE(RunUntilReally([&] { return Bob->Heard<Wire::PlayerLeft>().size() == 2; }));
}

TEST_F(MultiplayerTest, CallsReachTheirTargetsInOrder) {
    Match();
    View->Call("Start", CallTarget::AllViaServer, 1);
    View->Call("Start", CallTarget::Others, 2);
    View->Call("Start", CallTarget::All, 3);
    // No frame has run yet. All calls the local handler at once, AllViaServer waits for the relay
    // to send the call back, and Others never calls it here.
    EXPECT_THAT(Seen, ElementsAre("start 3"));
    Expect({"start 3", "start 1"});

    using Got = Wire::Stamped<Wire::Call>;
    ASSERT_TRUE(RunUntilReally([&] { return Bob->Heard<Got>().size() == 3; }));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(Bob->Heard<Got>()[index].Body.Arguments, NetValues{index + 1});
}

TEST_F(MultiplayerTest, DropsWhatAnotherPlayerMayNotSay) {
    Match();
    NetworkObjects::Instantiate("Runner", {}, NoRotation, {5});
    // In turn: a call reserved for the master, four Scores with no argument, an int, two floats
    // and NAN, an unknown name, a call that only the runner's owner may make, a despawn and a
    // stream for a number Bob has not spawned, and spawns that are not listed, lack their int, or
    // are the master's alone.
    const Wire::ToRelay lies[] = {
        Wire::Call{Table, "Start", {7}},   Wire::Call{Table, "Score", {}},
        Wire::Call{Table, "Score", {1}},   Wire::Call{Table, "Score", {1.f, 1.f}},
        Wire::Call{Table, "Score", {NAN}}, Wire::Call{Table, "Unknown"},
        Wire::Call{{1, 1}, "Fall"},        Wire::Despawn{1},
        Wire::Stream{1, {Vector3(9)}},     Wire::Spawn{1, "Unlisted", {}, {}, {6}},
        Wire::Spawn{2, "Runner"},          Wire::Spawn{3, "MastersRunner", {}, {}, {6}},
    };
    for (const Wire::ToRelay& lie : lies)
        Bob->Send(lie);
    // Sent last as a marker. A lie that got through would have added a line before this one, or
    // would show in the scene checks that follow.
    Bob->Send(Wire::Call{Table, "Score", {12.5f}});

    Expect({"Bob ran 12.5"});
    ASSERT_EQ(Scene::FindAll<Runner>().size(), 1u);
    EXPECT_EQ(Scene::FindNamed("Mine5")->Position(), Vector3(0));
}

TEST_F(MultiplayerTest, SharedObjectsStreamAndGoWithTheirOwner) {
    Match("{}", 1);
    NetworkView* mine = NetworkObjects::Instantiate("Runner", {1, 2, 3}, NoRotation, {5});
    using Got = Wire::Stamped<Wire::Stream>;
    ASSERT_TRUE(RunUntilReally([&] { return Bob->Heard<Got>().size() >= 2; }));
    EXPECT_EQ(Bob->Heard<Got>().back().Body.State, NetValues{Vector3(1, 2, 3)});
    EXPECT_EQ(Bob->Heard<Wire::Stamped<Wire::Spawn>>().at(0).Body.Data, NetValues{5});
    NetworkObjects::Destroy(*mine);
    EXPECT_TRUE(RunUntilReally([&] { return !Bob->Heard<Wire::Stamped<Wire::Despawn>>().empty(); }));

    // A quarter turn about y swings forward from z to x, which the check on Forward() relies on.
    Bob->Send(Wire::Spawn{1, "Runner", {}, {0, 90, 0}, {8}});
    Bob->Send(Wire::Stream{1, {Vector3(4, 0, 0)}});
    Bob->Send(Wire::Call{{2, 1}, "Fall"});
    // Once the call is heard, the spawn and the position sent before it can be checked as well.
    Expect({"Theirs8 fell"});
    const Ref<SceneObject> theirs = Scene::FindNamed("Theirs8");
    EXPECT_EQ(theirs->Position(), Vector3(4, 0, 0));
    EXPECT_NEAR(theirs->Forward().x, 1, 1e-5);

    Bob->FallSilent();
    Expect({"2 left"});
    // This client's own runner was destroyed earlier, so any that remained would be Bob's.
    EXPECT_THAT(Scene::FindAll<Runner>(), testing::IsEmpty());
}

TEST_F(MultiplayerTest, OutlastsItsOwnStallButNotTheRelaysDeath) {
    Match(R"({"multiplayer": {"timeoutSeconds": 1.5}})");
    View->Call("Start", CallTarget::AllViaServer, 1);
    // No frames run for longer than the 1.5 seconds of the timeout. The client must not take its
    // own pause for the relay's silence.
    std::this_thread::sleep_for(2s);
    Expect({"start 1"});

    Server->Kill();
    Expect({"failed 1", "disconnected"});
    EXPECT_FALSE(Multiplayer::IsConnected() || Multiplayer::InRoom());
    // The actor number outlives the connection, although the room does not.
    EXPECT_EQ(Multiplayer::ActorId(), 1);
}

TEST_F(MultiplayerTest, AnOutageShorterThanTheTimeoutEndsNothingAndALongerOneStillEndsTheMatch) {
    Multiplayer::BackgroundTimeout = 4;
    Server.emplace();
    UdpForwarder line(Server->Port());
    // Only this client goes through the forwarder. Bob connects to the relay's own port, so
    // cutting the line leaves him in touch.
    Match(
        fmt::format(R"({{"multiplayer": {{"regions": {{"us": {{"port": {}}}}}, "timeoutSeconds": 4}}}})", line.Port()));
    const auto heardAnything = [] { return !Seen.empty(); };

    // Three quarters of either side's patience, on a line that was quiet before it went.
    std::this_thread::sleep_for(1s);
    line.Cut(true);
    EXPECT_FALSE(RunUntilReally(heardAnything, 3));
    line.Cut(false);
    // Three more seconds with the line back, in case the outage ends the match late.
    EXPECT_FALSE(RunUntilReally(heardAnything, 3));
    View->Call("Start", CallTarget::AllViaServer, 1);
    Expect({"start 1"});
    EXPECT_THAT(Bob->Heard<Wire::PlayerLeft>(), testing::IsEmpty());

    line.Cut(true);
    Expect({"failed 1", "disconnected"});
    EXPECT_TRUE(RunUntilReally([&] { return !Bob->Heard<Wire::PlayerLeft>().empty(); }));
}

TEST_F(MultiplayerTest, AFullRelayGivesItsCause) {
    Configure(Server.emplace(std::vector<std::string>{"--max-clients", "0"}).Settings());
    Start();
    // "failed" rather than "unreached", since the relay was there and gave its cause as a number.
    Expect({"failed 32757", "disconnected"});
}

TEST_F(MultiplayerTest, ReportsARelayThatIsNotThere) {
    // No relay was started, so the attempt has to run out. A region that is not configured fails
    // with a cause of its own, and a failed attempt does not prevent another.
    Start();
    Expect({"unreached Timeout"});
    Multiplayer::Connect("moon", "M26.0");
    Expect({"unreached UnknownHost"});
}

TEST_F(MultiplayerTest, StartsALoopbackRelayThatEndsWhenIdle) {
    const std::optional<Wire::Address> named = Wire::Resolve("localhost", 1);
    ASSERT_TRUE(named && named->IsLoopback()) << "localhost names no loopback address here: see /etc/hosts";
    Configure(Server.emplace().Settings());
    // This relay served only to find a free port and the settings for it. Once it is gone, the
    // client can start its own there.
    Server->Kill();
    Configure(R"({"multiplayer": {"regions": {"us": {"host": "localhost"}},
                                  "localRelay": {"start": true, "idleSeconds": 2}}})");
    Start();
    ASSERT_TRUE(RunUntilReally(Multiplayer::IsConnected));

    const auto portIsFree = [&] {
        return Wire::Transport::Listen({Wire::Loopback, Server->Port()}, 1, 1, 1) != nullptr;
    };
    // Two and a half seconds is more than idleSeconds, so a relay with a client connected must not
    // count as idle. Only after Disconnect may it end and free the port.
    EXPECT_FALSE(RunUntilReally(portIsFree, 2.5));
    Multiplayer::Disconnect();
    EXPECT_TRUE(RunUntilReally(portIsFree));
}

} // namespace
