#pragma once

#include "platform/multiplayer/wire/Codec.h"
#include "platform/multiplayer/wire/DisconnectCause.h"

#include <chrono>

namespace Wire {

/// One connection of a transport. The number is used again once the connection has ended.
using PeerId = int;

/// An IPv4 address with its port.
struct Address {
    std::uint32_t Host = 0; ///< Its first number in the highest byte.
    int Port = 0;

    bool IsLoopback() const { return Host >> 24 == 127; }
};

inline constexpr std::uint32_t Loopback = 0x7f000001;
/// The longest message that travels in one datagram. A listener takes nothing longer: the library would keep all of
/// an unfinished message from its first piece on, and what is said to the relay is always shorter.
inline constexpr int MaxWholeMessageBytes = 1368;

enum class Delivery { Reliable, Droppable };

/// What can be done to the far ends of a transport.
class Peers {
public:
    virtual ~Peers() = default;

    /// Messages arrive in the order they were sent. What a message holds until the peer acknowledges it is counted
    /// as `cause`'s, as in `HasRoom`.
    virtual void Send(PeerId peer, ByteView message, Delivery delivery, PeerId cause) = 0;
    /// Hangs up. Nothing more is heard of that peer.
    virtual void Disconnect(PeerId peer, DisconnectCause cause) = 0;
    /// How long the peer may stay silent before the connection counts as lost.
    virtual void SetPatience(PeerId peer, std::chrono::milliseconds patience) = 0;
    /// Whether a message of `bytes` for the peer, sent because of `cause` (its sender, or the peer itself for an answer
    /// to what it asked), may be sent. False when the peer cannot take it and the cause is to answer for it, which
    /// should then go; true also when the peer itself is to go, and the message is then dropped.
    virtual bool HasRoom(PeerId peer, std::size_t bytes, PeerId cause) const = 0;
};

/// What is heard from them.
class PeerListener {
public:
    virtual ~PeerListener() = default;

    /// `version` is the wire version of a peer that called in.
    virtual void OnConnect(PeerId peer, Address from, int version) = 0;
    virtual void OnMessage(PeerId peer, ByteView message) = 0;
    virtual void OnDisconnect(PeerId peer, DisconnectCause cause) = 0;
};

} // namespace Wire
