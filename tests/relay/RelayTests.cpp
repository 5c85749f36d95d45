#include "relay/Relay.h"
#include "relay/Rooms.h"

#include <gtest/gtest.h>

#include <set>

using namespace Wire;

namespace {

/// Loopback, yet not 127.0.0.1, which alone is exempt from the limit for one address.
constexpr std::uint32_t Elsewhere = 0x7f000002;

class RelayRules : public testing::Test, Peers {
protected:
    void Connect(PeerId peer, std::string version = "M26.0", std::uint32_t host = Loopback) {
        Server.OnConnect(peer, {host, 1}, Version);
        Say(peer, Hello{std::move(version), "Player"});
        Heard[peer].clear();
    }
    void Say(PeerId peer, ToRelay message) { Server.OnMessage(peer, Encode(std::move(message))); }
    void Create(PeerId peer, int stake) { Say(peer, CreateRoom{1, {2, {{"a", stake}, {"hidden", 1}}, {"a"}}}); }
    bool Join(PeerId peer, Properties expected, int size = 2) {
        Say(peer, JoinRandom{1, std::move(expected), size});
        return std::holds_alternative<Joined>(Heard[peer].back());
    }

    std::map<PeerId, std::vector<ToClient>> Heard;
    std::map<PeerId, DisconnectCause> Expelled;
    std::set<PeerId> Full;
    Relay Server{*this, {.Clients = 6, .ClientsPerAddress = 2, .MessageBytes = 100, .MessagesPerSecond = 10}};

private:
    void Send(PeerId peer, ByteView bytes, Delivery, PeerId) override {
        Heard[peer].push_back(DecodeToClient(bytes).value());
    }
    void Disconnect(PeerId peer, DisconnectCause cause) override { Expelled[peer] = cause; }
    void SetPatience(PeerId, std::chrono::milliseconds) override {}
    bool HasRoom(PeerId peer, std::size_t, PeerId) const override { return !Full.contains(peer); }
};

TEST_F(RelayRules, RandomJoinNeedsTheVersionTheSizeListedPropertiesAndAnOpenSeat) {
    for (const PeerId peer : {0, 1, 2})
        Connect(peer);
    Connect(3, "M25.0");
    Create(0, 1);

    EXPECT_FALSE(Join(3, {{"a", 1}}));
    EXPECT_FALSE(Join(1, {{"a", 2}}));
    EXPECT_FALSE(Join(1, {{"a", 1}}, 3));
    EXPECT_FALSE(Join(1, {{"hidden", 1}}));
    EXPECT_TRUE(Join(1, {{"a", 1}}));
    EXPECT_FALSE(Join(2, {{"a", 1}})) << "full";

    Say(1, CloseRoom{});
    Say(1, LeaveRoom{});
    EXPECT_TRUE(Join(2, {{"a", 1}})) << "only the master closes a room";
    EXPECT_EQ(std::get<Joined>(Heard[2].back()).Players.back().ActorId, 3);

    Server.OnDisconnect(0, DisconnectCause::Timeout);
    Say(2, CloseRoom{});
    EXPECT_FALSE(Join(1, {{"a", 1}})) << "closed by the new master";
}

TEST_F(RelayRules, PlayersWhoSearchAtTheSameMomentStillMeet) {
    Connect(0);
    Connect(1);
    ASSERT_FALSE(Join(0, {{"a", 0}}) || Join(1, {{"a", 0}}));
    Create(0, 0);
    Create(1, 0);
    EXPECT_FALSE(std::get<Joined>(Heard[1].back()).Created);
    EXPECT_TRUE(std::holds_alternative<PlayerEntered>(Heard[0].back()));
}

TEST_F(RelayRules, StampsACallAndKeepsItInTheSendersRoom) {
    for (const PeerId peer : {0, 1, 2, 3})
        Connect(peer);
    Create(0, 0);
    Join(1, {{"a", 0}});
    Create(2, 0);
    Heard.clear();

    Say(3, Call{{0, 1}, "FromNoRoom"});
    Say(1, Call{{0, 1}, "Hello"});
    ASSERT_EQ(Heard.size(), 1u);
    ASSERT_EQ(Heard[0].size(), 1u);
    EXPECT_EQ(std::get<Stamped<Call>>(Heard[0][0]).Sender, 2);
}

TEST_F(RelayRules, TurnsAwayCrowdsAndStrangers) {
    for (const PeerId peer : {0, 1, 2})
        Connect(peer, "M26.0", Elsewhere);
    Server.OnConnect(3, {Loopback, 1}, Version + 1);
    for (const PeerId peer : {4, 5, 6, 7, 8})
        Connect(peer);
    EXPECT_EQ(Expelled, (decltype(Expelled){{2, DisconnectCause::TooManyFromAddress},
                                            {3, DisconnectCause::WrongVersion},
                                            {8, DisconnectCause::ServerFull}}));
}

TEST_F(RelayRules, ExpelsTheLoudTheLongWindedAndTheMute) {
    for (const PeerId peer : {0, 1, 2})
        Connect(peer);
    Server.OnConnect(3, {Loopback, 1}, Version);
    Create(0, 0);
    Join(1, {{"a", 0}});

    for (int tenth = 1; tenth <= 120; ++tenth) {
        Server.Advance(tenth / 10.0);
        Say(0, Stream{1});
    }
    for (int count = 0; count < 101; ++count)
        Say(1, Stream{1});
    Say(2, Call{{}, "Long", Values(4, std::string(30, 'x'))});

    EXPECT_EQ(Expelled, (decltype(Expelled){{1, DisconnectCause::TooManyMessages},
                                            {2, DisconnectCause::MessageTooLarge},
                                            {3, DisconnectCause::Timeout}}));
    EXPECT_TRUE(std::holds_alternative<PlayerLeft>(Heard[0].back()));
}

TEST_F(RelayRules, ASenderWhoseReaderHasNoRoomGoesAndTheReaderStays) {
    for (const PeerId peer : {0, 1, 2, 3})
        Connect(peer);
    Create(0, 0);
    Join(1, {{"a", 0}});
    Create(2, 1);
    Join(3, {{"a", 1}});
    Full = {1, 2};

    Say(0, Stream{1});
    Say(1, Call{{0, 1}, "ToOneWithRoom"});
    Say(2, Call{{0, 1}, "ToOneWithRoom"});
    EXPECT_TRUE(Expelled.empty()) << "a position may be lost, and a full sender may still speak";
    Say(0, Call{{0, 1}, "ToOneWithout"});
    Say(2, Call{{0, 1}, "EchoedToItself", {}, true});
    EXPECT_EQ(Expelled,
              (decltype(Expelled){{0, DisconnectCause::TooManyMessages}, {2, DisconnectCause::TooManyMessages}}));
    EXPECT_TRUE(std::holds_alternative<PlayerLeft>(Heard[1].back()));
}

TEST_F(RelayRules, LetsBunchesWithinTheRatePassButNotAFlood) {
    /// Sends `Bunch` messages at once every `Gap` seconds, for a minute. Ten a second are allowed.
    struct Sender {
        double Gap;
        int Bunch;
        bool Expelled;
    };
    const std::vector<Sender> senders{{5, 35, false}, {10, 90, false}, {1 / 15.0, 1, true}, {100, 101, true}};
    std::vector<double> due(senders.size(), 0);
    for (PeerId peer = 0; peer < PeerId(senders.size()); ++peer)
        Connect(peer);

    for (int step = 0; step <= 60 * 30; ++step) {
        Server.Advance(step / 30.0);
        for (PeerId peer = 0; peer < PeerId(senders.size()); ++peer)
            for (; due[peer] <= step / 30.0; due[peer] += senders[peer].Gap)
                for (int count = 0; count < senders[peer].Bunch; ++count)
                    Say(peer, Stream{1});
    }
    for (PeerId peer = 0; peer < PeerId(senders.size()); ++peer)
        EXPECT_EQ(Expelled.contains(peer), senders[peer].Expelled) << peer;
}

} // namespace

