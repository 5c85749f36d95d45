#include "platform/multiplayer/wire/Fragments.h"
#include "platform/multiplayer/wire/Transport.h"
#include "support/RelayProcess.h"
#include "support/UdpForwarder.h"

#include <gtest/gtest.h>

#include <cstdio>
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
    void Begin(int messages) {
        for (PeerId peer = 0; peer < Greeted; ++peer)
            for (int count = 0; count < messages; ++count)
                Socket->Send(peer, Bytes(Transport::MaxMessageBytes, 1), Delivery::Droppable);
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
    std::printf("the relay grew by %ld KiB\n", grown);
    // The library would keep 400 times 15 messages of 4 KiB, 23 MiB.
    EXPECT_LT(grown, 2 * 1024);
}

} // namespace
