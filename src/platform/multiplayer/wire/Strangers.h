#pragma once

#include "platform/multiplayer/wire/Headcount.h"
#include "platform/multiplayer/wire/Peers.h"

#include <map>
#include <optional>

namespace Wire {

/// The places of callers who have shown a cookie but not yet finished the handshake, bounded in all, for each address
/// and for each network. Where one of these bounds is reached, a caller takes the place of the oldest stranger of
/// whoever there holds at least two more than the caller's own would: of a network among all, of an address in the
/// caller's network, of a port at the caller's address. So one who holds many places, however often it renews them,
/// gives way to one who holds few, and one who holds few never gives way to one who holds more; a caller is turned
/// away only where all who hold places there hold about as many as its own, and the places there stay within bounds.
class Strangers {
public:
    using Clock = std::chrono::steady_clock;

    struct Stranger {
        Address From;
        std::uint32_t ConnectId = 0;
        Clock::time_point Since;
        std::optional<PeerId> Peer; ///< Where it is held, once that is known.
    };

    /// `exempt` is the one address that counts only towards the whole, and is a network of its own.
    Strangers(Headcount::Limits limits, std::uint32_t exempt) : Heads(limits, exempt) {}

    /// Starts a new count.
    void Clear();
    void Count(const Stranger& stranger);
    /// Whether a caller may take a place now, counting it if so; then `displaced` is whose place it takes, if anyone's.
    bool Admit(const Stranger& caller, std::optional<Stranger>& displaced);

private:
    using Held = std::multimap<std::uint64_t, Stranger>;

    /// Those of a range of addresses, which the exempt one is not part of unless it is the whole range.
    std::pair<Held::iterator, Held::iterator> Range(std::uint32_t firstHost, std::uint32_t lastHost);
    /// The oldest of whichever group of the range holds most, and how many it holds; `group` tells each one's group.
    /// Those from `skipped` are of no group of the range.
    std::pair<Held::iterator, int> OldestOfLargest(Held::iterator begin, Held::iterator end,
                                                   std::uint64_t (*group)(const Stranger&), std::uint32_t skipped);
    void Take(Held::iterator displaced, const Stranger& caller, std::optional<Stranger>& out);

    Headcount Heads;
    Held All; ///< By address, then port: a network's and an address's are each together.
};

} // namespace Wire