TEST(Rooms, ARandomJoinPicksAmongEveryOpenRoomThatListsWhatItAsksFor) {
    Rooms lobby;
    std::vector<Room*> made;
    for (int at = 0; at < 8; ++at) {
        Room& room = lobby.Create("v", {3, {{"a", at % 2}, {"b", 1}, {"hidden", 1}}, {"a", "b"}});
        lobby.Seat(room, at);
        made.push_back(&room);
    }
    lobby.Close(*made[0]);
    lobby.Seat(*made[2], 100);
    lobby.Seat(*made[2], 101);
    lobby.Unseat(*made[4], 4);
    const auto picks = [&](const Properties& expected, int size = 3, const std::string& version = "v") {
        std::set<std::uint64_t> picked;
        for (int draw = 0; draw < 400; ++draw)
            if (const Room* room = lobby.FindRandom(version, expected, size))
                picked.insert(room->Number);
        return picked;
    };
    // Rooms 1, 3 and 5 are closed, full and gone.
    using Numbers = std::set<std::uint64_t>;
    EXPECT_EQ(picks({}), (Numbers{2, 4, 6, 7, 8}));
    EXPECT_EQ(picks({{"b", 1}}), (Numbers{2, 4, 6, 7, 8}));
    EXPECT_EQ(picks({{"a", 1}}), (Numbers{2, 4, 6, 8}));
    EXPECT_EQ(picks({{"b", 1}, {"a", 1}, {"a", 1}}), (Numbers{2, 4, 6, 8})) << "in any order, and twice";
    EXPECT_EQ(picks({{"a", 0}}), (Numbers{7}));
    for (const Properties& unlisted : {Properties{{"hidden", 1}}, Properties{{"a", 2}}, Properties{{"a", 0.0f}}})
        EXPECT_TRUE(picks(unlisted).empty());
    EXPECT_TRUE(picks({}, 2).empty());
    EXPECT_TRUE(picks({}, 3, "w").empty());

    lobby.Unseat(*made[2], 100);
    EXPECT_EQ(picks({{"a", 0}}), (Numbers{3, 7})) << "a seat is free again";
    lobby.Close(*made[7]);
    lobby.Close(*made[6]);
    EXPECT_EQ(picks({}), (Numbers{2, 3, 4, 6}));
}
