#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Transport.h"
#include "support/HostileLine.h"
#include "support/UdpForwarder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Reader final : PeerListener {
    void OnConnect(PeerId, Address, int) override { ++Connected; }
    void OnMessage(PeerId, ByteView bytes) override {
        std::uint32_t number;
        std::memcpy(&number, bytes.data(), sizeof number);
        Numbers.push_back(number);
    }
    void OnDisconnect(PeerId, DisconnectCause) override { ++Ended; }

    int Connected = 0;
    int Ended = 0;
    std::vector<std::uint32_t> Numbers;
};

Bytes Numbered(std::uint32_t number, std::size_t size) {
    Bytes message(size, 0);
    std::memcpy(message.data(), &number, sizeof number);
    return message;
}

struct Burst {
    int Messages;
    std::size_t Bytes;
};

class LostFirst : public testing::TestWithParam<Burst> {};

// Sent at the most a player may send, more follow the lost one than a peer may have waiting for it, in number and in
// bytes, and those are refused again and again until it comes.
INSTANTIATE_TEST_SUITE_P(Bursts, LostFirst, testing::Values(Burst{600, 4}, Burst{600, 400}));

TEST_P(LostFirst, AllThatFollowsStillComesInOrder) {
    const auto listening = Transport::Listen({Loopback, 0}, 4, 4, 4);
    const Bytes first = Numbered(0, GetParam().Bytes);
    std::atomic<int> losses = 0;
    // The first message is lost four times on its way.
    UdpForwarder line(listening->LocalAddress().Port, [&](std::span<const std::uint8_t> datagram) {
        bool carries = false;
        ForEachCommand(datagram, [&](const Command& command) {
            carries |= std::ranges::equal(command.Payload, first);
            return !carries;
        });
        return carries && losses++ < 4;
    });
    const auto calling = Transport::Open();
    const PeerId peer = calling->Connect({Loopback, line.Port()});
    Reader reader, caller;
    for (const Clock::time_point end = Clock::now() + 5s;
         Clock::now() < end && !(reader.Connected && caller.Connected);)
        for (Transport* side : {listening.get(), calling.get()})
            side->Poll(side == listening.get() ? reader : caller, 1ms);
    ASSERT_TRUE(reader.Connected && caller.Connected);

    constexpr auto interval = 5ms;
    int sent = 0;
    const Clock::time_point start = Clock::now();
    // Those refused wait for the library's ever longer retries, which a busy machine makes longer still.
    for (const Clock::time_point end = start + 30s;
         Clock::now() < end && int(reader.Numbers.size()) <= GetParam().Messages;) {
        for (; sent <= GetParam().Messages && Clock::now() >= start + sent * interval; ++sent)
            calling->Send(peer, Numbered(std::uint32_t(sent), GetParam().Bytes), Delivery::Reliable);
        for (Transport* side : {listening.get(), calling.get()})
            side->Poll(side == listening.get() ? reader : caller, 1ms);
    }

    EXPECT_EQ(losses, 5);
    ASSERT_EQ(int(reader.Numbers.size()), GetParam().Messages + 1);
    for (int message = 0; message <= GetParam().Messages; ++message)
        ASSERT_EQ(reader.Numbers[message], std::uint32_t(message));
    EXPECT_EQ(reader.Ended + caller.Ended, 0);
}

} // namespace

namespace {

TEST(Waiting, IsReachedByEveryPacketThatTheLibraryMakes) {
    // Without it, nothing waiting would count against any bound; the relay refuses to start.
    EXPECT_TRUE(Waiting::Counts());
}

TEST(Waiting, CountsOnlyWhatTheLibraryKeeps) {
    constexpr int callers = 128;
    const auto listening = Transport::Listen({Loopback, 0}, 4 * callers, callers, callers);
    HostileLine line(listening->LocalAddress().Port, {.ReadNothing = false, .SendBeyondTheWindow = true});
    const auto calling = Transport::Open(callers);
    std::vector<PeerId> peers;
    for (int caller = 0; caller < callers; ++caller)
        peers.push_back(calling->Connect({Loopback, line.Port()}));
    Reader reader, caller;
    for (const Clock::time_point end = Clock::now() + 5s;
         Clock::now() < end && !(reader.Connected == callers && caller.Connected == callers);)
        for (Transport* side : {listening.get(), calling.get()})
            side->Poll(side == listening.get() ? reader : caller, 1ms);
    ASSERT_EQ(reader.Connected, callers);

    // Each far beyond the window, where the library throws them away unread.
    for (const PeerId peer : peers)
        for (int message = 0; message < 256; ++message)
            calling->Send(peer, Numbered(std::uint32_t(message), 4), Delivery::Reliable);
    std::size_t most = 0;
    for (const Clock::time_point end = Clock::now() + 1s; Clock::now() < end;) {
        for (Transport* side : {listening.get(), calling.get()})
            side->Poll(side == listening.get() ? reader : caller, 1ms);
        most = std::max(most, listening->WaitingBytes());
    }
    EXPECT_TRUE(reader.Numbers.empty());
    // At most what one datagram brings, until the library has taken it.
    EXPECT_LT(most, std::size_t(MaxWholeMessageBytes / 6 * Waiting::Cost(4)));
    EXPECT_EQ(listening->WaitingBytes(), 0u);
}

} // namespace
