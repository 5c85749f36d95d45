#pragma once

#include "platform/multiplayer/wire/Headcount.h"
#include "platform/multiplayer/wire/Peers.h"

#include <deque>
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
///
/// A place younger than `finishing`, the time an honest handshake may take, is spared while any group that gives way
/// holds one that is older: whoever holds most of those older places gives way first. A handshake that finishes
/// leaves its place at once (`Finish`), so a busy address's finished callers never make it seem to hold most.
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
    Strangers(Headcount::Limits limits, std::uint32_t exempt, Clock::duration wait, Clock::duration finishing)
        : Heads(limits, exempt), Wait(wait), Finishing(finishing) {}

    /// Starts a new count; who waits goes on waiting.
    void Clear();
    void Count(const Stranger& stranger);
    /// The handshake of the connect `connectId` from `from` is over, if it held a place.
    void Finish(Address from, std::uint32_t connectId);
    /// Whether a caller may take a place now, counting it if so; then `displaced` is whose place it takes, if anyone's.
    bool Admit(const Stranger& caller, std::optional<Stranger>& displaced);

private:
    using Held = std::multimap<std::uint64_t, Stranger>;

    /// Those of a range of addresses, which the exempt one is not part of unless it is the whole range.
    std::pair<Held::iterator, Held::iterator> Range(std::uint32_t firstHost, std::uint32_t lastHost);
    /// A group's places, as far as whose gives way goes.
    struct Group {
        int Places = 0;
        int Ripe = 0; ///< Those older than `Finishing`.
        Held::iterator Oldest;
        Held::iterator OldestRipe;

        void Add(Held::iterator at, Clock::time_point ripeBefore);
        /// Who of it would give way.
        Held::iterator Giving() const { return Ripe > 0 ? OldestRipe : Oldest; }
        /// Whether it would give way before `other`: by its older places, then by all it holds, then by whose is older.
        bool Before(const Group& other) const {
            if (Ripe != other.Ripe || Places != other.Places)
                return Ripe != other.Ripe ? Ripe > other.Ripe : Places > other.Places;
            return Places > 0 && Giving()->second.Since < other.Giving()->second.Since;
        }
    };

    /// Whichever group of the range gives way first to a caller whose own group holds `own`, or one of no places if
    /// none does; `group` tells each one's group. Those from `skipped` are of no group of the range.
    template <class GroupOf>
    Group FirstToGiveWay(Held::iterator begin, Held::iterator end, GroupOf group, std::uint32_t skipped, int own,
                         Clock::time_point now) const;
    /// Whether the caller may take that place: `own` is what the caller's group holds, `most` what the other's does.
    static bool GivesWay(int most, int own) { return most > 0 && (most >= own + 2 || own == 0); }
    /// `wholeAddress` if the address it came from waits, rather than its port alone.
    void Take(Held::iterator displaced, const Stranger& caller, std::optional<Stranger>& out, bool wholeAddress);
    bool Waits(Address from, Clock::time_point now) const;
    /// Ends the wait that was set first.
    void LetOff();

    Headcount Heads;
    Held All; ///< By address, then port: a network's and an address's are each together.
    Clock::duration Wait;
    Clock::duration Finishing;
    /// Until when those that gave way wait, by port, or by address with `WholeAddress` set. One entry for each that
    /// gave way during the last `Wait`, and never more than `MostWaiting`.
    std::map<std::uint64_t, Clock::time_point> Waiting;
    /// The same, in the order they were set, which is the order they end in; one that was set again since is passed
    /// over.
    std::deque<std::pair<Clock::time_point, std::uint64_t>> Ending;
};

} // namespace Wire
