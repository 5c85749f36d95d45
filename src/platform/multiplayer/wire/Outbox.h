#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <chrono>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

struct _ENetHost;
struct _ENetPacket;

namespace Wire {

/// What a host holds for each of its peers until they acknowledge it. The library walks every message it holds on
/// every service, so it is handed only a few for each peer at a time; the rest wait here, in order, at no cost. It
/// decides nothing: the transport's account says what may be sent.
class Outbox {
public:
    using Clock = std::chrono::steady_clock;

    /// What the library holds for one peer, sent or not, before the next message waits.
    static constexpr std::size_t LibraryShareBytes = 8 * 1024;
    /// What the library allocates for one message besides its bytes, so that a flood of small ones is counted too.
    static constexpr std::size_t MessageOverhead = 160;

    static constexpr std::size_t Cost(std::size_t bytes) { return bytes + MessageOverhead; }

    /// A reliable message goes again no sooner than `firstRetryMs` after it was first sent, if it is given.
    Outbox(_ENetHost& host, std::uint32_t firstRetryMs);
    Outbox(const Outbox&) = delete;
    /// Frees what waits. The host frees the rest.
    ~Outbox();

    /// A droppable message is dropped while others wait, which it would overtake. What the message holds until the
    /// peer acknowledges it is counted as `cause`'s.
    void Send(PeerId peer, ByteView message, Delivery delivery, PeerId cause);
    /// Hands the library what now has room, and drops what waits for a connection that has ended.
    void MoveOn();
    std::size_t Held(PeerId peer) const { return Lines[peer].Held; }
    /// What of it `cause` caused, in its present connection.
    std::size_t HeldFor(PeerId peer, PeerId cause) const;
    struct Most {
        std::optional<PeerId> Who; ///< None where whoever caused it has gone, and so can answer for it no more.
        std::size_t Held = 0;
    };
    /// Whoever caused most of what is held for the peer, with `bytes` more counted as `cause`'s.
    Most MostHeldBy(PeerId peer, PeerId cause, std::size_t bytes) const;
    /// Calls `visit(who, from, held, since)` for each cause of what is held for the peer: `who` is none where that one
    /// has gone, `from` the address it sent from, and `since` when it last began to hold anything for the peer.
    template <class Visit>
    void ForEachCause(PeerId peer, Visit&& visit) const {
        for (const auto& [by, part] : Lines[peer].Parts)
            visit(Who(by), part.From, part.Held, part.Since);
    }
    /// What is held for everyone, and by the /24 of whoever caused it (`NetworkOfCause`): at the loopback address,
    /// where many may be of one machine, each connection counts as a /24 of its own.
    std::size_t HeldInAll() const { return HeldInLines; }
    std::size_t HeldByNetwork(std::uint64_t network) const;
    /// How many /24s caused anything that is held.
    std::size_t Networks() const { return ByNetwork.size(); }
    std::uint64_t NetworkOfCause(PeerId cause) const;
    /// What is held for the peer that /24s for which `beyond` is true caused.
    template <class Beyond>
    std::size_t HeldFrom(PeerId peer, Beyond&& beyond) const {
        std::size_t held = 0;
        for (const auto& [by, part] : Lines[peer].Parts)
            held += beyond(part.Network) ? part.Held : 0;
        return held;
    }
    /// Whether a reliable message for the peer is held, which only its acknowledgement frees.
    bool HoldsReliable(PeerId peer) const { return Lines[peer].Reliable > 0; }
    /// When the oldest message still held for the peer was sent it, if any is: a peer that frees some of what it holds
    /// but not all still sits on the rest.
    std::optional<Clock::time_point> HeldSince(PeerId peer) const;
    /// When the library was given the oldest message that it has for the peer, if it has any: a peer that acknowledges
    /// all it is given frees the library's share a round trip, however much waits behind.
    std::optional<Clock::time_point> HandedSince(PeerId peer) const;
    /// What the reliable messages freed for the peer cost, as `Held` counts it. The library frees them once they are
    /// acknowledged: the one sign that a peer reads. It also moves when a connection ends and its messages go with it.
    std::uint64_t Freed(PeerId peer) const { return Lines[peer].Freed; }
    std::size_t HeldBytes() const;

private:
    struct Line;
    /// What one cause holds in a line. It lasts while it holds anything, so the messages can point at it.
    /// A cause is its place and the connection in it: one who comes later to the same place caused none of it.
    using Cause = std::pair<PeerId, std::uint32_t>;
    struct Part {
        Line* Of;
        Cause By;
        std::uint32_t From; ///< The cause's address, which stays the cause's once it has gone.
        std::uint64_t Network;
        Clock::time_point Since;
        std::size_t Held = 0;
    };
    /// One message held, in its line's list from the oldest to the newest.
    struct Message {
        Part* Of = nullptr;
        _ENetPacket* Packet = nullptr;
        Clock::time_point At;
        Clock::time_point Handed; ///< When the library was given it.
        Message* Older = nullptr;
        Message* Newer = nullptr;
    };

    struct Line {
        Outbox* Box = nullptr;
        PeerId Peer = 0;
        std::size_t Held = 0;    ///< Everything that the peer has not acknowledged.
        std::size_t Waiting = 0; ///< What of it the library does not have yet.
        int Reliable = 0;        ///< Of the messages held.
        std::uint64_t Freed = 0; ///< What the reliable messages freed cost.
        /// The oldest message that the library does not have yet. Every newer one waits too, since they are handed on
        /// in order, so the list of what is held is the one queue and nothing else grows with what goes through.
        Message* Waits = nullptr;
        std::uint32_t Connection = 0; ///< The connection for which they wait.
        bool Ready = false;           ///< In `Ready`.
        std::map<Cause, Part> Parts;  ///< By cause: the peer's senders, and the peer itself.
        Message* Oldest = nullptr;
        Message* Newest = nullptr;

        bool HasWaiting() const { return Waits != nullptr; }
    };

    static void Release(_ENetPacket* packet);
    Message& Hold(Line& line, Part& part, _ENetPacket& packet, Clock::time_point now);
    void Unhold(Line& line, Message& message);
    void Hand(PeerId peer, _ENetPacket& packet);
    void DropWaiting(Line& line);
    bool IsCurrent(PeerId peer, const Line& line) const;
    Cause CauseOf(PeerId cause) const;
    /// The peer that caused it, while that connection is still here: none once it ends or begins to.
    std::optional<PeerId> Who(const Cause& by) const;

    _ENetHost& Host;
    std::uint32_t FirstRetryMs;
    std::vector<Line> Lines;
    /// The peers whose lines have messages waiting and of which the library has freed something since they last moved
    /// on.
    std::vector<PeerId> Ready;
    std::vector<PeerId> Moving; ///< Those of them that are moving on, as `Ready` fills anew.
    std::size_t HeldInLines = 0;
    std::unordered_map<std::uint64_t, std::size_t> ByNetwork;
};

} // namespace Wire
