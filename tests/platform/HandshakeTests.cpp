#include "platform/multiplayer/wire/Transport.h"
#include "support/Stranger.h"
#include "support/UdpForwarder.h"
#include "wire-by-hand/HandWritten.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <set>
#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

struct Ears final : PeerListener {
    void OnConnect(PeerId id, Address from, int) override {
        Connected.push_back(from.Host);
        Last = id;
    }
    void OnMessage(PeerId, ByteView) override { ++Messages; }
    void OnDisconnect(PeerId, DisconnectCause cause) override { Ended.push_back(cause); }

    std::vector<std::uint32_t> Connected;
    PeerId Last = 0;
    int Messages = 0;
    std::vector<DisconnectCause> Ended;
};

class Handshaking : public testing::Test {
protected:
    static constexpr int Places = 256;

    /// Connections that the listener began to set up for the stranger: those that it went on to address.
    static std::set<int> Begun(const std::vector<Bytes>& heard) {
        std::set<int> connections;
        for (const Bytes& datagram : heard)
            if (!Handshake::ReadRetry(datagram))
                connections.insert((datagram[0] << 8 | datagram[1]) & 0xFFF);
        return connections;
    }

    /// Asks for `count` connections from each and echoes the cookies that come back, but goes no further. Returns how
    /// many connections were begun.
    std::size_t EchoCookies(const std::vector<std::uint32_t>& hosts, int count, int firstIndex = 0) {
        std::vector<std::unique_ptr<Stranger>> strangers;
        for (const std::uint32_t host : hosts) {
            const Stranger& stranger = *strangers.emplace_back(std::make_unique<Stranger>(host));
            for (int index = firstIndex; index < firstIndex + count; ++index)
                stranger.Send(Port(), Handshake::Write(Handshake::Connect{std::uint16_t(index), 7u + index, Version}));
        }
        for (const auto& stranger : strangers)
            for (const Bytes& datagram : stranger->Hear(PollListener()))
                if (const auto retry = Handshake::ReadRetry(datagram))
                    stranger->Send(Port(),
                                   Handshake::Write(Handshake::Connect{retry->PeerIndex, retry->Cookie, Version}));
        std::size_t begun = 0;
        for (const auto& stranger : strangers)
            begun += Begun(stranger->Hear(PollListener())).size();
        return begun;
    }

    /// A game's own connection, polled with the listener until it has got an answer.
    std::optional<DisconnectCause> Call(int version = Version) {
        const auto caller = Transport::Open();
        Ears callerEars;
        caller->Connect({Loopback, Port()}, version);
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             callerEars.Connected.empty() && callerEars.Ended.empty() && std::chrono::steady_clock::now() < end;) {
            caller->Poll(callerEars, 1ms);
            Listening->Poll(Listener, 1ms);
        }
        EXPECT_EQ(callerEars.Connected.size() + callerEars.Ended.size(), 1u);
        // The listener hears of it once its own last word has been acknowledged.
        for (int round = 0; round < 50; ++round) {
            caller->Poll(callerEars, 1ms);
            Listening->Poll(Listener, 1ms);
        }
        return callerEars.Ended.empty() ? std::nullopt : std::optional(callerEars.Ended[0]);
    }

    int Port() const { return Listening->LocalAddress().Port; }

    std::function<void()> PollListener() {
        return [this] { Listening->Poll(Listener, 5ms); };
    }

    void PollFor(std::chrono::milliseconds span) {
        for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;)
            Listening->Poll(Listener, 10ms);
    }

    std::unique_ptr<Transport> Listening = Transport::Listen({Loopback, 0}, Places, Places / 2, Places / 2);
    Ears Listener;
};

TEST_F(Handshaking, AFloodThatCannotEchoTheCookieIsKeptNowhere) {
    const Stranger spoofer(0x7f000002);
    std::vector<Bytes> heard;
    // In portions, so that the answers fit the stranger's socket.
    for (int index = 0; index < 2 * Places;) {
        for (const int end = index + 64; index < end; ++index)
            spoofer.Send(Port(), Handshake::Write(Handshake::Connect{std::uint16_t(index), 1000u + index, Version}));
        std::ranges::move(spoofer.Hear(PollListener()), std::back_inserter(heard));
    }
    ASSERT_EQ(heard.size(), std::size_t(2 * Places));
    for (const Bytes& datagram : heard) {
        const auto retry = Handshake::ReadRetry(datagram);
        ASSERT_TRUE(retry) << datagram.size() << " bytes that are not a retry";
        EXPECT_EQ(retry->EchoedId, 1000u + retry->PeerIndex);
    }

    EXPECT_EQ(Call(), std::nullopt);
    EXPECT_EQ(Listener.Connected, std::vector{Loopback});
}

