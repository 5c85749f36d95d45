#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct _ENetHost;
struct _ENetPacket;

namespace Wire {

/// Counts the messages that the library holds for a peer because they came ahead of one it has not had yet, and keeps
/// them within what the peer's account allows. The library would keep thousands for each peer, each with some hundreds
/// of bytes of its own bookkeeping that its bound on unread data does not count. A message beyond that is taken out of
/// its datagram unread: a sender resends it as it would a lost one, and an honest sender has only a few messages in
/// flight. The message that a channel waits for is let through, unless its sender is beyond its part of the core.
///
/// Only what the library really keeps waiting is counted, as it keeps it: each message the library takes from a peer's
/// datagram is counted from the moment it makes a packet of it until it hands it on in turn, or frees it, thrown away
/// or with its connection. What it throws away on arrival, as a duplicate or beyond its window, makes no packet and
/// costs nothing. So no count needs a walk over what is held.
class Waiting {
public:
    /// What the library keeps beside a waiting message's payload, somewhat more than it is.
    static constexpr std::size_t BookkeepingBytes = 256;

    static constexpr std::size_t Cost(std::size_t bytes) { return bytes + BookkeepingBytes; }

    explicit Waiting(std::size_t places);
    Waiting(const Waiting&) = delete;

    /// What the commands of a datagram that the library would take or answer cost the core (`Pace::Cost`), and of
    /// them, what those that were left in it cost.
    struct Sifted {
        std::size_t Asked = 0;
        std::size_t Took = 0;
        /// A message was taken out for `budget`, or, with `cut`, the one taken out before has not come yet.
        bool Cut = false;
    };
    /// Takes out of the datagram that has just arrived at the host for the connection in place `index`, which holds
    /// (`Transport::Holds`), every message that the library would take, and every command it would answer, beyond
    /// those that cost `budget` together, with all such that follow it, and every message that would wait beyond `room`
    /// bytes, or at all if `cut`, as a message that was taken out for the budget has not come again, and seals it
    /// again. What the library then makes of it is counted as that peer's, until `Settle`.
    Sifted Sift(_ENetHost& host, std::uint16_t index, std::size_t room, std::size_t budget = SIZE_MAX,
                bool cut = false);
    /// Once the library has taken the last datagram sifted: before any other datagram reaches it, and after a service.
    /// What it has handed on in turn since is no longer counted: it goes to the host's user in this service.
    static void Settle();
    /// What the peer in that place has waiting, as it costs in memory.
    std::size_t Held(std::size_t index) const { return index < Places.size() ? Places[index].Held : 0; }
    /// What all peers have waiting, as it costs in memory; somewhat above what it is.
    std::size_t BytesInAll() const { return InAll; }

    /// Counts a packet that the library has just made, if it is of a datagram being taken.
    static void Made(_ENetPacket& packet);
    /// Whether the packets that the library makes reach `Made`, as they do where it is a shared library that calls its
    /// own exported functions as any program does. Where they do not, nothing that waits is counted, and a relay must
    /// not run.
    static bool Counts();

private:
    /// What one place holds. The packets point at it, so the places never move.
    struct Place {
        Waiting* Of = nullptr;
        std::uint16_t Index = 0;
        std::size_t Held = 0;
    };

    static void Release(_ENetPacket* packet);
    /// Counts the packet no longer.
    static void Forget(_ENetPacket& packet);

    /// The place whose datagram the library is taking, if any.
    static thread_local Place* Taking;

    _ENetHost* Host = nullptr;
    std::vector<Place> Places;
    std::size_t InAll = 0; ///< The sum of what the places hold.
};

} // namespace Wire
