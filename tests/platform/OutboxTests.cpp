#include "platform/multiplayer/wire/Transport.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Reader final : PeerListener {
    void OnConnect(PeerId peer, Address, int) override {
        Peer = peer;
        Peers.push_back(peer);
        ++Connected;
    }
    void OnMessage(PeerId, ByteView) override { ++Messages; }
    void OnDisconnect(PeerId, DisconnectCause) override { Gone = true; }

    PeerId Peer = -1; ///< The last to connect.
    std::vector<PeerId> Peers;
    int Connected = 0;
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

// A crowd is sent all that the relay may hold for each of them, and reads it, while one who never reads holds a single
// message: what held the crowd's messages is given back all the same, not kept until nothing at all is held.
TEST(Outbox, WhatACrowdWasHeldIsGivenBackThoughAnotherStillHoldsSomething) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator is not the one measured";
#endif
    constexpr int crowd = 64;
    const auto listening = Transport::Listen({Loopback, 0}, 2 * crowd, 2 * crowd, 2 * crowd);
    const auto keeping = Transport::Open(1), calling = Transport::Open(crowd);
    Reader host, keeper, reader;
    const auto connect = [&](Transport& transport, Reader& own, int count) {
        for (int peer = 0; peer < count; ++peer)
            transport.Connect({Loopback, listening->LocalAddress().Port});
        const int all = host.Connected + count;
        for (const Clock::time_point end = Clock::now() + 5s;
             Clock::now() < end && (own.Connected < count || host.Connected < all);) {
            listening->Poll(host, 1ms);
            transport.Poll(own);
        }
        return own.Connected == count && host.Connected == all;
    };
    ASSERT_TRUE(connect(*keeping, keeper, 1));
    const PeerId kept = host.Peer;
    ASSERT_TRUE(connect(*calling, reader, crowd));
    listening->Send(kept, Bytes(32, 0), Delivery::Reliable);
    listening->Poll(host);
    const std::size_t keptBytes = listening->HeldBytes(), before = HeapInUse();

    const Bytes message(32, 0);
    for (std::size_t one = 1; one < host.Peers.size(); ++one)
        while (listening->HeldBytes() - keptBytes < one * Transport::ShareBytes * 3 / 4)
            listening->Send(host.Peers[one], message, Delivery::Reliable);
    for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end && listening->HeldBytes() > keptBytes;) {
        listening->Poll(host, 1ms);
        calling->Poll(reader);
    }
    ASSERT_EQ(listening->HeldBytes(), keptBytes) << reader.Messages << " read";
    const std::size_t after = HeapInUse();

    EXPECT_GT(reader.Messages, crowd * 200);
    EXPECT_LT(after, before + 256 * 1024)
        << "kept " << long(after) - long(before) << " bytes more after " << reader.Messages << " messages";
}

} // namespace
