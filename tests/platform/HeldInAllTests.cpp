#include "platform/multiplayer/wire/Transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Tally final : PeerListener {
    void OnConnect(PeerId peer, Address from, int) override {
        Connected.push_back(peer);
        From[peer] = from;
    }
    void OnMessage(PeerId, ByteView) override { ++Messages; }
    void OnDisconnect(PeerId peer, DisconnectCause cause) override {
        TimedOut += cause == DisconnectCause::Timeout;
        Gone.insert(peer);
    }

    std::vector<PeerId> Connected;
    std::map<PeerId, Address> From;
    std::set<PeerId> Gone;
    int TimedOut = 0;
    int Messages = 0;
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

TEST(HeldInAll, IsKeptByRefusingTheNetworksBeyondTheirPartsNotByLettingGoOfAPausingReaderWhoeverFilledIt) {
    // Rooms of eight, each from a /24 of its own: one sends the seven others nearly all that each may hold, and they
    // pause, each a little below the honest reader, so that all together hold more than the total. Their patience is
    // short, so that they stop pausing while the honest reader still does.
    constexpr int rooms = 90, seats = 8;
    const auto listening = Transport::Listen({Loopback, 0}, 1024, seats, seats);
    std::vector<std::unique_ptr<Transport>> crowd;
    for (int room = 0; room < rooms; ++room) {
        crowd.push_back(Transport::Open(seats, Loopback + 0x10000 * 100 + 0x100 * std::uint32_t(room) + 3));
        for (int seat = 0; seat < seats; ++seat)
            crowd.back()->Connect({Loopback, listening->LocalAddress().Port});
    }
    const auto partner = Transport::Open(1, Loopback + 0x10000 * 200 + 3);
    const auto reader = Transport::Open(1, Loopback + 0x10000 * 201 + 3);
    for (Transport* caller : {partner.get(), reader.get()})
        caller->Connect({Loopback, listening->LocalAddress().Port});
    Tally listener, callers;
    for (const Clock::time_point end = Clock::now() + 20s;
         Clock::now() < end && listener.Connected.size() < std::size_t(rooms * seats + 2);) {
        listening->Poll(listener, 1ms);
        for (const auto& caller : crowd)
            caller->Poll(callers);
        partner->Poll(callers);
        reader->Poll(callers);
    }
    ASSERT_EQ(listener.Connected.size(), std::size_t(rooms * seats + 2));
    std::map<std::uint32_t, std::vector<PeerId>> byHost;
    for (const PeerId peer : listener.Connected)
        byHost[listener.From[peer].Host].push_back(peer);
    const PeerId from = byHost.at(Loopback + 0x10000 * 200 + 3).at(0),
                 to = byHost.at(Loopback + 0x10000 * 201 + 3).at(0);
    const std::vector<PeerId>& filling = byHost.begin()->second;
    ASSERT_EQ(filling.size(), std::size_t(seats));

    // From here on only the partner reads. It calls its reader now and then, and the sender of the first room sends
    // the reader some 55 KB, within what one may hold, which with what it sends its own room is beyond its /24's part.
    const Bytes call(1000, 0), move(20, 0);
    for (int message = 0; message < 48; ++message) {
        ASSERT_TRUE(listening->HasRoom(to, call.size(), filling[0]));
        listening->Send(to, call, Delivery::Reliable, filling[0]);
    }
    int moves = 0;
    for (; moves < 4; ++moves) {
        ASSERT_TRUE(listening->HasRoom(to, move.size(), from));
        listening->Send(to, move, Delivery::Reliable, from);
    }
    int refused = 0;
    for (const auto& [host, peers] : byHost) {
        if (peers.size() != seats)
            continue;
        for (std::size_t seat = 1; seat < peers.size(); ++seat) {
            listening->SetPatience(peers[seat], 2s);
            for (int message = 0; message < 47; ++message)
                if (listening->HasRoom(peers[seat], call.size(), peers[0]))
                    listening->Send(peers[seat], call, Delivery::Reliable, peers[0]);
                else
                    ++refused;
        }
    }
    EXPECT_FALSE(listening->HasRoom(to, call.size(), filling[0]));
    // A relay would let go a sender who has no room.
    bool partnerRefused = false;
    for (const Clock::time_point end = Clock::now() + 3s; Clock::now() < end;) {
        listening->Poll(listener, 5ms);
        partner->Poll(callers);
        if (!listening->HasRoom(to, move.size(), from))
            partnerRefused = true;
        else if (Clock::now() < end - 1s && Clock::now() >= end - 3s + moves * 100ms) {
            listening->Send(to, move, Delivery::Reliable, from);
            ++moves;
        }
    }

    EXPECT_GT(refused, 0);
    EXPECT_FALSE(partnerRefused);
    EXPECT_FALSE(listener.Gone.contains(to));
    EXPECT_FALSE(listener.Gone.contains(from));
    // The crowd's readers stopped pausing, and the total is kept again.
    EXPECT_FALSE(listener.Gone.empty());
    EXPECT_LE(listening->HeldBytes(), Transport::TotalBytes);
    // It reads all it was sent.
    const int before = callers.Messages;
    for (const Clock::time_point end = Clock::now() + 5s;
         Clock::now() < end && callers.Messages < before + 48 + moves;) {
        listening->Poll(listener, 1ms);
        reader->Poll(callers);
    }
    EXPECT_EQ(callers.Messages, before + 48 + moves);
}

