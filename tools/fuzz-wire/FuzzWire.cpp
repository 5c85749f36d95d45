// Feeds hostile bytes to both ends of the wire: a relay, and the sessions of its clients; and datagrams of every kind
// to a listening relay that holds one honest connection and one written by hand, checking that what it holds for each
// stays within its bounds. Run it with tools/scripts/fuzz-wire.

#include "platform/multiplayer/Session.h"
#include "platform/multiplayer/wire/Fragments.h"
#include "platform/multiplayer/wire/Handshake.h"
#include "platform/multiplayer/wire/Transport.h"
#include "relay/Relay.h"
#include "wire-by-hand/HandWritten.h"
#include "wire-by-hand/Holdings.h"

#include <enet/enet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <set>

namespace {

constexpr int PlayerCount = 4;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

/// A message that was read must write and read back as itself.
template <class Message>
void CheckStable(const std::optional<Message>& message, std::optional<Message> (*decode)(Wire::ByteView)) {
    if (!message)
        return;
    const Wire::Bytes bytes = Wire::Encode(*message);
    const std::optional<Message> again = decode(bytes);
    Require(again && Wire::Encode(*again) == bytes);
}

/// The relay reads what it passes on as any message is read, and passes on what stamping it and writing it anew would
/// give.
void CheckStamped(Wire::ByteView bytes) {
    bool asItCame = false;
    std::optional<Wire::ToRelay> passed = Wire::DecodeToPass(bytes, asItCame);
    const std::optional<Wire::ToRelay> message = Wire::DecodeToRelay(bytes);
    Require(passed.has_value() == message.has_value());
    if (!message)
        return;
    Require(passed->index() == message->index());
    std::visit(
        [&](auto& body) {
            using Message = std::decay_t<decltype(body)>;
            if constexpr (requires { Wire::ToClient(Wire::Stamped<Message>{}); }) {
                Require(Wire::EncodeStamped(7, std::get<Message>(*passed), bytes, asItCame) ==
                        Wire::Encode(Wire::ToClient(Wire::Stamped<Message>{7, body})));
            }
        },
        *message);
}

/// What is read of a datagram of the handshake writes back as the same.
void CheckHandshake(Wire::ByteView bytes) {
    if (const auto connect = Wire::Handshake::ReadConnect(bytes)) {
        const auto again = Wire::Handshake::ReadConnect(Wire::Handshake::Write(*connect));
        Require(again && again->PeerIndex == connect->PeerIndex && again->ConnectId == connect->ConnectId &&
                again->Data == connect->Data);
    }
    if (const auto retry = Wire::Handshake::ReadRetry(bytes))
        Require(Wire::Handshake::Write(*retry) == Wire::Bytes(bytes.begin(), bytes.end()));
}

/// Whether a datagram sets up a connection: the library's answer to a connect that it took.
bool Welcomes(Wire::ByteView datagram) {
    if (datagram.size() < 2 || Wire::Handshake::ReadRetry(datagram))
        return false;
    const bool sentTime = datagram[0] << 8 & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    for (std::size_t at = (sentTime ? 4 : 2) + sizeof(std::uint32_t); at < datagram.size();) {
        const std::uint8_t command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size = command < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(command) : 0;
        if (command == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)
            return true;
        if (size == 0)
            return false;
        at += size;
    }
    return false;
}

/// A listener that serves a relay, with one honest caller in and one whose datagrams are written by hand, and a socket
/// of another port for the datagrams of a stranger. No one else may ever get a place but by echoing a cookie that the
/// stranger was sent, which the fuzzer may learn from the comparison that checks it, as a stranger who receives at its
/// address learns it from the answer; and whatever comes, what the listener holds on behalf of each peer stays within
/// its bounds.
class Gate final : Wire::PeerListener {
public:
    Gate()
        : Listening(Wire::Transport::Listen({Wire::Loopback, 0}, 64, 4, 4)), Caller(Wire::Transport::Open()),
          Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), Hand(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
          Server(*Listening, {}) {
        const sockaddr_in own{.sin_family = AF_INET, .sin_addr = {htonl(HandHost)}};
        Require(Listening && Caller && Socket >= 0 && Hand >= 0 &&
                bind(Hand, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0);
        Caller->Connect(Listening->LocalAddress());
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             Admitted == 0 && std::chrono::steady_clock::now() < end;)
            Poll();
        Require(Admitted == 1);
        Shake(0, {});
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             !Welcome && std::chrono::steady_clock::now() < end;) {
            Poll();
            HearHand();
        }
        Require(Welcome.has_value());
    }

