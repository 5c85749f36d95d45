#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Transport.h"
#include "support/RelayProcess.h"
#include "support/Stranger.h"
#include "wire-by-hand/HandWritten.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <set>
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

    bool Await(Clock::duration limit, const std::function<void()>& meanwhile = {}) {
        for (const Clock::time_point end = Clock::now() + limit; !Listener.Connected && Clock::now() < end;) {
            Socket->Poll(Listener, meanwhile ? 1ms : 5ms);
            if (meanwhile)
                meanwhile();
        }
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

/// How many entries the members of a crowd hold in all, in the collection that `part` names.
template <class Members, class Part>
int InAll(const Members& members, Part part) {
    int count = 0;
    for (const auto& member : members)
        count += int(((*member).*part).size());
    return count;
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

    int Welcomed() const { return InAll(All, &Holder::Welcomes); }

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
        for (const Clock::time_point end = Clock::now() + 10s; holders.Welcomed() < 25 && Clock::now() < end;
             std::this_thread::sleep_for(2ms))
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

namespace {

/// Callers who write their handshakes by hand, `each` from every one of `hosts`, one port for each host.
class HandMade {
public:
    HandMade(int port, const std::vector<std::uint32_t>& hosts) : Port(port) {
        for (const std::uint32_t host : hosts)
            All.push_back(std::make_unique<Caller>(host));
    }

    /// Asks for connection `index` of each.
    void Ask(std::uint16_t index) const {
        for (const auto& caller : All)
            caller->Socket.Send(Port, Handshake::Write(Handshake::Connect{index, 1000u + index, Version}));
    }

    /// Echoes the cookies that came back, and finishes the handshakes that were welcomed if `finish`; with `feign`,
    /// only as it would seem to one who looks for the acknowledgement anywhere in the datagram.
    void Answer(bool finish, bool feign = false) {
        for (const auto& caller : All)
            for (const Bytes& datagram : caller->Socket.Hear({}, 0ms)) {
                if (const auto retry = Handshake::ReadRetry(datagram)) {
                    caller->Cookies[retry->PeerIndex] = retry->Cookie;
                    caller->Socket.Send(Port, Echo(retry->PeerIndex, retry->Cookie));
                    continue;
                }
                const std::optional<std::uint16_t> index = Handshake::PeerIndexOf(datagram);
                const auto cookie = caller->Cookies.find(index.value_or(0xFFFF));
                if (cookie == caller->Cookies.end())
                    continue;
                if (const auto welcome = Handshake::ReadWelcome(datagram, cookie->second); welcome && finish)
                    if (caller->Finished.insert(*index).second)
                        caller->Socket.Send(Port, Finish(*welcome, cookie->second, feign));
            }
    }

    /// Echoes again the cookies of those that were turned away for now, since only a few may be unfinished at once.
    void EchoAgain() const {
        for (const auto& caller : All)
            for (const auto& [index, cookie] : caller->Cookies)
                if (!caller->Finished.contains(index))
                    caller->Socket.Send(Port, Echo(index, cookie));
    }

    /// Sends every finished connection's admitted connect again.
    void Replay(int times) const {
        for (const auto& caller : All)
            for (const std::uint16_t index : caller->Finished)
                for (int time = 0; time < times; ++time)
                    caller->Socket.Send(Port, Echo(index, caller->Cookies.at(index)));
    }

    int Finished() const { return InAll(All, &Caller::Finished); }

private:
    struct Caller {
        explicit Caller(std::uint32_t host) : Socket(host) {}

        Stranger Socket;
        std::map<std::uint16_t, std::uint32_t> Cookies;
        std::set<std::uint16_t> Finished;
    };

    static Bytes Echo(std::uint16_t index, std::uint32_t cookie) {
        return Handshake::Write(Handshake::Connect{index, cookie, Version});
    }

    /// The acknowledgement of the welcome, which travels on the channel of the handshake; if `feign`, after one of
    /// what was never sent, at which the library stops reading while it waits for the welcome's.
    static Bytes Finish(const Handshake::Welcome& welcome, std::uint32_t cookie, bool feign) {
        Handshake::Written written(welcome, cookie);
        if (feign)
            written.Acknowledge(0xFF, std::uint16_t(welcome.Sequence + 100), welcome.SentTime);
        return written.Acknowledge(0xFF, welcome.Sequence, welcome.SentTime).Sealed();
    }

    int Port;
    std::vector<std::unique_ptr<Caller>> All;
};

std::vector<std::uint32_t> Addresses(std::uint32_t first, int count) {
    std::vector<std::uint32_t> hosts;
    for (int at = 0; at < count; ++at)
        hosts.push_back(first + std::uint32_t(at));
    return hosts;
}

} // namespace

TEST(RelayGate, AConnectSentAgainByOneWhoIsInTakesNoStrangersPlace) {
    RelayProcess relay;
    // 256 players, each from a /24 of its own, so that no bound for an address or a /24 stops their copies from
    // being counted before the one for all strangers is reached.
    std::vector<std::uint32_t> hosts;
    for (std::uint32_t network = 0x7f0c0000; network < 0x7f0d0000; network += 0x100)
        hosts.push_back(network + 2);
    HandMade players(relay.Port(), hosts);
    players.Ask(0);
    for (const Clock::time_point end = Clock::now() + 5s; players.Finished() < 256 && Clock::now() < end;) {
        players.Answer(true);
        players.EchoAgain();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(players.Finished(), 256);

    // Each replays its connect four times every 10 ms while honest callers come, one after another. They are let go
    // for their silence after 10 s, and the callers are done well before.
    Clock::time_point nextReplay = Clock::now();
    const auto replay = [&] {
        if (Clock::now() < nextReplay)
            return;
        nextReplay += 10ms;
        players.Replay(4);
    };
    std::vector<Clock::duration> took;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const Clock::time_point start = Clock::now();
        Caller caller(relay.Port());
        caller.Await(150ms, replay);
        took.push_back(caller.Listener.Connected ? Clock::now() - start : Clock::duration::max());
    }
    std::ranges::sort(took);
    EXPECT_LT(took[25], 100ms) << "at the median";
    EXPECT_LT(took[45], 100ms) << "at the 90th percentile";
}

TEST(RelayGate, OneWhoHangsUpAndCallsAgainFromTheSamePortIsTakenAtItsFirstEcho) {
    RelayProcess relay;
    const Stranger caller(0x7f100002);
    // The first datagram that `read` makes something of.
    const auto await = [&](const auto& read) -> decltype(read(ByteView{})) {
        for (const Clock::time_point end = Clock::now() + 2s; Clock::now() < end;)
            for (const Bytes& datagram : caller.Hear({}, 10ms))
                if (auto read_ = read(datagram))
                    return read_;
        return std::nullopt;
    };
    // Each call asks for the same connection of the same port, and so echoes the cookie of the last, once only: a copy
    // of a connect whose connection still holds its place is thrown away unanswered, and this one's has ended.
    for (std::uint32_t call = 1; call <= 5; ++call) {
        caller.Send(relay.Port(), Handshake::Write(Handshake::Connect{0, call, Version}));
        const auto retry = await([&](ByteView datagram) {
            const auto read = Handshake::ReadRetry(datagram);
            return read && read->EchoedId == call ? read : std::nullopt;
        });
        ASSERT_TRUE(retry) << "call " << call;
        caller.Send(relay.Port(), Handshake::Write(Handshake::Connect{0, retry->Cookie, Version}));
        const auto welcome = await([&](ByteView datagram) { return Handshake::ReadWelcome(datagram, retry->Cookie); });
        ASSERT_TRUE(welcome) << "call " << call << " was not taken";
        const auto written = [&] { return Handshake::Written(*welcome, retry->Cookie); };
        caller.Send(relay.Port(), written().Acknowledge(0xFF, welcome->Sequence, welcome->SentTime).Sealed());
        // The relay's first message tells that the connection is in, and then it ends.
        ASSERT_TRUE(await([&](ByteView datagram) { return Handshake::PeerIndexOf(datagram); })) << "call " << call;
        caller.Send(relay.Port(), written().Farewell().Sealed());
    }
}

TEST(RelayGate, AHandshakeThatOnlySeemsToFinishKeepsItsStrangersPlace) {
    for (const bool feign : {false, true}) {
        RelayProcess relay;
        // Eight handshakes from one address, of which four may be unfinished at once.
        HandMade callers(relay.Port(), {0x7f0e0102});
        for (std::uint16_t index = 0; index < 8; ++index)
            callers.Ask(index);
        // Well within the time an unfinished one may hold its place.
        for (const Clock::time_point end = Clock::now() + 1500ms; Clock::now() < end;) {
            callers.Answer(true, feign);
            callers.EchoAgain();
            std::this_thread::sleep_for(10ms);
        }
        if (feign)
            EXPECT_EQ(callers.Finished(), Transport::StrangersPerAddress) << "the unfinished took more places";
        else
            EXPECT_EQ(callers.Finished(), 8) << "those that finished kept their places as strangers";
    }
}

TEST(RelayGate, ANeighboursUnfinishedHandshakesDoNotShutACallerOut) {
    struct Neighbourhood {
        std::string_view What;
        std::vector<std::uint32_t> Renewing;
        std::uint32_t Caller;
    };
    constexpr std::uint32_t network = 0x7f0d0100;
    const std::vector<Neighbourhood> cases{
        {"one address, a caller from another of its /24", {network + 2}, network + 3},
        {"one address, a caller from the same address", {network + 2}, network + 2},
        {"8 addresses of a /24, a caller from another of it", Addresses(network + 2, 8), network + 10},
    };
    for (const Neighbourhood& neighbourhood : cases) {
        RelayProcess relay;
        HandMade neighbours(relay.Port(), neighbourhood.Renewing);
        // Each address begins 4 handshakes anew every 0.2 s and never finishes one.
        std::uint16_t next = 0;
        Clock::time_point renewal = Clock::now();
        const auto renew = [&] {
            if (Clock::now() >= renewal) {
                renewal += 200ms;
                for (int each = 0; each < 4; ++each)
                    neighbours.Ask(next++ % 2000);
            }
            neighbours.Answer(false);
        };
        for (const Clock::time_point end = Clock::now() + 1s; Clock::now() < end; std::this_thread::sleep_for(1ms))
            renew();

        int inOnTime = 0;
        for (int attempt = 0; attempt < 10; ++attempt) {
            Caller caller(relay.Port(), neighbourhood.Caller);
            inOnTime += caller.Await(2s, renew);
            // As a game stays once it is in, until the relay has heard it: one that hangs up before that has not
            // finished its handshake.
            for (const Clock::time_point end = Clock::now() + 50ms; Clock::now() < end;) {
                caller.Socket->Poll(caller.Listener, 1ms);
                renew();
            }
        }
        EXPECT_EQ(inOnTime, 10) << neighbourhood.What;
    }
}

TEST(RelayGate, ASlowCallerGetsInBesideANetworksHoldersWhoComeBackFromEveryAddress) {
    RelayProcess relay;
    constexpr std::uint32_t network = 0x7f0d0300;
    // 239 addresses of one /24 hold a handshake each, and take a place anew as soon as they may; so the /24's places
    // change hands all the time, and none of them lives as long as a handshake may take.
    Holders holders(relay.Port(), Addresses(network + 2, 239), 1, true);
    Clock::time_point step = Clock::now();
    const auto hold = [&] {
        if (Clock::now() >= step) {
            step += 10ms;
            holders.Step();
        }
    };
    for (const Clock::time_point end = Clock::now() + 4s; Clock::now() < end; std::this_thread::sleep_for(1ms))
        hold();
    ASSERT_GT(holders.Welcomed(), 16) << "the holders take the /24's places in turn";

    // A caller from another address of the /24 who reads only every 250 ms, and so takes some 250 ms for each step of
    // its handshake.
    int inOnTime = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        Caller caller(relay.Port(), network + 250);
        Clock::time_point read = Clock::now();
        for (const Clock::time_point end = Clock::now() + 2s; !caller.Listener.Connected && Clock::now() < end;
             std::this_thread::sleep_for(1ms)) {
            hold();
            if (Clock::now() >= read) {
                read += 250ms;
                caller.Socket->Poll(caller.Listener, 0ms);
            }
        }
        inOnTime += caller.Listener.Connected == 1 && caller.Listener.Ended.empty();
    }
    EXPECT_EQ(inOnTime, 10);
}

TEST(RelayGate, AFullNetworkOfNeighboursWhoEachHoldOneUnfinishedHandshakeStillLetsACallerIn) {
    RelayProcess relay;
    constexpr std::uint32_t network = 0x7f0d0200;
    HandMade neighbours(relay.Port(), Addresses(network + 2, Transport::StrangersPerNetwork));
    // Each sends its one connect again every 5 ms, and so takes its place back as soon as it is let go.
    neighbours.Ask(0);
    Clock::time_point again = Clock::now();
    const auto hold = [&] {
        neighbours.Answer(false);
        if (Clock::now() >= again) {
            again += 5ms;
            neighbours.EchoAgain();
        }
    };
    for (const Clock::time_point end = Clock::now() + 4s; Clock::now() < end; std::this_thread::sleep_for(1ms))
        hold();

    int inOnTime = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        Caller caller(relay.Port(), network + 200);
        inOnTime += caller.Await(2s, hold);
    }
    EXPECT_EQ(inOnTime, 10);
}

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

