#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct _ENetHost;

namespace Wire {

/// Counts the messages that the library holds for a peer because they came ahead of one it has not had yet, and keeps
/// them within what the peer's account allows. The library would keep thousands for each peer, each with some hundreds
/// of bytes of its own bookkeeping that its bound on unread data does not count. A message beyond that is taken out of
/// its datagram unread: a sender resends it as it would a lost one, and an honest sender has only a few messages in
/// flight. The message that a channel waits for is always let through. Only what the library really keeps is counted:
/// what it throws away, as a duplicate or beyond its window, is counted out once it has taken the datagram.
class Waiting {
public:
    /// What the library keeps beside a waiting message's payload, somewhat more than it is.
    static constexpr std::size_t BookkeepingBytes = 256;

    static constexpr std::size_t Cost(std::size_t bytes) { return bytes + BookkeepingBytes; }

    /// Takes out of the datagram that has just arrived at the host for the connection in place `index`, which holds
    /// (`Transport::Holds`), every message that would wait beyond `room` bytes, and seals it again.
    void Sift(_ENetHost& host, std::uint16_t index, std::size_t room);
    /// Counts again what the library kept of the last datagram sifted; before the next, and once the host has taken
    /// all that arrived.
    void Settle(_ENetHost& host);
    /// What the peer in that place has waiting, as it costs in memory.
    std::size_t Held(std::size_t index) const { return index < Counts.size() ? Counts[index] : 0; }
    /// What all peers have waiting, as it costs in memory; somewhat above what it is.
    std::size_t BytesInAll() const { return InAll; }

private:
    void Recount(_ENetHost& host, std::size_t index);

    std::vector<std::size_t> Counts;
    std::vector<std::size_t> Holding; ///< The places whose counts are not 0.
    std::size_t InAll = 0;            ///< The sum of `Counts`.
    std::optional<std::size_t> Unsettled;
    std::uint32_t CountedAt = 0;
};

} // namespace Wire
