// Feeds hostile bytes to both ends of the wire: a relay, and the sessions of its clients. Run it with
// tools/scripts/fuzz-wire.

#include "platform/multiplayer/Session.h"
#include "platform/multiplayer/wire/Fragments.h"
#include "platform/multiplayer/wire/Handshake.h"
#include "relay/Relay.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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

class Network final : Wire::Peers {
public:
    /// The first byte of a step picks a player and what happens to it; the others are a message.
    void Step(std::uint8_t choice, Wire::ByteView bytes) {
        const Wire::PeerId peer = choice % PlayerCount;
        switch (choice / PlayerCount % 8) {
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
    bool HasRoom(Wire::PeerId peer) const override { return (long(Now) + peer) % 5 != 0; }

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
