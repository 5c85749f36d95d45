#include "platform/multiplayer/wire/Transport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Tally final : PeerListener {
    void OnConnect(PeerId peer, Address, int) override { Connected.push_back(peer); }
    void OnMessage(PeerId, ByteView) override {}
    void OnDisconnect(PeerId, DisconnectCause cause) override { TimedOut += cause == DisconnectCause::Timeout; }

    std::vector<PeerId> Connected;
    int TimedOut = 0;
};

TEST(HeldInAll, IsBoundedByLettingGoOfThoseWhoStoppedReading) {
    constexpr int callers = 700;
    // Handshakes not yet finished may take only a quarter of the places.
    const auto listening = Transport::Listen({Loopback, 0}, 4 * callers, callers, callers);
    const auto calling = Transport::Open(callers);
    for (int caller = 0; caller < callers; ++caller)
        calling->Connect({Loopback, listening->LocalAddress().Port});
    Tally listener, caller;
    for (const Clock::time_point end = Clock::now() + 10s; Clock::now() < end && listener.Connected.size() < callers;) {
        listening->Poll(listener, 1ms);
        calling->Poll(caller);
    }
    ASSERT_EQ(listener.Connected.size(), std::size_t(callers));

    // Each is sent nearly all that one may hold, and none reads it: together they hold 43 MB.
    for (const PeerId peer : listener.Connected)
        for (int message = 0; message < 52; ++message)
            listening->Send(peer, Bytes(1024, 0), Delivery::Reliable);
    for (const Clock::time_point end = Clock::now() + 2500ms; Clock::now() < end;)
        listening->Poll(listener, 5ms);

    EXPECT_LE(listening->HeldBytes(), Transport::TotalBytes);
    // A second is not yet anyone's patience, and the rest fit.
    EXPECT_GT(listener.TimedOut, 0);
    EXPECT_LT(listener.TimedOut, callers / 4);
}

} // namespace
