#include "platform/multiplayer/wire/Transport.h"
#include "support/RelayProcess.h"
#include "support/Stranger.h"
#include "wire-by-hand/HandWritten.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Ears final : PeerListener {
    void OnConnect(PeerId, Address, int) override { ++Connected; }
    void OnMessage(PeerId, ByteView) override {}
    void OnDisconnect(PeerId, DisconnectCause cause) override { Ended.push_back(cause); }

    int Connected = 0;
    std::vector<DisconnectCause> Ended;
};

/// A game's connection to the relay, from `from`, polled until it is in or `limit` has passed.
struct Caller {
    Caller(int port, std::uint32_t from = Loopback) : Socket(Transport::Open(1, from)) {
        Socket->Connect({Loopback, port});
    }

    bool Await(Clock::duration limit) {
        for (const Clock::time_point end = Clock::now() + limit; !Listener.Connected && Clock::now() < end;)
            Socket->Poll(Listener, 5ms);
        return Listener.Connected == 1 && Listener.Ended.empty();
    }

    std::unique_ptr<Transport> Socket;
    Ears Listener;
};

Bytes Changed(Bytes datagram, const std::function<void(Bytes&)>& change) {
    change(datagram);
    Handshake::Reseal(datagram, 0);
    return datagram;
}

TEST(RelayGate, NoConnectGetsAPlaceWithoutAnEchoedCookieBeforeOrAfterAPlayerIsIn) {
    const auto connect = [](std::uint16_t index, std::uint32_t id) {
        return Handshake::Write(Handshake::Connect{index, id, Version});
    };
    struct Forgery {
        std::string_view What;
        std::function<Bytes(std::uint32_t id)> Make;
    };
    const std::vector<Forgery> forgeries{
        {"connection 0", [&](std::uint32_t id) { return connect(0, id); }},
        {"connection 0x7FF", [&](std::uint32_t id) { return connect(0x7FF, id); }},
        {"connection 0xFFE", [&](std::uint32_t id) { return connect(0xFFE, id); }},
        {"connection 0xFFF", [&](std::uint32_t id) { return connect(0xFFF, id); }},
        {"with a ping after it",
         [&](std::uint32_t id) {
             return Changed(connect(1, id), [](Bytes& bytes) {
                 const std::uint8_t ping[] = {
                     int(ENET_PROTOCOL_COMMAND_PING) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xFF, 0, 2};
                 bytes.insert(bytes.end(), std::begin(ping), std::end(ping));
             });
         }},
        {"addressed to the first place",
         [&](std::uint32_t id) {
             return Changed(connect(1, id), [](Bytes& bytes) { bytes[0] = ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8; });
         }},
        {"marked compressed",
         [&](std::uint32_t id) {
             return Changed(connect(1, id),
                            [](Bytes& bytes) { bytes[0] |= ENET_PROTOCOL_HEADER_FLAG_COMPRESSED >> 8; });
         }},
        {"cut short",
         [&](std::uint32_t id) {
             return Changed(connect(1, id), [](Bytes& bytes) { bytes.resize(bytes.size() - 4); });
         }},
    };

    RelayProcess relay;
    std::optional<Caller> player;
    std::uint32_t host = 0x7f090002;
    const auto attack = [&](std::string_view when) {
        for (const Forgery& forgery : forgeries) {
            const Stranger stranger(host++);
            for (std::uint32_t id = 1; id <= 40; ++id)
                stranger.Send(relay.Port(), forgery.Make(id));
            for (const Bytes& datagram : stranger.Hear([&] {
                     if (player)
                         player->Socket->Poll(player->Listener);
                 }))
                EXPECT_TRUE(Handshake::ReadRetry(datagram))
                    << forgery.What << " " << when << ": answered by a connection, not a cookie";
        }
    };
    attack("before anyone is in");
    player.emplace(relay.Port());
    ASSERT_TRUE(player->Await(5s));
    attack("with a player in");
    EXPECT_TRUE(player->Listener.Ended.empty());
}

/// Callers that take the places for strangers and hold them: each echoes its cookie, and then, every half second,
/// acknowledges a message that was never sent. Those that come back also echo the cookie again at every step, so as
/// to take the place anew the moment it is let go.
class Holders {
public:
    Holders(int port, const std::vector<std::uint32_t>& hosts, int each, bool comeBack)
        : Port(port), ComeBack(comeBack) {
        for (const std::uint32_t host : hosts) {
            auto& holder = All.emplace_back(std::make_unique<Holder>(host));
            for (std::uint16_t index = 0; index < each; ++index)
                holder->Socket.Send(Port, Handshake::Write(Handshake::Connect{index, 1u + index, Version}));
        }
    }

