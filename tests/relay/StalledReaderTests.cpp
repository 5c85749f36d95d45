#include "platform/multiplayer/wire/Transport.h"
#include "support/RelayProcess.h"

#include <gtest/gtest.h>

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
    }
    void OnDisconnect(PeerId, DisconnectCause) override { Dropped = true; }

    std::unique_ptr<Transport> Socket;
    PeerId Peer = 0;
    int Match;
};

/// About 800 bytes.
Call BulkyCall() {
    std::string text;
    for (std::size_t count = 0; count < MaxTextCharacters; ++count)
        text += "\u20ac";
    return Call{{0, 1}, "Bulky", Values(MaxValues, text)};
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

} // namespace
