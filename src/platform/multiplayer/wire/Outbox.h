#pragma once

#include "platform/multiplayer/wire/Peers.h"

struct _ENetHost;
struct _ENetPacket;

namespace Wire {

/// What a host holds for each of its peers until they acknowledge it. The library walks every message it holds on
/// every service, so it is handed only a few for each peer at a time; the rest wait here, in order, at no cost.
class Outbox {
public:
    /// What one peer may hold, as its messages cost in memory. Ten seconds of a match take a few kilobytes.
    static constexpr std::size_t MaxHeldBytes = 64 * 1024;
    /// What all peers together may hold. Beyond it those who have stopped reading are let go first, and then what is
    /// sent to any who holds more than its share is refused.
    static constexpr std::size_t MaxTotalBytes = 32 << 20;
    /// What the library holds for one peer, sent or not, before the next message waits.
    static constexpr std::size_t LibraryShareBytes = 8 * 1024;

    explicit Outbox(_ENetHost& host);
    Outbox(const Outbox&) = delete;
    /// Frees what waits. The host frees the rest.
    ~Outbox();

    /// A droppable message is dropped while others wait, which it would overtake.
    void Send(PeerId peer, ByteView message, Delivery delivery);
    /// Hands the library what now has room, and drops what waits for a connection that has ended.
    void MoveOn();
    bool Overfull(PeerId peer) const { return Lines[peer].Held > MaxHeldBytes; }
    std::size_t Held(PeerId peer) const { return Lines[peer].Held; }
    std::size_t HeldBytes() const;

private:
    struct Line {
        std::size_t Held = 0;    ///< Everything that the peer has not acknowledged.
        std::size_t Waiting = 0; ///< What of it the library does not have yet.
        std::vector<_ENetPacket*> Queue;
        std::size_t Next = 0;         ///< In `Queue`.
        std::uint32_t Connection = 0; ///< The connection for which they wait.
        bool Listed = false;          ///< In `Queued`.

        bool HasWaiting() const { return Next < Queue.size(); }
    };

    static void Release(_ENetPacket* packet);
    void Hand(PeerId peer, _ENetPacket& packet);
    void DropWaiting(Line& line);
    bool IsCurrent(PeerId peer, const Line& line) const;

    _ENetHost& Host;
    std::vector<Line> Lines;
    std::vector<PeerId> Queued; ///< The peers whose lines have messages waiting.
};

} // namespace Wire
