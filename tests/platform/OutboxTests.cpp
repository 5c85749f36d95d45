#include "platform/multiplayer/wire/Transport.h"

#include <gtest/gtest.h>
#include <malloc.h>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Reader final : PeerListener {
    void OnConnect(PeerId peer, Address, int) override { Peer = peer; }
    void OnMessage(PeerId, ByteView) override { ++Messages; }
    void OnDisconnect(PeerId, DisconnectCause) override { Gone = true; }

    PeerId Peer = -1;
    long Messages = 0;
    bool Gone = false;
};

/// What the allocator has handed out, on its heap and mapped apart.
std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// A reader that keeps up, sent more than the library takes at once all the time, always has something waiting. What
// the host keeps for that line must follow what it holds, not grow with every message that has gone through it.
TEST(Outbox, WhatALineKeepsDoesNotGrowWithWhatGoesThroughItWhileSomethingWaits) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator is not the one measured";
#endif
    const auto listening = Transport::Listen({Loopback, 0}, 4, 4, 4);
    const auto calling = Transport::Open(1);
    calling->Connect({Loopback, listening->LocalAddress().Port});
    Reader host, reader;
    for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end && (host.Peer < 0 || reader.Peer < 0);) {
        listening->Poll(host, 1ms);
        calling->Poll(reader);
    }
    ASSERT_GE(host.Peer, 0);
    const Bytes message(64, 0);
    const auto pass = [&](long messages) {
        for (const long until = reader.Messages + messages; reader.Messages < until && !host.Gone && !reader.Gone;) {
            while (listening->HeldBytes() < 4 * Outbox::LibraryShareBytes)
                listening->Send(host.Peer, message, Delivery::Reliable);
            listening->Poll(host);
            calling->Poll(reader);
        }
    };
    pass(20'000);
    const std::size_t before = HeapInUse();
    pass(200'000);
    const std::size_t after = HeapInUse();

    ASSERT_FALSE(host.Gone || reader.Gone);
    EXPECT_GT(listening->HeldBytes(), Outbox::LibraryShareBytes) << "nothing waited";
    EXPECT_LT(after, before + 64 * 1024) << "kept " << long(after) - long(before)
                                         << " bytes more after 200,000 messages";
}

} // namespace
