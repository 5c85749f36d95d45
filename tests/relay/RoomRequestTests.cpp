#include "platform/multiplayer/wire/Transport.h"
#include "support/RelayProcess.h"
#include "support/UdpForwarder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

std::string LongestText() {
    std::string text;
    for (std::size_t count = 0; count < MaxTextCharacters; ++count)
        text += "\u20ac";
    return text;
}

/// Players behind one socket, each greeted with the longest name, who say what they are told.
class Players final : PeerListener {
public:
    Players(int port, int count) : Socket(Transport::Open(count)) {
        for (int player = 0; player < count; ++player)
            Socket->Connect({Loopback, port});
    }

    void Send(PeerId peer, ToRelay message) {
        Socket->Send(peer, Encode(std::move(message)), Delivery::Reliable);
        Socket->Flush();
    }
    void PollUntil(const std::function<bool()>& done, Clock::duration limit = 5s) {
        for (const Clock::time_point end = Clock::now() + limit; !done() && Clock::now() < end;)
            Socket->Poll(*this, 1ms);
    }

    int Greeted = 0;
    std::map<PeerId, int> Joined;
    std::map<PeerId, DisconnectCause> Gone;

private:
    void OnConnect(PeerId peer, Address, int) override { Send(peer, Hello{"M26.0", LongestText(), 60}); }
    void OnMessage(PeerId peer, ByteView bytes) override {
        const ToClient message = DecodeToClient(bytes).value();
        Greeted += std::holds_alternative<Welcome>(message);
        Joined[peer] += std::holds_alternative<Wire::Joined>(message);
    }
    void OnDisconnect(PeerId peer, DisconnectCause cause) override { Gone[peer] = cause; }

    std::unique_ptr<Transport> Socket;
};

} // namespace

TEST(RoomRequests, WhatTheRelayAnswersARoomRequestIsBoundByWhatItsAskerSays) {
    RelayProcess relay;
    UdpForwarder line(relay.Port());
    // Seven in a room of eight with the longest names and properties, and the one who asks to join it again and again.
    Players room(line.Port(), 7);
    Players asker(line.Port(), 1);
    room.PollUntil([&] { return room.Greeted == 7; });
    asker.PollUntil([&] { return asker.Greeted == 1; });
    ASSERT_EQ(room.Greeted + asker.Greeted, 8);
    Properties custom;
    std::vector<std::string> listed;
    for (int property = 0; property < MaxProperties; ++property) {
        custom.push_back({LongestText().replace(0, 3, std::to_string(property)), LongestText()});
        listed.push_back(custom.back().Name);
    }
    room.Send(0, CreateRoom{1, {8, custom, listed}});
    room.PollUntil([&] { return room.Joined[0] == 1; });
    for (PeerId seat = 1; seat < 7; ++seat)
        room.Send(seat, JoinRandom{1, {}, 8});
    room.PollUntil([&] { return std::ranges::count(room.Joined, 1, &std::pair<const PeerId, int>::second) == 7; });
    ASSERT_EQ(std::ranges::count(room.Joined, 1, &std::pair<const PeerId, int>::second), 7);

    // Fifty requests a second, well within the message rate: each would bring back the whole room and word of it to
    // the other seven.
    const long toBefore = line.BytesToCallers(), fromBefore = line.BytesFromCallers();
    for (int request = 0; request < 100 && asker.Gone.empty(); ++request) {
        asker.Send(0, JoinRandom{1, {}, 8});
        const Clock::time_point next = Clock::now() + 20ms;
        asker.PollUntil([] { return false; }, next - Clock::now());
        room.PollUntil([] { return false; }, 0ms);
    }
    asker.PollUntil([&] { return !asker.Gone.empty(); }, 1s);
    room.PollUntil([] { return false; }, 200ms);

    const long to = line.BytesToCallers() - toBefore, from = line.BytesFromCallers() - fromBefore;
    // Beyond twice what it said, no more than it takes to join that room once, and the relay's acknowledgements.
    EXPECT_LT(to, 2 * from + 8 * 1024) << from << " bytes in";
    EXPECT_GE(asker.Joined[0], 1) << "the fullest room may be joined at once";
    ASSERT_EQ(asker.Gone.size(), 1u);
    EXPECT_EQ(asker.Gone.begin()->second, DisconnectCause::TooManyMessages);
    EXPECT_TRUE(room.Gone.empty());
}