/// A stranger on its way to the relay, which counts what passes, with the UDP and IP headers.
struct Line {
    static constexpr std::size_t Headers = 28;

    Line(int port, std::uint32_t host) : Socket(host), Port(port) {}

    void Say(const Bytes& datagram) {
        Socket.Send(Port, datagram);
        Said += datagram.size() + Headers;
    }
    std::vector<Bytes> Hear() {
        std::vector<Bytes> heard = Socket.Hear({}, 10ms);
        for (const Bytes& datagram : heard)
            Heard += datagram.size() + Headers;
        return heard;
    }

    /// Finishes a handshake by hand, with the acknowledgement of the welcome on the channel of the handshake; whether
    /// it was welcomed.
    bool ShakeHands() {
        Say(Handshake::Write(Handshake::Connect{0, 1, Version}));
        for (const Clock::time_point end = Clock::now() + 5s; !Welcome && Clock::now() < end;)
            for (const Bytes& datagram : Hear()) {
                if (const auto retry = Handshake::ReadRetry(datagram)) {
                    Cookie = retry->Cookie;
                    Say(Handshake::Write(Handshake::Connect{0, Cookie, Version}));
                } else if (!Welcome) {
                    Welcome = Handshake::ReadWelcome(datagram, Cookie);
                }
            }
        if (Welcome)
            Say(Handshake::Written(*Welcome, Cookie).Acknowledge(0xFF, Welcome->Sequence, Welcome->SentTime).Sealed());
        return Welcome.has_value();
    }

