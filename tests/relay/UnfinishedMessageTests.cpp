#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Fragments.h"
#include "platform/multiplayer/wire/Transport.h"
#include "platform/multiplayer/wire/Waiting.h"
#include "support/HostileLine.h"
#include "support/RelayProcess.h"
#include "support/UdpForwarder.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// Players behind one socket who greet the relay and then begin messages longer than a datagram.
class Starters final : PeerListener {
public:
    Starters(int port, int count) : Socket(Transport::Open(count)) {
        for (int player = 0; player < count; ++player)
            Socket->Connect({Loopback, port});
    }

    void PollFor(Clock::duration duration) {
        for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
            Socket->Poll(*this);
            std::this_thread::sleep_for(1ms);
        }
    }
    /// Positions may go without an answer, so that the library is handed them all at once.
    void Begin(int messages, const Bytes& message = Bytes(Transport::MaxMessageBytes, 1),
               Delivery delivery = Delivery::Droppable) {
        for (PeerId peer = 0; peer < Greeted; ++peer)
            for (int count = 0; count < messages; ++count)
                Socket->Send(peer, message, delivery);
        Socket->Flush();
    }

    int Greeted = 0;

private:
    void OnConnect(PeerId peer, Address, int) override {
        Socket->Send(peer, Encode(Hello{"M26.0", "Starter", MaxPatienceSeconds}), Delivery::Reliable);
    }
    void OnMessage(PeerId, ByteView bytes) override {
        Greeted += std::holds_alternative<Welcome>(DecodeToClient(bytes).value());
    }
    void OnDisconnect(PeerId, DisconnectCause) override {}

    std::unique_ptr<Transport> Socket;
};

TEST(UnfinishedMessages, CostTheRelayNoMemory) {
    RelayProcess relay;
    // Only the first piece of each message gets through, so none is ever finished.
    UdpForwarder line(relay.Port(),
                      [](std::span<const std::uint8_t> datagram) { return FragmentNumber(datagram).value_or(0) > 0; });
    constexpr int players = 400;
    Starters starters(line.Port(), players);
    starters.PollFor(3s);
    ASSERT_EQ(starters.Greeted, players);

    const long before = relay.ResidentKiB();
    // Fifteen of the longest messages are as much as one player may hold unanswered.
    starters.Begin(15);
    starters.PollFor(3s);
    const long grown = relay.ResidentKiB() - before;
    // The library would keep 400 times 15 messages of 4 KiB, 23 MiB.
    EXPECT_LT(grown, 2 * 1024);
}

/// A message that the line to the relay never lets through, so that all sent after it wait for it there.
const Bytes Missing{0xA5, 0x5A, 0xA5};

bool CarriesMissing(ByteView datagram) {
    bool found = false;
    ForEachCommand(datagram, [&found](const Command& command) {
        found |= std::ranges::equal(command.Payload, Missing);
        return !found;
    });
    return found;
}

TEST(MessagesAheadOfTheirTurn, CostTheRelayLittleMemory) {
    RelayProcess relay;
    UdpForwarder line(relay.Port(), CarriesMissing);
    // More than their shares of what may wait would cost the relay together.
    constexpr int players = 400;
    Starters starters(line.Port(), players);
    starters.PollFor(3s);
    ASSERT_EQ(starters.Greeted, players);

    const long before = relay.ResidentKiB();
    starters.Begin(1, Missing, Delivery::Reliable);
    // The smallest messages cost the library the most beside their payload.
    for (int round = 0; round < 20; ++round) {
        starters.Begin(200, Bytes{1}, Delivery::Reliable);
        starters.Begin(200, Bytes{1}, Delivery::Droppable);
        starters.PollFor(100ms);
    }
    starters.PollFor(2s);
    const long grown = relay.ResidentKiB() - before;
    // The library would keep 400 times 8,000 messages of some 200 bytes each, 600 MiB. What may wait is bounded, and
    // so is what the relay holds for partners who are slow to take what passed, which on a busy machine they are.
    constexpr long bound = long(Transport::TotalBytes) / 1024;
    EXPECT_LT(grown, bound + 8 * 1024);
}

} // namespace

namespace {

struct Arrivals final : PeerListener {
    void OnConnect(PeerId, Address, int) override { ++Connected; }
    void OnMessage(PeerId, ByteView) override {}
    void OnDisconnect(PeerId, DisconnectCause) override {}

    int Connected = 0;
};

TEST(MessagesAheadOfTheirTurn, ThatRideOnTheDatagramThatFinishesTheHandshakeMeetTheSameBounds) {
    RelayProcess relay;
    // As many one-byte messages as a datagram can carry, behind the acknowledgement that finishes each handshake.
    HostileLine line(relay.Port(), {.ReadNothing = false, .Riders = 600});
    constexpr int callers = 3000;
    const auto calling = Transport::Open(callers);
    const long before = relay.ResidentKiB();
    Arrivals arrivals;
    // A few hundred at a time, so that the relay's socket has room for all their datagrams.
    for (int caller = 0; caller < callers; caller += 200) {
        for (int next = caller; next < caller + 200; ++next)
            calling->Connect({Loopback, line.Port()});
        for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end && arrivals.Connected < caller + 200;)
            calling->Poll(arrivals, 1ms);
    }
    // A connect lost on a busy machine is sent again ever later; the rest are enough.
    ASSERT_GE(arrivals.Connected, callers * 99 / 100);
    calling->Poll(arrivals, 100ms);
    const long grown = relay.ResidentKiB() - before;
    // The library would keep 3,000 times 580 messages of some 80 bytes each, 130 MiB.
    EXPECT_LT(grown, long(Transport::TotalBytes) / 1024 + 8 * 1024) << "KiB";
}

} // namespace