    /// Answers what the relay said, and every half second makes its moves.
    void Step() {
        const bool due = Clock::now() >= NextMove;
        if (due)
            NextMove = Clock::now() + 500ms;
        for (const auto& holder : All) {
            for (const Bytes& datagram : holder->Socket.Hear({}, 0ms))
                Take(*holder, datagram);
            for (const auto& [index, cookie] : holder->Cookies) {
                if (ComeBack)
                    holder->Socket.Send(Port, Handshake::Write(Handshake::Connect{index, cookie, Version}));
                const auto welcome = holder->Welcomes.find(index);
                if (due && welcome != holder->Welcomes.end())
                    holder->Socket.Send(Port, Handshake::Acknowledgement(welcome->second, cookie, 0x4321));
            }
        }
    }

    int Welcomed() const {
        int count = 0;
        for (const auto& holder : All)
            count += int(holder->Welcomes.size());
        return count;
    }

private:
    struct Holder {
        explicit Holder(std::uint32_t host) : Socket(host) {}

        Stranger Socket;
        std::map<std::uint16_t, std::uint32_t> Cookies;
        std::map<std::uint16_t, Handshake::Welcome> Welcomes;
    };

    void Take(Holder& holder, const Bytes& datagram) const {
        if (const auto retry = Handshake::ReadRetry(datagram)) {
            holder.Cookies[retry->PeerIndex] = retry->Cookie;
            holder.Socket.Send(Port, Handshake::Write(Handshake::Connect{retry->PeerIndex, retry->Cookie, Version}));
            return;
        }
        const std::optional<std::uint16_t> index = Handshake::PeerIndexOf(datagram);
        if (const auto cookie = holder.Cookies.find(index.value_or(0xFFFF)); cookie != holder.Cookies.end())
            if (const auto welcome = Handshake::ReadWelcome(datagram, cookie->second))
                holder.Welcomes[*index] = *welcome;
    }

    int Port;
    bool ComeBack;
    std::vector<std::unique_ptr<Holder>> All;
    Clock::time_point NextMove = Clock::now();
};

TEST(RelayGate, HandshakesThatNeverFinishAreLetGoThoughTheyAcknowledgeAndComeBack) {
    for (const bool comeBack : {false, true}) {
        // 100 places, of which 25 are for strangers: two networks' worth of holders fill them.
        RelayProcess relay({"--max-clients", "5"});
        Holders holders(relay.Port(),
                        {0x7f0a0102, 0x7f0a0103, 0x7f0a0104, 0x7f0a0105, 0x7f0a0202, 0x7f0a0203, 0x7f0a0204}, 4,
                        comeBack);
        for (const Clock::time_point end = Clock::now() + 1s; Clock::now() < end; std::this_thread::sleep_for(2ms))
            holders.Step();
        ASSERT_GE(holders.Welcomed(), 25) << "the places for strangers are taken";

        Caller player(relay.Port());
        const Clock::time_point start = Clock::now();
        while (!player.Listener.Connected && Clock::now() < start + 12s) {
            holders.Step();
            player.Socket->Poll(player.Listener, 2ms);
        }
        EXPECT_EQ(player.Listener.Connected, 1) << (comeBack ? "with" : "without") << " holders who come back";
        EXPECT_LT(Clock::now() - start, 2 * Transport::HalfOpenPatience + 1s);
    }
}

} // namespace

TEST(RelayGate, OneNetworkGetsNoMorePlayersAtOnceThanItsShareWhileOthersStillComeIn) {
    RelayProcess relay({"--max-per-network", "6", "--max-per-address", "4"});
    std::vector<std::unique_ptr<Caller>> crowd;
    for (std::uint32_t host = 0x7f0b0b02; host < 0x7f0b0b06; ++host)
        for (int each = 0; each < 3; ++each)
            crowd.push_back(std::make_unique<Caller>(relay.Port(), host));
    const auto pollAll = [&] {
        for (const auto& caller : crowd)
            caller->Socket->Poll(caller->Listener);
        std::this_thread::sleep_for(1ms);
    };
    for (const Clock::time_point end = Clock::now() + 3s; Clock::now() < end;)
        pollAll();

    int staying = 0, turnedAway = 0;
    for (const auto& caller : crowd) {
        staying += caller->Listener.Connected == 1 && caller->Listener.Ended.empty();
        turnedAway += caller->Listener.Ended == std::vector{DisconnectCause::TooManyFromAddress};
    }
    EXPECT_EQ(staying, 6);
    EXPECT_EQ(turnedAway, 6);
    for (const std::uint32_t elsewhere : {0x7f0b0c02u, Loopback}) {
        Caller other(relay.Port(), elsewhere);
        EXPECT_TRUE(other.Await(3s)) << std::hex << elsewhere;
    }
}
