#include "wire-by-hand/HandWritten.h"

#include "platform/multiplayer/wire/Commands.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <cstring>

namespace Wire::Handshake {
namespace {

/// Writes a value of the wire's, already in the byte order it travels in, at the end.
template <class Value>
void Append(Bytes& bytes, const Value& value) {
    const ByteView raw(reinterpret_cast<const std::uint8_t*>(&value), sizeof value);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

/// The first command of that kind in an intact datagram of the connection.
std::optional<Heard> Find(ByteView datagram, std::uint32_t connectId, std::uint8_t wanted) {
    std::optional<Heard> found;
    ReadDatagram(datagram, connectId, [&](const Heard& heard) {
        if (!found && heard.Number == wanted)
            found = heard;
    });
    return found;
}

} // namespace

std::uint16_t Read16(ByteView datagram, std::size_t at) {
    return std::uint16_t(datagram[at] << 8 | datagram[at + 1]);
}

void Write16(Bytes& datagram, std::size_t at, std::uint16_t value) {
    datagram[at] = std::uint8_t(value >> 8);
    datagram[at + 1] = std::uint8_t(value);
}

bool ReadDatagram(ByteView datagram, std::uint32_t connectId, const std::function<void(const Heard&)>& visit) {
    if (!PeerIndexOf(datagram) || !IsSealed(datagram, connectId))
        return false;
    const bool timed = Read16(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    const std::uint16_t sentTime = timed ? Read16(datagram, 2) : 0;
    ForEachCommand(datagram, [&](const Command& command) {
        const std::uint8_t flags = datagram[command.At];
        Heard heard{.Number = command.Number,
                    .Acknowledge = (flags & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) != 0,
                    .Channel = command.Channel,
                    .Sequence = command.ReliableSequence,
                    .SentTime = sentTime,
                    .Payload = command.Payload,
                    .At = command.At};
        if (command.Number == ENET_PROTOCOL_COMMAND_DISCONNECT)
            heard.Data = std::uint32_t(Read16(datagram, command.At + offsetof(ENetProtocolDisconnect, data))) << 16 |
                         Read16(datagram, command.At + offsetof(ENetProtocolDisconnect, data) + 2);
        if (command.Number == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
            heard.Acknowledged =
                Read16(datagram, command.At + offsetof(ENetProtocolAcknowledge, receivedReliableSequenceNumber));
        visit(heard);
        return true;
    });
    return true;
}

Bytes Write(const Connect& connect) {
    Bytes bytes;
    // A connect names no connection yet.
    Append(bytes, htons(std::uint16_t(int(ENET_PROTOCOL_MAXIMUM_PEER_ID) | int(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME))));
    Append(bytes, std::uint16_t(0));
    Append(bytes, std::uint32_t(0));
    Append(bytes, ENetProtocolConnect{
                      .header = {int(ENET_PROTOCOL_COMMAND_CONNECT) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xFF,
                                 htons(1)},
                      .outgoingPeerID = htons(connect.PeerIndex),
                      .incomingSessionID = 0xFF,
                      .outgoingSessionID = 0xFF,
                      .mtu = htonl(ENET_HOST_DEFAULT_MTU),
                      .windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE),
                      .channelCount = htonl(1),
                      .incomingBandwidth = 0,
                      .outgoingBandwidth = 0,
                      .packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL),
                      .packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION),
                      .packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION),
                      .connectID = connect.ConnectId,
                      .data = htonl(connect.Data)});
    Reseal(bytes, 0);
    return bytes;
}

std::optional<Welcome> ReadWelcome(ByteView datagram, std::uint32_t connectId) {
    const std::optional<Heard> verify = Find(datagram, connectId, ENET_PROTOCOL_COMMAND_VERIFY_CONNECT);
    if (!verify || !(Read16(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME))
        return std::nullopt;
    ENetProtocolVerifyConnect body;
    std::memcpy(&body, datagram.data() + verify->At, sizeof body);
    return Welcome{ntohs(body.outgoingPeerID), body.outgoingSessionID, verify->SentTime, verify->Sequence};
}

bool IsFarewell(ByteView datagram, std::uint32_t connectId) {
    return Find(datagram, connectId, ENET_PROTOCOL_COMMAND_DISCONNECT).has_value();
}

Bytes Acknowledgement(const Welcome& welcome, std::uint32_t connectId, std::uint16_t sequence) {
    return Written(welcome, connectId).Acknowledge(0, sequence, welcome.SentTime).Sealed();
}

Written& Written::Acknowledge(std::uint8_t channel, std::uint16_t sequence, std::uint16_t sentTime) {
    Append(Commands,
           ENetProtocolAcknowledge{{ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, channel, 0}, htons(sequence), htons(sentTime)});
    return *this;
}

Written& Written::Reliable(std::uint16_t sequence, ByteView payload) {
    Append(Commands, ENetProtocolSendReliable{
                         {int(ENET_PROTOCOL_COMMAND_SEND_RELIABLE) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0,
                          htons(sequence)},
                         htons(std::uint16_t(payload.size()))});
    Commands.insert(Commands.end(), payload.begin(), payload.end());
    return *this;
}

Written& Written::Farewell() {
    Append(Commands, ENetProtocolDisconnect{
                         {int(ENET_PROTOCOL_COMMAND_DISCONNECT) | int(ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED), 0xFF, 0},
                         htonl(std::uint32_t(DisconnectCause::Closed))});
    return *this;
}

Written& Written::Raw(ByteView commands) {
    Commands.insert(Commands.end(), commands.begin(), commands.end());
    return *this;
}

Bytes Written::Sealed() const {
    Bytes bytes;
    // The listener acknowledges only what comes in a datagram that says when it was sent.
    Append(bytes, htons(std::uint16_t(To.PeerIndex | To.Session << ENET_PROTOCOL_HEADER_SESSION_SHIFT |
                                      ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)));
    Append(bytes, htons(std::uint16_t(enet_time_get())));
    Append(bytes, std::uint32_t(0));
    bytes.insert(bytes.end(), Commands.begin(), Commands.end());
    Reseal(bytes, ConnectId);
    return bytes;
}

} // namespace Wire::Handshake
