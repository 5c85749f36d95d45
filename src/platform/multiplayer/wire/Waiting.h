#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct _ENetHost;

namespace Wire {

/// Keeps few the messages that the library holds for a peer because they came ahead of one it has not had yet. The
/// library would keep thousands for each peer, each with some hundreds of bytes of its own bookkeeping that its bound
/// on unread data does not count. Such a message beyond a peer's share, or beyond what all peers may have waiting
/// together, is taken out of its datagram unread: a sender resends it as it would a lost one, and an honest sender
/// has only a few messages in flight. The message that a channel waits for is always let through.
class Waiting {
public:
    /// A player may send 200 messages a second, and a lost datagram is resent within a second.
    static constexpr int MaxMessagesPerPeer = 256;
    /// As much as a sender of ours holds unacknowledged.
    static constexpr std::size_t MaxBytesPerPeer = 64 * 1024;
    /// With `BookkeepingBytes` for each message.
    static constexpr std::size_t MaxBytesInAll = 16 * 1024 * 1024;
    /// What the library keeps beside a waiting message's payload, somewhat more than it is.
    static constexpr std::size_t BookkeepingBytes = 256;

    /// Takes out of the datagram that has just arrived at the host what would wait beyond the shares. One whose
    /// checksum does not hold is left alone, for the library to drop.
    void Sift(_ENetHost& host);
    /// What all peers have waiting, as it costs in memory; an estimate, somewhat above what it is.
    std::size_t BytesInAll() const { return InAll; }

    static constexpr std::size_t MaxChannels = 8;

    struct Tally {
        int Messages = 0;
        std::size_t Bytes = 0;

        std::size_t Cost() const { return Bytes + std::size_t(Messages) * BookkeepingBytes; }
    };

private:
    /// What a peer had waiting when last counted, and all that was let in since. Messages stop waiting only when a
    /// channel takes a reliable one or the connection ends, so until then it holds without walking the library's lists.
    struct Count {
        Tally Held;
        std::uint32_t Connection = 0;
        std::array<std::uint16_t, MaxChannels> Taken{};
    };

    /// The count of the peer at that index, walked again if it may have changed.
    Count& Counted(_ENetHost& host, std::size_t index);
    /// Of all peers who had anything waiting.
    void Recount(_ENetHost& host);

    std::vector<Count> Counts;
    std::size_t InAll = 0; ///< The sum of `Counts`.
    std::uint32_t CountedAt = 0;
};

} // namespace Wire
