#pragma once

#include "platform/multiplayer/wire/Codec.h"
#include "platform/multiplayer/wire/DisconnectCause.h"

namespace Wire::Handshake {

/// What a caller's first datagram asks for.
struct Connect {
    std::uint16_t PeerIndex = 0; ///< The caller's own number for the connection.
    std::uint32_t ConnectId = 0; ///< As it travels: a random number at first, then the cookie it was sent.
    std::uint32_t Data = 0;      ///< The wire version.
};

/// The answer to a connect without a valid cookie: the cookie, sent back for the caller to echo as its connect id.
struct Retry {
    std::uint16_t PeerIndex = 0;
    std::uint32_t EchoedId = 0; ///< The connect id that it answers, which only the caller knows.
    std::uint32_t Cookie = 0;
};

/// An intact connect datagram that carries nothing else, and nothing for any other.
std::optional<Connect> ReadConnect(ByteView datagram);
Bytes Write(const Retry& retry);
std::optional<Retry> ReadRetry(ByteView datagram);
/// Writes anew the checksum of a datagram that was changed, for the connection whose connect id is `seed`.
void Reseal(std::span<std::uint8_t> datagram, std::uint32_t seed);
/// Whether a datagram is whole and uncompressed and its checksum holds for the connection whose connect id is
/// `seed`, or for none yet when it is 0.
bool IsSealed(ByteView datagram, std::uint32_t seed);
/// The checksum that a sealed datagram carries.
std::uint32_t SealOf(ByteView datagram);
/// The session of its connection that a datagram names, which tells it from one of an earlier connection in the same
/// place.
std::uint8_t SessionOf(ByteView datagram);
/// The receiver's number for the connection that a datagram belongs to, and nothing for a datagram of no connection.
std::optional<std::uint16_t> PeerIndexOf(ByteView datagram);
/// Ends the caller's attempt with that cause, though no connection was ever made for it.
Bytes Refusal(const Connect& connect, DisconnectCause cause);

} // namespace Wire::Handshake
