#include "platform/multiplayer/wire/Pace.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = Pace::Clock;

/// Peers who each ask for a message every so often, and a core that works a fixed time for each message it takes.
struct Crowd {
    struct Peer {
        Clock::duration Every;
        Clock::time_point Next;
        long Asked = 0;
        long Taken = 0;
    };

    Crowd(std::vector<Clock::duration> every, Clock::duration perMessage) : Core(every.size()), PerMessage(perMessage) {
        for (std::size_t index = 0; index < every.size(); ++index) {
            Peers.push_back({every[index], Now});
            Core.Welcome(index);
        }
    }

    /// Services once a millisecond, each peer's datagram bringing what it has asked for since the last; `full`, each
    /// service takes as many datagrams as one may.
    void Run(Clock::duration length, bool full = false) {
        for (const Clock::time_point end = Now + length; Now < end; Now += 1ms) {
            Core.Begin(Now);
            Clock::duration worked{};
            for (std::size_t index = 0; index < Peers.size(); ++index) {
                Peer& peer = Peers[index];
                std::size_t asked = 0;
                for (; peer.Next <= Now; peer.Next += peer.Every)
                    ++asked;
                if (asked == 0)
                    continue;
                const std::size_t took = Core.Holds() ? std::min(asked, Core.Room(index, Now)) : asked;
                Core.Took(index, asked, took, took < asked);
                peer.Asked += long(asked);
                peer.Taken += long(took);
                worked += PerMessage * long(took);
            }
            Core.Measure(Now + 1ms, worked, full);
        }
    }

    void Forget() {
        for (Peer& peer : Peers)
            peer.Asked = peer.Taken = 0;
    }

    Clock::time_point Now = Clock::now();
    Pace Core;
    Clock::duration PerMessage;
    std::vector<Peer> Peers;
};

// Two who ask for a message every millisecond, where the core can take one in 2.5 ms at most, and one who asks for ten
// a second: the two are held to equal parts that leave the core time to spare, and the third gets all it asks for.
TEST(Pace, ThoseWhoAskForMoreThanTheCoreCanTakeShareItEquallyAndOneWhoAsksLittleGetsAll) {
    Crowd crowd({1ms, 1ms, 100ms}, 2500us);
    crowd.Run(3s);
    crowd.Forget();
    crowd.Run(5s);

    EXPECT_TRUE(crowd.Core.Holds());
    const auto& peers = crowd.Peers;
    EXPECT_EQ(peers[2].Taken, peers[2].Asked);
    EXPECT_NEAR(double(peers[0].Taken), double(peers[1].Taken), 0.1 * double(peers[0].Taken));
    // At 2.5 ms each, the core took what keeps it busy between its aim and its bound, give or take the steps between.
    const double busy = double(peers[0].Taken + peers[1].Taken + peers[2].Taken) * 2.5e-3 / 5;
    EXPECT_GT(busy, Pace::Aim * 0.8);
    EXPECT_LT(busy, Pace::Busiest);
}

TEST(Pace, NobodyIsHeldWhileTheCoreHasTimeToSpare) {
    Crowd crowd({1ms, 1ms, 100ms}, 100us);
    crowd.Run(3s);
    EXPECT_FALSE(crowd.Core.Holds());
    for (const Crowd::Peer& peer : crowd.Peers)
        EXPECT_EQ(peer.Taken, peer.Asked);
}

// Once the crowd has stopped asking, the part grows back until nobody is held.
TEST(Pace, NobodyIsHeldSoonAfterTheCrowdStops) {
    Crowd crowd({1ms, 1ms, 100ms}, 2500us);
    crowd.Run(3s);
    ASSERT_TRUE(crowd.Core.Holds());
    crowd.Peers[0].Every = crowd.Peers[1].Every = 1h;
    crowd.Peers[0].Next = crowd.Peers[1].Next = crowd.Now + 1h;
    crowd.Run(Pace::Release + 2s);
    EXPECT_FALSE(crowd.Core.Holds());
}

// A crowd that bursts after a quiet while, a service's worth of datagrams at a time, is held from the service after its
// first, not only at the period's end.
TEST(Pace, ACrowdThatBurstsAfterAQuietWhileIsHeldAtOnce) {
    Crowd crowd({1h, 1h, 100ms}, 2500us);
    crowd.Peers[0].Next = crowd.Peers[1].Next = crowd.Now + 1s + 10ms;
    crowd.Run(1s);
    ASSERT_FALSE(crowd.Core.Holds());
    crowd.Peers[0].Every = crowd.Peers[1].Every = 1ms;
    crowd.Run(12ms, true);
    EXPECT_TRUE(crowd.Core.Holds());
}

// One who asks for a message in a period that a burst cuts short is not taken for one who asks much.
TEST(Pace, OneWhoAsksLittleInAPeriodThatABurstCutShortIsNotTakenForOneWhoAsksMuch) {
    Pace core(2);
    const Clock::time_point began = Clock::now() + Pace::Period + 1ms;
    core.Measure(began, {}, false);
    core.Took(0, 1, 1, false);
    core.Took(1, 500, 500, false);
    core.Measure(began + 2ms, 5ms, true);
    ASSERT_TRUE(core.Holds());
    core.Begin(began + 3ms);
    EXPECT_GT(core.Room(0, began + 3ms + Pace::Service), 0u);
    EXPECT_EQ(core.Room(1, began + 3ms + Pace::Service), 0u);
}

// A crowd that sends a burst all at once every second, and nothing between, finds itself held still at each burst:
// what it saved up, and the service's time, is all it has taken at once.
TEST(Pace, ACrowdThatBurstsOnABeatAndIsQuietBetweenIsHeldStillAtEachBeat) {
    Crowd crowd({1ms, 1ms, 100ms}, 2500us);
    crowd.Run(3s);
    ASSERT_TRUE(crowd.Core.Holds());
    for (int beat = 0; beat < 5; ++beat) {
        crowd.Peers[0].Every = crowd.Peers[1].Every = 1h;
        crowd.Peers[0].Next = crowd.Peers[1].Next = crowd.Now + 1s;
        crowd.Run(1s);
        // The beat: 150 at once each.
        crowd.Forget();
        crowd.Peers[0].Every = crowd.Peers[1].Every = 1us;
        crowd.Peers[0].Next = crowd.Peers[1].Next = crowd.Now - 149us;
        crowd.Run(1ms);
        EXPECT_TRUE(crowd.Core.Holds());
        EXPECT_EQ(crowd.Peers[0].Asked, 150);
        EXPECT_LT(crowd.Peers[0].Taken, 20);
    }
}

// Within one service, one who asks for more than the least part gets nothing once the service has taken messages for
// `Service`, so that an honest datagram beside a crowd's waits no longer; one who asks for little still gets its own.
TEST(Pace, AServiceTakesNoMoreFromThoseWhoAskMuchOnceItHasRunItsTime) {
    Crowd crowd({1ms, 1ms, 100ms}, 2500us);
    crowd.Run(3s);
    ASSERT_TRUE(crowd.Core.Holds());

    const Clock::time_point later = crowd.Now + 10ms;
    crowd.Core.Begin(later);
    EXPECT_GT(crowd.Core.Room(0, later), 0u);
    EXPECT_EQ(crowd.Core.Room(0, later + Pace::Service), 0u);
    EXPECT_GT(crowd.Core.Room(2, later + Pace::Service), 0u);
}

} // namespace