    /// The first byte says what to make of the rest: sent as it is; as a datagram of the honest connection's place or
    /// of no connection, in any session, with its checksum made to hold for no connection; as the commands of a
    /// datagram of the connection written by hand; or as what rides on the datagram that finishes that connection's
    /// handshake, made anew.
    void Feed(Wire::ByteView bytes) {
        if (bytes.empty())
            return;
        Wire::Bytes datagram(bytes.begin() + 1, bytes.end());
        const int kind = bytes[0] % 5;
        if (kind == 4) {
            Shake(datagram.empty() ? 0 : 4 * datagram[0], {datagram.begin() + !datagram.empty(), datagram.end()});
        } else if (kind == 3) {
            if (Welcome)
                Send(Hand, Wire::Handshake::Written(*Welcome, Cookie).Raw(datagram).Sealed());
        } else {
            if (kind != 0 && datagram.size() >= 2) {
                const std::uint16_t peer = kind == 1 ? HonestPlace : std::uint16_t(ENET_PROTOCOL_MAXIMUM_PEER_ID);
                const std::uint16_t field = std::uint16_t(peer | ((datagram[0] << 8) & 0xF000));
                datagram[0] = std::uint8_t(field >> 8);
                datagram[1] = std::uint8_t(field);
                Wire::Handshake::Reseal(datagram, 0);
            }
            Send(Socket, datagram);
        }
        Poll();
        if (const std::optional<Wire::Handshake::Connect> connect = Wire::Handshake::ReadConnect(datagram);
            kind < 3 && connect && Sent.contains(connect->ConnectId))
            Echoed.insert(connect->PeerIndex & ENET_PROTOCOL_MAXIMUM_PEER_ID);
        for (const Wire::Bytes& answer : Heard(Socket)) {
            if (const std::optional<Wire::Handshake::Retry> retry = Wire::Handshake::ReadRetry(answer))
                Sent.insert(retry->Cookie);
            // The welcome of a connection that echoed its cookie comes again until it is acknowledged.
            Require(!Welcomes(answer) || Echoed.contains(Wire::Handshake::PeerIndexOf(answer).value_or(0xFFFF)));
        }
        HearHand();
        CheckHoldings();
    }

private:
    /// 127.0.0.1 counts towards no address's bounds.
    static constexpr std::uint32_t HandHost = 0x7f000009;

    struct Nobody final : Wire::PeerListener {
        void OnConnect(Wire::PeerId, Wire::Address, int) override {}
        void OnMessage(Wire::PeerId, Wire::ByteView) override {}
        void OnDisconnect(Wire::PeerId, DisconnectCause) override {}
    };

