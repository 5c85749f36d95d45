#include "platform/multiplayer/wire/Transport.h"
#include "support/RelayProcess.h"
#include "support/UdpForwarder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// A player on a socket of its own, who is read only when the test polls it.
class Player final : PeerListener {
public:
    Player(int port, int match) : Socket(Transport::Open()), Match(match) { Peer = Socket->Connect({Loopback, port}); }

    void Poll() { Socket->Poll(*this); }
    void Send(ToRelay message, Delivery delivery = Delivery::Reliable) {
        Socket->Send(Peer, Encode(std::move(message)), delivery);
        Socket->Flush();
    }

    bool Paired = false;
    bool PartnerLeft = false;
    bool Dropped = false;
    int Calls = 0;
    bool InOrder = true;

private:
    void OnConnect(PeerId, Address, int) override {
        // With all the patience there is, only what it holds can make the relay let it go within the test.
        Send(Hello{"M26.0", "Player", MaxPatienceSeconds});
        Send(JoinRandom{1, {{"a", Match}}, 2});
    }
    void OnMessage(PeerId, ByteView bytes) override {
        const ToClient message = DecodeToClient(bytes).value();
        if (std::holds_alternative<JoinFailed>(message))
            Send(CreateRoom{1, {2, {{"a", Match}}, {"a"}}});
        Paired |= std::holds_alternative<PlayerEntered>(message) ||
                  (std::holds_alternative<Joined>(message) && std::get<Joined>(message).Players.size() == 2);
        PartnerLeft |= std::holds_alternative<PlayerLeft>(message);
        if (const auto* call = std::get_if<Stamped<Call>>(&message)) {
            InOrder &= call->Body.View.Serial == Calls + 1;
            ++Calls;
        }
    }
    void OnDisconnect(PeerId, DisconnectCause) override { Dropped = true; }

    std::unique_ptr<Transport> Socket;
    PeerId Peer = 0;
    int Match;
};

std::string LongestText() {
    std::string text;
    for (std::size_t count = 0; count < MaxTextCharacters; ++count)
        text += "\u20ac";
    return text;
}

/// About 800 bytes.
Call BulkyCall() {
    return Call{{0, 1}, "Bulky", Values(MaxValues, LongestText())};
}

/// The longest that there is, about 900 bytes.
Call LargestCall(int serial) {
    return Call{{0, serial}, LongestText(), Values(MaxValues, LongestText())};
}

void PairUp(std::vector<Player*> players) {
    for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end;) {
        for (Player* player : players)
            player->Poll();
        if (std::ranges::all_of(players, [](const Player* player) { return player->Paired; }))
            return;
        std::this_thread::sleep_for(1ms);
    }
    FAIL() << "not paired";
}

TEST(StalledReader, IsLetGoOnceItHoldsTooMuchWhileOneWhoReadsTakesTheSame) {
    RelayProcess relay;
    Player stalledsPartner(relay.Port(), 1), stalled(relay.Port(), 1);
    Player readersPartner(relay.Port(), 2), reader(relay.Port(), 2);
    const std::vector<Player*> reading{&stalledsPartner, &readersPartner, &reader};
    const auto poll = [&] {
        for (Player* player : reading)
            player->Poll();
        std::this_thread::sleep_for(1ms);
    };
    for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end;) {
        stalled.Poll();
        poll();
        if (stalledsPartner.Paired && stalled.Paired && readersPartner.Paired && reader.Paired)
            break;
    }
    ASSERT_TRUE(stalledsPartner.Paired && readersPartner.Paired);

    // Fifty calls a second of 800 bytes: the relay holds at most 64 KiB for a player, who takes 40 KB a second.
    const Call call = BulkyCall();
    const Clock::time_point start = Clock::now();
    Clock::duration lastedFor{};
    for (int tick = 0; Clock::now() - start < 4s; ++tick) {
        stalledsPartner.Send(call);
        readersPartner.Send(call);
        // It keeps sending, so it is never silent.
        stalled.Send(Stream{1}, Delivery::Droppable);
        for (const Clock::time_point next = start + tick * 20ms; Clock::now() < next;)
            poll();
        if (!stalledsPartner.PartnerLeft)
            lastedFor = Clock::now() - start;
    }
    EXPECT_TRUE(stalledsPartner.PartnerLeft);
    EXPECT_LT(lastedFor, 3s);
    EXPECT_FALSE(readersPartner.PartnerLeft || reader.Dropped);
}