    const Stranger Socket;
    int Port;
    std::uint32_t Cookie = 0;
    std::optional<Handshake::Welcome> Welcome;
    std::size_t Said = 0;
    std::size_t Heard = 0;
};

TEST(RelayGate, AnswersNoDatagramLongerThanAgreedNorASecondPingInOne) {
    RelayProcess relay;
    Line line(relay.Port(), 0x7f0e0002);
    ASSERT_TRUE(line.ShakeHands());
    const Stranger& stranger = line.Socket;
    const Handshake::Welcome welcome = *line.Welcome;
    const std::uint32_t cookie = line.Cookie;

    // Pings of the given numbers, and then nothing the library reads, up to `bytes`.
    const auto pings = [&](std::vector<std::uint16_t> numbers, std::size_t bytes = 0) {
        Handshake::Written datagram(welcome, cookie);
        for (const std::uint16_t number : numbers) {
            const ENetProtocolPing ping{
                {int(ENET_PROTOCOL_COMMAND_PING) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xFF, htons(number)}};
            datagram.Raw({reinterpret_cast<const std::uint8_t*>(&ping), sizeof ping});
        }
        return datagram.Raw(Bytes(std::max(datagram.Size(), bytes) - datagram.Size())).Sealed();
    };
    std::set<std::uint16_t> answered;
    // Until the ping of that number is answered, sending it again each time if asked.
    const auto await = [&](std::uint16_t number, bool again) {
        for (const Clock::time_point end = Clock::now() + 5s; !answered.contains(number) && Clock::now() < end;) {
            if (again)
                stranger.Send(relay.Port(), pings({number}));
            for (const Bytes& datagram : stranger.Hear({}, 10ms))
                ForEachCommand(datagram, [&](const Command& command) {
                    if (command.Number == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
                        answered.insert(
                            ntohs(reinterpret_cast<const ENetProtocolAcknowledge*>(datagram.data() + command.At)
                                      ->receivedReliableSequenceNumber));
                    return true;
                });
        }
    };
    // Pings are answered once the relay has taken the connection in.
    await(2, true);
    ASSERT_TRUE(answered.contains(2));
    answered.clear();
    stranger.Send(relay.Port(), pings({3, 4}));
    stranger.Send(relay.Port(), pings({5}, ENET_HOST_DEFAULT_MTU + 1));
    // One ping in a datagram of the agreed size is answered, and shows that the relay has read those before it.
    stranger.Send(relay.Port(), pings({6}, ENET_HOST_DEFAULT_MTU));
    await(6, false);
    EXPECT_EQ(answered, std::set<std::uint16_t>({6}));
}

TEST(RelayGate, OneWhoSaysHelloAndThenNothingIsSentAtMostTwiceWhatItSentUntilItIsLetGo) {
    RelayProcess relay;
    Line line(relay.Port(), 0x7f0f0002);
    ASSERT_TRUE(line.ShakeHands());
    // It acknowledges none of the answers.
    constexpr int patience = 2;
    line.Say(
        Handshake::Written(*line.Welcome, line.Cookie).Reliable(1, Encode(Hello{"M26.0", "Quiet", patience})).Sealed());
    bool letGo = false;
    const Clock::time_point start = Clock::now();
    for (const Clock::time_point end = start + 15s; !letGo && Clock::now() < end;)
        for (const Bytes& datagram : line.Hear())
            letGo |= Handshake::IsFarewell(datagram, line.Cookie);
    ASSERT_TRUE(letGo);
    EXPECT_GE(Clock::now() - start, std::chrono::seconds(patience));
    EXPECT_LE(line.Heard, 2 * line.Said) << line.Heard << " bytes sent for " << line.Said;
}