    void Send(int from, const Wire::Bytes& datagram) const {
        const sockaddr_in to{.sin_family = AF_INET,
                             .sin_port = htons(std::uint16_t(Listening->LocalAddress().Port)),
                             .sin_addr = {htonl(Wire::Loopback)}};
        sendto(from, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    static std::vector<Wire::Bytes> Heard(int socket) {
        std::vector<Wire::Bytes> heard;
        std::uint8_t answer[4096];
        for (ssize_t size; (size = recv(socket, answer, sizeof answer, MSG_DONTWAIT)) >= 0;)
            heard.emplace_back(answer, answer + size);
        return heard;
    }

    /// The connection written by hand hangs up, if it is in, and shakes hands anew as the listener answers. After the
    /// acknowledgement that finishes it ride as many messages of one byte as fit of `smallest`, ahead of one that never
    /// comes, and then `commands`.
    void Shake(int smallest, const Wire::Bytes& commands) {
        if (Welcome)
            Send(Hand, Wire::Handshake::Written(*Welcome, Cookie).Farewell().Sealed());
        Welcome.reset();
        const std::uint32_t id = ++Attempt;
        // A number of its own for each connection, so that its cookie is new too.
        Pending = {.Id = id, .Index = std::uint16_t(id % 4), .Smallest = smallest, .Commands = commands};
        Ask();
    }

    /// The connect of the handshake that is under way, with its cookie once it has one. Sent again until it is
    /// answered, since a listener with no place for it drops it.
    void Ask() {
        Send(Hand, Wire::Handshake::Write(Wire::Handshake::Connect{
                       Pending->Index, Pending->Echo ? Pending->Echo : Pending->Id, Wire::Version}));
    }

    void HearHand() {
        for (const Wire::Bytes& answer : Heard(Hand)) {
            if (!Pending)
                continue;
            if (const auto retry = Wire::Handshake::ReadRetry(answer); retry && retry->EchoedId == Pending->Id) {
                Pending->Echo = retry->Cookie;
                Ask();
            } else if (const auto welcome = Wire::Handshake::ReadWelcome(answer, Pending->Echo);
                       Pending->Echo && welcome) {
                Finish(*welcome);
            }
        }
        if (Pending)
            Ask();
    }

    void Finish(const Wire::Handshake::Welcome& welcome) {
        Welcome = welcome;
        Cookie = Pending->Echo;
        Wire::Handshake::Written last(welcome, Cookie);
        last.Acknowledge(0xFF, welcome.Sequence, welcome.SentTime);
        static const Wire::Bytes one{1};
        for (int rider = 0;
             rider < Pending->Smallest && last.Size() + 7 + Pending->Commands.size() <= ENET_PROTOCOL_MAXIMUM_MTU;
             ++rider)
            last.Reliable(std::uint16_t(2 + rider), one);
        Send(Hand, last.Raw(Pending->Commands).Sealed());
        Pending.reset();
    }

    /// What the listener really holds on behalf of each peer is counted in the peer's account, and stays within the
    /// bounds: twice the share for one who has not yet had the time to show that it reads, and the total for all, each
    /// passed by at most the message that takes it there.
    void CheckHoldings() const {
        using Wire::Transport;
        constexpr std::size_t slack = Wire::Outbox::Cost(Transport::MaxMessageBytes);
        const std::vector<Wire::Holding> holdings = Wire::Holdings::Of(*Listening);
        std::size_t all = 0;
        for (std::size_t peer = 0; peer < holdings.size(); ++peer) {
            const Wire::Holding& holding = holdings[peer];
            const std::size_t held = holding.BytesTo + holding.BytesFrom +
                                     std::size_t(holding.MessagesFrom) * Wire::Waiting::BookkeepingBytes;
            Require(held <= Listening->Account(Wire::PeerId(peer)));
            Require(held <= 2 * Transport::ShareBytes + slack);
            all += held;
        }
        Require(all <= Transport::TotalBytes + slack);
    }

    void Poll() {
        Server.Advance(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        Listening->Poll(*this);
        Caller->Poll(CallerSide);
    }
    void OnConnect(Wire::PeerId peer, Wire::Address from, int version) override {
        if (from.Host != HandHost) {
            HonestPlace = std::uint16_t(peer);
            Require(++Admitted == 1);
        }
        Server.OnConnect(peer, from, version);
    }
    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override { Server.OnMessage(peer, bytes); }
    void OnDisconnect(Wire::PeerId peer, DisconnectCause cause) override { Server.OnDisconnect(peer, cause); }

    std::unique_ptr<Wire::Transport> Listening;
    std::unique_ptr<Wire::Transport> Caller;
    Nobody CallerSide;
    int Socket;
    int Hand;
    Relay Server;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    int Admitted = 0;
    std::uint16_t HonestPlace = 0;
    std::set<std::uint32_t> Sent;   ///< The cookies sent to the stranger.
    std::set<std::uint16_t> Echoed; ///< The stranger's connections that echoed one of them.
    std::uint32_t Attempt = 0;
    std::uint32_t Cookie = 0;
    std::optional<Wire::Handshake::Welcome> Welcome;
    struct Shaking {
        std::uint32_t Id = 0;
        std::uint16_t Index = 0;
        std::uint32_t Echo = 0; ///< The cookie, once it has come.
        int Smallest = 0;
        Wire::Bytes Commands;
    };
    std::optional<Shaking> Pending;
};

class Network final : Wire::Peers {
public:
    /// The first byte of a step picks a player and what happens to it; the others are a message.
    void Step(std::uint8_t choice, Wire::ByteView bytes) {
        const Wire::PeerId peer = choice % PlayerCount;
        switch (choice / PlayerCount % 9) {
        case 0:
            Server.OnDisconnect(peer, DisconnectCause::Closed);
            Players[peer] = {};
            Server.OnConnect(peer, {bytes.empty() ? Wire::Loopback : bytes[0], 1}, Wire::Version);
            return;
        case 1:
            return Server.OnMessage(peer, Wire::Encode(Wire::ToRelay(Wire::Hello{})));
        case 2:
            return Server.Advance(Now += double(bytes.size()));
        case 3:
            return Server.OnMessage(peer, Wire::Encode(Wire::ToRelay(Wire::JoinRandom{Players[peer].BeginJoin()})));
        case 4:
            return Server.OnMessage(peer, Wire::Encode(Wire::ToRelay(Wire::CreateRoom{Players[peer].BeginJoin()})));
        case 5:
            CheckStable(Wire::DecodeToClient(bytes), Wire::DecodeToClient);
            return Hear(peer, Wire::DecodeToClient(bytes));
        case 6:
            // The listener reads every datagram for pieces of messages before anything else does.
            Wire::FragmentNumber(bytes);
            return CheckHandshake(bytes);
        case 7: {
            static Gate gate;
            return gate.Feed(bytes);
        }
        default:
            CheckStable(Wire::DecodeToRelay(bytes), Wire::DecodeToRelay);
            CheckStamped(bytes);
            return Server.OnMessage(peer, bytes);
        }
    }

private:
    void Hear(Wire::PeerId peer, const std::optional<Wire::ToClient>& message) {
        Session& player = Players[peer];
        if (message && player.Accept(*message) && player.Room())
            Require(player.Room()->FindPlayer(player.ActorId()));
    }

    void Send(Wire::PeerId peer, Wire::ByteView bytes, Wire::Delivery, Wire::PeerId) override {
        const std::optional<Wire::ToClient> message = Wire::DecodeToClient(bytes);
        Require(message.has_value());
        Hear(peer, message);
    }
    void Disconnect(Wire::PeerId peer, DisconnectCause) override { Players[peer].End(); }
    void SetPatience(Wire::PeerId, std::chrono::milliseconds) override {}
    /// Now and then a player reads too slowly for what is sent to it.
    bool HasRoom(Wire::PeerId peer, std::size_t, Wire::PeerId) const override { return (long(Now) + peer) % 5 != 0; }

    std::array<Session, PlayerCount> Players;
    Relay Server{*this,
                 {.Clients = PlayerCount - 1, .ClientsPerAddress = 1, .MessageBytes = 240, .MessagesPerSecond = 8}};
    double Now = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Network network;
    for (Wire::ByteView rest(data, size); rest.size() >= 2;) {
        const std::size_t length = std::min<std::size_t>(rest[1], rest.size() - 2);
        // A copy of its own, so that reading past the message's end is caught.
        network.Step(rest[0], Wire::Bytes(rest.begin() + 2, rest.begin() + 2 + std::ptrdiff_t(length)));
        rest = rest.subspan(2 + length);
    }
    return 0;
}