TEST(StalledReader, OneWhoKeepsReadingIsNeverLetGoForABurstSentToIt) {
    struct Burst {
        int Calls;
        std::chrono::milliseconds Polling;
    };
    const std::vector<Burst> bursts{{100, 16ms},  {100, 33ms},  {300, 16ms},  {300, 33ms},
                                    {1000, 16ms}, {1000, 33ms}, {2000, 16ms}, {2000, 33ms}};
    RelayProcess relay;
    for (const Burst& burst : bursts) {
        const std::string name = fmt::format("{} calls, read every {} ms", burst.Calls, burst.Polling.count());
        const int match = burst.Calls + int(burst.Polling.count());
        Player sender(relay.Port(), match), reader(relay.Port(), match);
        PairUp({&sender, &reader});
        for (int serial = 1; serial <= burst.Calls; ++serial)
            sender.Send(LargestCall(serial));

        Clock::time_point settled = Clock::now() + 30s;
        for (Clock::time_point nextRead = Clock::now(); !reader.Dropped && Clock::now() < settled;) {
            sender.Poll();
            if (Clock::now() >= nextRead) {
                reader.Poll();
                nextRead += burst.Polling;
            }
            // A second more shows that the reader is not let go a little later.
            if (reader.Calls == burst.Calls || reader.PartnerLeft)
                settled = std::min(settled, Clock::now() + 1s);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(reader.Dropped) << name;
        EXPECT_TRUE(reader.InOrder) << name;
        // The sender of more than the reader takes goes, and the reader hears of it; otherwise all arrives.
        EXPECT_TRUE(reader.Calls == burst.Calls || (reader.PartnerLeft && sender.Dropped))
            << name << ": " << reader.Calls << " arrived";
        std::printf("%s: %d arrived, the sender %s\n", name.c_str(), reader.Calls,
                    sender.Dropped ? "was let go" : "stayed");
    }
}

TEST(StalledReader, OneWhoFallsSilentCostsLittleMoreThanWhatWasSentToIt) {
    RelayProcess relay;
    UdpForwarder line(relay.Port());
    constexpr int pairs = 10;
    // Nearly all that one may hold.
    constexpr int calls = 55;
    std::vector<std::unique_ptr<Player>> partners, silent;
    std::vector<Player*> everyone;
    for (int pair = 0; pair < pairs; ++pair) {
        everyone.push_back(partners.emplace_back(std::make_unique<Player>(relay.Port(), pair)).get());
        everyone.push_back(silent.emplace_back(std::make_unique<Player>(line.Port(), pair)).get());
    }
    PairUp(everyone);

    const long before = line.BytesToCallers();
    for (const auto& partner : partners)
        for (int serial = 1; serial <= calls; ++serial)
            partner->Send(LargestCall(serial));
    // Ten seconds of silence, within the patience that they asked for.
    for (const Clock::time_point end = Clock::now() + 10s; Clock::now() < end;) {
        for (const auto& partner : partners)
            partner->Poll();
        std::this_thread::sleep_for(5ms);
    }
    const long sent = line.BytesToCallers() - before;
    const long said = long(pairs * calls * Encode(LargestCall(1)).size());
    std::printf("%ld bytes went to the silent players for the %ld that their partners said\n", sent, said);
    EXPECT_LT(sent, 2 * said);
    EXPECT_TRUE(std::ranges::none_of(partners, [](const auto& partner) { return partner->PartnerLeft; }));
}

} // namespace
