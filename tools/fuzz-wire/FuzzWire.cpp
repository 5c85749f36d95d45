// Feeds hostile bytes to both ends of the wire: a relay, and the sessions of its clients; and datagrams of every kind
// to a listening transport that holds one honest connection. Run it with tools/scripts/fuzz-wire.

#include "platform/multiplayer/Session.h"
#include "platform/multiplayer/wire/Fragments.h"
#include "platform/multiplayer/wire/Handshake.h"
#include "platform/multiplayer/wire/Transport.h"
#include "relay/Relay.h"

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

/// A listener with one honest caller in, and a socket of another port for the datagrams of a stranger. No one else may
/// ever get a place but by echoing a cookie that the stranger was sent: the fuzzer may learn one from the comparison
/// that checks it, as a stranger who receives at its address learns it from the answer.
class Gate final : Wire::PeerListener {
public:
    Gate()
        : Listening(Wire::Transport::Listen({Wire::Loopback, 0}, 8, 4, 4)), Caller(Wire::Transport::Open()),
          Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        Require(Listening && Caller && Socket >= 0);
        Caller->Connect(Listening->LocalAddress());
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             Admitted == 0 && std::chrono::steady_clock::now() < end;)
            Poll();
        Require(Admitted == 1);
    }

    /// The first byte says what to make of the rest: sent as it is, or as a datagram of the honest connection's place
    /// or of no connection, in any session, with its checksum made to hold for no connection.
    void Feed(Wire::ByteView bytes) {
        if (bytes.empty())
            return;
        Wire::Bytes datagram(bytes.begin() + 1, bytes.end());
        if (bytes[0] % 3 != 0 && datagram.size() >= 2) {
            const std::uint16_t peer = bytes[0] % 3 == 1 ? HonestPlace : std::uint16_t(ENET_PROTOCOL_MAXIMUM_PEER_ID);
            const std::uint16_t field = std::uint16_t(peer | ((datagram[0] << 8) & 0xF000));
            datagram[0] = std::uint8_t(field >> 8);
            datagram[1] = std::uint8_t(field);
            Wire::Handshake::Reseal(datagram, 0);
        }
        const sockaddr_in to{.sin_family = AF_INET,
                             .sin_port = htons(std::uint16_t(Listening->LocalAddress().Port)),
                             .sin_addr = {htonl(Wire::Loopback)}};
        sendto(Socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        Poll();
        if (const std::optional<Wire::Handshake::Connect> connect = Wire::Handshake::ReadConnect(datagram);
            connect && Sent.contains(connect->ConnectId))
            Echoed.insert(connect->PeerIndex & ENET_PROTOCOL_MAXIMUM_PEER_ID);
        std::uint8_t answer[2048];
        for (ssize_t size; (size = recv(Socket, answer, sizeof answer, MSG_DONTWAIT)) >= 0;) {
            const Wire::ByteView bytes(answer, std::size_t(size));
            if (const std::optional<Wire::Handshake::Retry> retry = Wire::Handshake::ReadRetry(bytes))
                Sent.insert(retry->Cookie);
            // The welcome of a connection that echoed its cookie comes again until it is acknowledged.
            Require(!Welcomes(bytes) || Echoed.contains(Wire::Handshake::PeerIndexOf(bytes).value_or(0xFFFF)));
        }
    }

private:
    struct Nobody final : Wire::PeerListener {
        void OnConnect(Wire::PeerId, Wire::Address, int) override {}
        void OnMessage(Wire::PeerId, Wire::ByteView) override {}
        void OnDisconnect(Wire::PeerId, DisconnectCause) override {}
    };

    void Poll() {
        Listening->Poll(*this);
        Caller->Poll(CallerSide);
    }
    void OnConnect(Wire::PeerId peer, Wire::Address, int) override {
        HonestPlace = std::uint16_t(peer);
        Require(++Admitted == 1);
    }
    void OnMessage(Wire::PeerId, Wire::ByteView) override {}
    void OnDisconnect(Wire::PeerId, DisconnectCause) override {}

    std::unique_ptr<Wire::Transport> Listening;
    std::unique_ptr<Wire::Transport> Caller;
    Nobody CallerSide;
    int Socket;
    int Admitted = 0;
    std::uint16_t HonestPlace = 0;
    std::set<std::uint32_t> Sent;   ///< The cookies sent to the stranger.
    std::set<std::uint16_t> Echoed; ///< The stranger's connections that echoed one of them.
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
            return Server.OnMessage(peer, bytes);
        }
    }

private:
    void Hear(Wire::PeerId peer, const std::optional<Wire::ToClient>& message) {
        Session& player = Players[peer];
        if (message && player.Accept(*message) && player.Room())
            Require(player.Room()->FindPlayer(player.ActorId()));
    }

    void Send(Wire::PeerId peer, Wire::ByteView bytes, Wire::Delivery) override {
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