TEST(HeldInAll, IsKeptByLettingGoOfThoseWhoNoLongerPauseNotByRefusingTheirSenders) {
    // Pairs at 127.0.0.1, where each connection counts as a /24 of its own. No reader reads, though each asked for a
    // minute's patience; once what each holds has waited 10 s it no longer pauses, and when its partner's next calls
    // take all together over the total, the readers go for it, not their partners, who are beyond their parts only by
    // what such readers hold.
    constexpr int pairs = 540;
    const auto listening = Transport::Listen({Loopback, 0}, 2 * pairs + 8, 2 * pairs, 2 * pairs);
    const auto calling = Transport::Open(2 * pairs);
    for (int caller = 0; caller < 2 * pairs; ++caller)
        calling->Connect({Loopback, listening->LocalAddress().Port});
    Tally listener, callers;
    for (const Clock::time_point end = Clock::now() + 10s;
         Clock::now() < end && listener.Connected.size() < std::size_t(2 * pairs);) {
        listening->Poll(listener, 1ms);
        calling->Poll(callers);
    }
    ASSERT_EQ(listener.Connected.size(), std::size_t(2 * pairs));
    std::vector<PeerId> readers, partners;
    for (std::size_t at = 0; at < listener.Connected.size(); ++at)
        (at % 2 == 0 ? readers : partners).push_back(listener.Connected[at]);
    // The partners are silent here, as they send nothing of their own.
    for (const PeerId peer : listener.Connected)
        listening->SetPatience(peer, 60s);

    // Each reader is sent nearly all it may hold, within the total.
    const Bytes call(1000, 0);
    const auto send = [&](int calls) {
        int refused = 0;
        for (std::size_t pair = 0; pair < readers.size(); ++pair)
            for (int message = 0; message < calls; ++message)
                if (listening->HasRoom(readers[pair], call.size(), partners[pair]))
                    listening->Send(readers[pair], call, Delivery::Reliable, partners[pair]);
                else
                    ++refused;
        return refused;
    };
    ASSERT_EQ(send(46), 0);
    ASSERT_LE(listening->HeldBytes(), Transport::TotalBytes);
    for (const Clock::time_point end = Clock::now() + Transport::HoldingPause + 1s; Clock::now() < end;)
        listening->Poll(listener, 5ms);
    ASSERT_TRUE(listener.Gone.empty());

    EXPECT_EQ(send(9), 0);
    for (const Clock::time_point end = Clock::now() + 1s; Clock::now() < end;)
        listening->Poll(listener, 5ms);
    EXPECT_FALSE(listener.Gone.empty());
    EXPECT_TRUE(std::ranges::none_of(partners, [&](PeerId partner) { return listener.Gone.contains(partner); }));
    EXPECT_LE(listening->HeldBytes(), Transport::TotalBytes);
    EXPECT_EQ(send(1), 0);
}

} // namespace