TEST_F(Handshaking, EchoedCookiesGetFewPlacesForEachAddressAndBlockAndOnlyForAWhile) {
    constexpr std::uint32_t first = 0x7f000002;
    EXPECT_EQ(EchoCookies({first}, 10), std::size_t(Transport::StrangersPerAddress));
    EXPECT_EQ(EchoCookies({0x7f000003, 0x7f000004, 0x7f000005}, Transport::StrangersPerAddress),
              std::size_t(Transport::StrangersPerNetwork - Transport::StrangersPerAddress));
    EXPECT_EQ(EchoCookies({0x7f000102}, 1), 1u) << "another block";
    EXPECT_EQ(Call(), std::nullopt) << "127.0.0.1 counts only towards the whole";

    PollFor(Transport::HalfOpenPatience + 500ms);
    EXPECT_EQ(EchoCookies({first}, 10, 100), std::size_t(Transport::StrangersPerAddress)) << "free again";
    EXPECT_EQ(Listener.Connected, std::vector{Loopback});
}

TEST_F(Handshaking, WhereStrangersPlacesAreTakenACallerTakesOneFromWhoeverNearItHasAskedMore) {
    // By what each has asked alone: no place here grows older than a handshake may take, however slowly the test runs.
    Listening = Transport::Listen({Loopback, 0}, Places, Places / 2, Places / 2, std::chrono::hours(1));
    // Each step's callers are on new ports.
    struct Step {
        std::string_view What;
        std::vector<std::uint32_t> Hosts;
        int Each;
        std::size_t Begun;
    };
    const std::vector<Step> steps{
        {"an address fills its share from one port", {0x7f000002}, 10, 4},
        {"another port of it takes two, till the two hold alike", {0x7f000002}, 10, 2},
        {"three more addresses fill the block", {0x7f000003, 0x7f000004, 0x7f000005}, 4, 12},
        {"an address of the full block takes all that the one whose ports gave way holds", {0x7f000006}, 10, 4},
        {"another takes from those that have asked more, till it has asked one less", {0x7f000007}, 10, 3},
        {"one that has asked all but one as much as the rest gets none", {0x7f000007}, 10, 0},
    };
    for (const Step& step : steps)
        EXPECT_EQ(EchoCookies(step.Hosts, step.Each, 10 * int(&step - steps.data())), step.Begun) << step.What;
}

TEST_F(Handshaking, OneNetworkGetsNoMorePlacesThanItsShare) {
    Listening = Transport::Listen({Loopback, 0}, Places, Places / 2, 6);
    EXPECT_EQ(EchoCookies({0x7f000002, 0x7f000003, 0x7f000004}, 4), 6u);
    EXPECT_EQ(EchoCookies({0x7f000102}, 4), 4u) << "another network";
}

TEST_F(Handshaking, DatagramsForgedFromAPlayersAddressDrawNoAnswerWhileTheWayBackIsFoundAtOnce) {
    UdpForwarder line(Port());
    const auto caller = Transport::Open();
    Ears callerEars;
    caller->Connect({Loopback, line.Port()});
    const auto pollBoth = [&] {
        caller->Poll(callerEars, 1ms);
        Listening->Poll(Listener, 1ms);
    };
    for (const auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;)
        pollBoth();
    ASSERT_EQ(Listener.Connected.size(), 1u);

    // Pings for the player's place, in every session, that only the checksum gives away.
    std::vector<Bytes> forged;
    for (std::uint8_t session = 0; session < 4; ++session)
        forged.push_back({std::uint8_t(session << 4), 0, 1, 2, 3, 4, ENET_PROTOCOL_COMMAND_PING, 0xFF, 0, 9});
    line.Cut(true);
    const Bytes said{1, 2, 3};
    Listening->Send(Listener.Last, said, Delivery::Reliable, Listener.Last);
    const auto start = std::chrono::steady_clock::now();
    int sentBefore = 0;
    for (auto next = start; std::chrono::steady_clock::now() < start + 3500ms; pollBoth()) {
        if (std::chrono::steady_clock::now() < next)
            continue;
        next += 100ms;
        for (const Bytes& datagram : forged)
            line.Inject(datagram);
        if (next - start == 1500ms)
            sentBefore = line.DroppedFromTarget();
    }
    // A second unheard, the listener sends only in answer to what comes from the player itself.
    EXPECT_EQ(line.DroppedFromTarget() - sentBefore, 0);

    // The player's own probe finds the way open, and its answer brings what waited, which would otherwise wait for as
    // long as the library keeps a connection.
    line.Cut(false);
    const auto mended = std::chrono::steady_clock::now();
    while (callerEars.Messages == 0 && std::chrono::steady_clock::now() < mended + 2s)
        pollBoth();
    EXPECT_EQ(callerEars.Messages, 1);
    EXPECT_TRUE(callerEars.Ended.empty() && Listener.Ended.empty());
}

