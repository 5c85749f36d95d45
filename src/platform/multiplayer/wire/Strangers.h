#pragma once

#include "platform/multiplayer/wire/Headcount.h"
#include "platform/multiplayer/wire/Peers.h"

#include <map>
#include <optional>

namespace Wire {

/// The places of callers who have shown a cookie but not yet finished the handshake, bounded in all, for each address
/// and for each network. Where one of these bounds is reached, a caller takes the place of the oldest stranger of
/// whoever there holds most, if that holds at least two more than the caller's own would, or if the caller's own holds
/// none: of a network among all, of an address in the caller's network, of a port at the caller's address. The one
/// that gave way, its address (its port, where the caller shares its address), then waits `wait` before it may begin
/// another, so that it cannot take the place straight back. So one who holds many places, however often it renews
/// them, gives way to one who holds few, one who holds few never gives way to one who holds more but for a newcomer's
/// first place, and a full group of neighbours who each hold one still lets a newcomer in.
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
    Strangers(Headcount::Limits limits, std::uint32_t exempt, Clock::duration wait)
        : Heads(limits, exempt), Wait(wait) {}

    /// Starts a new count; who waits goes on waiting.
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
    /// Whether the caller may take that place: `own` is what the caller's group holds, `most` what the other's does.
    static bool GivesWay(int most, int own) { return most > 0 && (most >= own + 2 || own == 0); }
    /// `wholeAddress` if the address it came from waits, rather than its port alone.
    void Take(Held::iterator displaced, const Stranger& caller, std::optional<Stranger>& out, bool wholeAddress);
    bool Waits(Address from, Clock::time_point now) const;

    Headcount Heads;
    Held All; ///< By address, then port: a network's and an address's are each together.
    Clock::duration Wait;
    /// Until when those that gave way wait, by port, or by address with `WholeAddress` set. One entry for each that
    /// gave way during the last `Wait`, and never more than `MostWaiting`.
    std::map<std::uint64_t, Clock::time_point> Waiting;
};

} // namespace Wire
