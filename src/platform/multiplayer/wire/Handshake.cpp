#include "platform/multiplayer/wire/Handshake.h"

#include "platform/multiplayer/wire/Checksum.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <cstring>

namespace Wire::Handshake {
namespace {

/// A datagram for a connection that does not exist yet carries the highest peer number. The library itself sends
/// only connects so, and only to a listening host, so a retry cannot be taken for anything else.
constexpr std::uint16_t NoPeer = ENET_PROTOCOL_MAXIMUM_PEER_ID;
constexpr std::size_t ShortHeaderBytes = sizeof(std::uint16_t);
constexpr std::size_t ChecksumBytes = sizeof(std::uint32_t);
constexpr std::uint32_t RetryMark = 0x434f4f4b;
constexpr std::size_t RetryBytes = ShortHeaderBytes + 3 * sizeof(std::uint32_t) + sizeof(std::uint16_t);

template <class Value>
Value Read(ByteView bytes, std::size_t at) {
    Value value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

template <class Value>
void Append(Bytes& bytes, Value value) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

/// The library's checksum of the bytes, computed with `seed` in the checksum's own place at `at`.
std::uint32_t Checksum(ByteView bytes, std::size_t at, std::uint32_t seed) {
    auto* data = const_cast<std::uint8_t*>(bytes.data());
    const ENetBuffer buffers[] = {
        {data, at}, {&seed, sizeof seed}, {data + at + ChecksumBytes, bytes.size() - at - ChecksumBytes}};
    return Wire::Checksum(buffers, std::size(buffers));
}

/// Where a datagram's checksum is, after its header.
std::size_t ChecksumAt(std::uint16_t peerField) {
    return peerField & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : ShortHeaderBytes;
}

/// Fills in the checksum at `at`.
void Seal(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t seed) {
    const std::uint32_t checksum = Checksum(bytes, at, seed);
    std::memcpy(bytes.data() + at, &checksum, sizeof checksum);
}

} // namespace

std::optional<Connect> ReadConnect(ByteView datagram) {
    if (PeerIndexOf(datagram) || !IsSealed(datagram, 0))
        return std::nullopt;
    // A connect travels alone: what else a datagram carried would reach the library unscreened.
    const std::size_t commandAt = ChecksumAt(ntohs(Read<std::uint16_t>(datagram, 0))) + ChecksumBytes;
    if (datagram.size() != commandAt + sizeof(ENetProtocolConnect))
        return std::nullopt;
    const auto command = Read<ENetProtocolConnect>(datagram, commandAt);
    // And one that the library would refuse takes no place.
    const std::uint32_t channels = ntohl(command.channelCount);
    if ((command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT ||
        ntohs(command.outgoingPeerID) >= NoPeer || channels < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT ||
        channels > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT)
        return std::nullopt;
    return Connect{ntohs(command.outgoingPeerID), command.connectID, ntohl(command.data)};
}

Bytes Write(const Retry& retry) {
    Bytes bytes;
    Append(bytes, htons(NoPeer));
    Append(bytes, htonl(RetryMark));
    Append(bytes, htons(retry.PeerIndex));
    Append(bytes, retry.EchoedId);
    Append(bytes, retry.Cookie);
    return bytes;
}

std::optional<Retry> ReadRetry(ByteView datagram) {
    if (datagram.size() != RetryBytes || ntohs(Read<std::uint16_t>(datagram, 0)) != NoPeer ||
        ntohl(Read<std::uint32_t>(datagram, 2)) != RetryMark)
        return std::nullopt;
    return Retry{ntohs(Read<std::uint16_t>(datagram, 6)), Read<std::uint32_t>(datagram, 8),
                 Read<std::uint32_t>(datagram, 12)};
}

void Reseal(std::span<std::uint8_t> datagram, std::uint32_t seed) {
    if (datagram.size() >= sizeof(ENetProtocolHeader) + ChecksumBytes)
        Seal(datagram, ChecksumAt(ntohs(Read<std::uint16_t>(datagram, 0))), seed);
}

bool IsSealed(ByteView datagram, std::uint32_t seed) {
    if (datagram.size() < ShortHeaderBytes)
        return false;
    const std::uint16_t peerField = ntohs(Read<std::uint16_t>(datagram, 0));
    const std::size_t at = ChecksumAt(peerField);
    return !(peerField & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) && datagram.size() >= at + ChecksumBytes &&
           Checksum(datagram, at, seed) == Read<std::uint32_t>(datagram, at);
}

std::uint32_t SealOf(ByteView datagram) {
    return Read<std::uint32_t>(datagram, ChecksumAt(ntohs(Read<std::uint16_t>(datagram, 0))));
}

std::uint8_t SessionOf(ByteView datagram) {
    const std::uint16_t peerField = datagram.size() < ShortHeaderBytes ? 0 : ntohs(Read<std::uint16_t>(datagram, 0));
    return std::uint8_t((peerField & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
}

std::optional<std::uint16_t> PeerIndexOf(ByteView datagram) {
    if (datagram.size() < ShortHeaderBytes)
        return std::nullopt;
    const std::uint16_t index =
        ntohs(Read<std::uint16_t>(datagram, 0)) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    return index == NoPeer ? std::nullopt : std::optional(index);
}

Bytes Refusal(const Connect& connect, DisconnectCause cause) {
    // The caller checks a datagram for its connection against the checksum seeded with its connect id.
    Bytes bytes;
    Append(bytes, htons(connect.PeerIndex));
    Append(bytes, std::uint32_t(0));
    Append(bytes, ENetProtocolDisconnect{{ENET_PROTOCOL_COMMAND_DISCONNECT, 0xFF, 0}, htonl(std::uint32_t(cause))});
    Seal(bytes, ShortHeaderBytes, connect.ConnectId);
    return bytes;
}

} // namespace Wire::Handshake