TEST_F(Handshaking, WhatWaitedThroughACutOfEitherWayOrBothArrivesAsSoonAsTheWayIsOpen) {
    using Way = UdpForwarder::Way;
    for (const Way way : {Way::Both, Way::ToTarget, Way::FromTarget}) {
        const std::string name = way == Way::Both ? "both ways" : way == Way::ToTarget ? "to the listener" : "back";
        UdpForwarder line(Port());
        const auto caller = Transport::Open();
        Ears callerEars;
        const PeerId listener = caller->Connect({Loopback, line.Port()});
        const auto pollBoth = [&] {
            caller->Poll(callerEars, 1ms);
            Listening->Poll(Listener, 1ms);
        };
        Listener.Connected.clear();
        Listener.Ended.clear();
        for (const auto end = std::chrono::steady_clock::now() + 2s;
             (Listener.Connected.empty() || callerEars.Connected.empty()) && std::chrono::steady_clock::now() < end;)
            pollBoth();
        ASSERT_EQ(Listener.Connected.size(), 1u) << name;

        // Three seconds, well within the patience of ten.
        line.CutFor(way, 3s);
        const auto mended = std::chrono::steady_clock::now() + 3s;
        const Bytes said{1, 2, 3};
        Listening->Send(Listener.Last, said, Delivery::Reliable, Listener.Last);
        caller->Send(listener, said, Delivery::Reliable);
        const int heardBefore = Listener.Messages;
        while (std::chrono::steady_clock::now() < mended)
            pollBoth();
        while ((callerEars.Messages == 0 || Listener.Messages == heardBefore) &&
               std::chrono::steady_clock::now() < mended + 1500ms)
            pollBoth();
        EXPECT_EQ(callerEars.Messages, 1) << name;
        EXPECT_EQ(Listener.Messages, heardBefore + 1) << name;
        EXPECT_TRUE(callerEars.Ended.empty() && Listener.Ended.empty()) << name;
        caller->Disconnect(listener, DisconnectCause::Closed);
        for (const auto end = std::chrono::steady_clock::now() + 200ms; std::chrono::steady_clock::now() < end;)
            pollBoth();
    }
}

TEST_F(Handshaking, ACookieEchoedFromAnotherPortOrAddressGetsNoPlace) {
    const Stranger asker(0x7f000002), otherPort(0x7f000002), otherAddress(0x7f000003);
    asker.Send(Port(), Handshake::Write(Handshake::Connect{5, 99, Version}));
    const std::vector<Bytes> answers = asker.Hear(PollListener());
    ASSERT_EQ(answers.size(), 1u);
    const auto retry = Handshake::ReadRetry(answers[0]);
    ASSERT_TRUE(retry);
    const Bytes echo = Handshake::Write(Handshake::Connect{5, retry->Cookie, Version});
    for (const Stranger* echoer : {&otherPort, &otherAddress}) {
        echoer->Send(Port(), echo);
        for (const Bytes& datagram : echoer->Hear(PollListener()))
            EXPECT_TRUE(Handshake::ReadRetry(datagram));
    }
    asker.Send(Port(), echo);
    EXPECT_EQ(Begun(asker.Hear(PollListener())).size(), 1u);
}

TEST(CookieJar, HoldsACookieOnlyForItsCallerAndForOneToTwoLifetimes) {
    const auto made = std::chrono::steady_clock::time_point(1000 * CookieJar::Lifetime);
    auto now = made;
    const CookieJar jar([&] { return now; });
    const Address caller{0x7f000002, 4000};
    const std::uint32_t cookie = jar.Make(caller, 7);
    struct Echo {
        std::string_view What;
        Address From;
        std::uint16_t PeerIndex;
        std::chrono::steady_clock::duration Later;
        bool Held;
    };
    const std::vector<Echo> echoes{
        {"at once", caller, 7, {}, true},
        {"from another address", {0x7f000003, 4000}, 7, {}, false},
        {"from another port", {0x7f000002, 4001}, 7, {}, false},
        {"for another connection", caller, 8, {}, false},
        {"in the next epoch", caller, 7, CookieJar::Lifetime + 1s, true},
        {"at the end of the next epoch", caller, 7, 2 * CookieJar::Lifetime - 1ns, true},
        {"two epochs on", caller, 7, 2 * CookieJar::Lifetime, false},
    };
    for (const Echo& echo : echoes) {
        now = made + echo.Later;
        EXPECT_EQ(jar.Holds(cookie, echo.From, echo.PeerIndex), echo.Held) << echo.What;
    }
}

TEST_F(Handshaking, ACallerOfAnotherVersionIsToldSoWithoutAPlace) {
    EXPECT_EQ(Call(Version + 1), DisconnectCause::WrongVersion);
    EXPECT_EQ(Call(Version - 1), DisconnectCause::WrongVersion);
    EXPECT_TRUE(Listener.Connected.empty());
    EXPECT_EQ(Call(), std::nullopt);
}

} // namespace
