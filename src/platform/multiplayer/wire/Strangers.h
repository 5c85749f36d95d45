#pragma once

#include "platform/multiplayer/wire/Headcount.h"
#include "platform/multiplayer/wire/Peers.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace Wire {

/// The places of callers who have shown a cookie but not yet finished the handshake, bounded in all, for each address
/// and for each network. What a group has asked of them is its places older than `finishing`, the time an honest
/// handshake may take, and its handshakes that ended unfinished during the last `RecordSpan`: given way, run out of
/// time or hung up (`Strike`, `Counted`). Where one of the bounds is reached, a caller takes the place of whoever there
/// has asked most, if that has asked at least two more than the caller's own has, or if the caller's own has asked
/// nothing: of a network among all, of an address in the caller's network, of a port at the caller's address (the ports
/// of an address share its record), a network giving way at whichever of its addresses comes first, since those that
/// hold its places answer for those that left its record; where nobody gives way among all, it may still take one
/// within its own network, and then at its own address, by the same rule. Whoever gives way gives up its oldest place
/// older than `finishing`, if it has one, and else its oldest; among those that would give way, whoever has asked most
/// goes first, then whoever holds most such older places, then whoever holds the oldest. The one that gave way, its
/// address (its port, where the caller shares its address), then waits `wait` before it may begin another, so that it
/// cannot take the place straight back.
///
/// So a burst of callers who finish within a second asks nothing and never gives way; one who holds places for
/// seconds, or keeps them young by renewing them, or leaves them to be taken and comes back from its network's other
/// addresses, soon has asked far more than it holds, and gives way to a neighbour who asks little, however slow that
/// one's handshake is; and a full group of neighbours who each hold one still lets a newcomer in once their places
/// are older than a handshake takes. A handshake that finishes leaves its place at once (`Finish`).
///
/// A caller that nobody gives way to is turned away, and its port, unless it is at the exempt address, is not heard
/// again for `TurnedAwayFor`: a place that comes free goes to whoever asks next, and so asking more often than a game
/// does wins nothing.
class Strangers {
public:
    using Clock = std::chrono::steady_clock;

    /// How long a handshake that ended unfinished counts against its address and network. Those of one address that
    /// end within `RecordSlice` of the first of them are recorded together, and forgotten together a span after that
    /// first one: so the record grows with the addresses that leave handshakes unfinished, not with how many they
    /// leave, and a flood from a few addresses cannot outrun it.
    static constexpr std::chrono::seconds RecordSpan{30};
    static constexpr std::chrono::seconds RecordSlice{5};
    /// Far more addresses than leave handshakes unfinished in a slice in any honest count, for every slice of a span;
    /// beyond it, the oldest are forgotten first.
    static constexpr std::size_t MostRecorded = 65536;
    /// Less than a game waits before it first asks again (100 ms), so that a port is heard about as often as a game
    /// asks, and a game loses none of its tries to it.
    static constexpr std::chrono::milliseconds TurnedAwayFor{90};

    struct Stranger {
        Address From;
        std::uint32_t ConnectId = 0;
        Clock::time_point Since;
        std::optional<PeerId> Peer; ///< Where it is held, once that is known.
    };

    /// `exempt` is the one address that counts only towards the whole, and is a network of its own.
    Strangers(Headcount::Limits limits, std::uint32_t exempt, Clock::duration wait, Clock::duration finishing)
        : Heads(limits, exempt), GaveWay(wait), TurnedAway(TurnedAwayFor), Finishing(finishing) {}
    /// It keeps its places in order by where they point.
    Strangers(const Strangers&) = delete;

    /// Starts a new count; who waits goes on waiting. The places stay as they are until it ends, and a place that is
    /// counted again is only marked, so that a count costs as much as what changed since the last, not as all it holds.
    void Clear();
    void Count(const Stranger& stranger);
    /// Ends the count: what held a place before it and is neither in it, nor finished, nor given way here, has ended
    /// unfinished, whether it ran out of time or hung up, and counts as `Strike` does.
    void Counted(Clock::time_point now);
    /// The handshake of the connect `connectId` from `from` is over, if it held a place.
    void Finish(Address from, std::uint32_t connectId);
    /// Whether a caller may take a place now, counting it if so; then `displaced` is whose place it takes, if anyone's.
    bool Admit(const Stranger& caller, std::optional<Stranger>& displaced);
    /// A handshake from `host` has ended unfinished at `when`.
    void Strike(std::uint32_t host, Clock::time_point when);

private:
    /// A place, with the count that last found it.
    struct Kept : Stranger {
        std::uint64_t Count = 0;
    };
    /// By address and port, then by connect.
    using Held = std::map<std::pair<std::uint64_t, std::uint32_t>, Kept>;
    using Span = std::pair<Held::iterator, Held::iterator>;

    /// Those of a range of addresses, in one or two spans: the exempt one is not part of it unless it is the whole
    /// range.
    std::array<Span, 2> Range(std::uint32_t firstHost, std::uint32_t lastHost);
    /// A group's places, as far as whose gives way goes.
    struct Group {
        int Strikes = 0;
        int Places = 0;
        int Ripe = 0; ///< Those older than `Finishing`.
        Held::iterator Oldest;
        Held::iterator OldestRipe;

        void Add(Held::iterator at, Clock::time_point ripeBefore);
        bool Young = false; ///< Whether its places younger than `Finishing` have asked too.
        int Asked() const { return (Young ? Places : Ripe) + Strikes; }
        /// Who of it would give way.
        Held::iterator Giving() const { return Ripe > 0 ? OldestRipe : Oldest; }
        /// Whether it would give way before `other`: by what it has asked, then by its older places, then by whose is
        /// older.
        bool Before(const Group& other) const {
            if (Places == 0 || other.Places == 0)
                return Places > other.Places;
            if (Asked() != other.Asked() || Ripe != other.Ripe)
                return Asked() != other.Asked() ? Asked() > other.Asked() : Ripe > other.Ripe;
            return Giving()->second.Since < other.Giving()->second.Since;
        }
        /// Whether it gives way to a caller whose own group has asked `own`, which may be `Anyone`.
        bool GivesWayTo(int own) const { return Places > 0 && (own == Anyone || Outnumbers(Asked(), own)); }
    };
    static constexpr int Anyone = -1;
    static bool Outnumbers(int asked, int own) { return asked > 0 && (asked >= own + 2 || own == 0); }

    /// Whichever address of the range gives way first to a caller whose own address, `ownHost`, has asked `own`, or a
    /// group of no places if none does.
    Group FirstToGiveWay(const std::array<Span, 2>& range, int own, std::uint32_t ownHost, bool young,
                         Clock::time_point now) const;
    /// Where a caller takes a place of another port of its address, of another address of its network, or of another
    /// network; false if nobody there gives way to it.
    bool TakeAtAddress(const Stranger& caller, std::optional<Stranger>& displaced);
    bool TakeInNetwork(const Stranger& caller, std::optional<Stranger>& displaced);
    bool TakeAmongNetworks(const Stranger& caller, std::optional<Stranger>& displaced);
    /// How many places of the address are older than a handshake takes, as of the last `Ripen`.
    int RipeAt(std::uint32_t host) const;
    /// Whether the caller took the place of the one of that group who gives way; `wholeAddress` if the address it came
    /// from then waits, rather than its port alone.
    bool Take(const Group& giving, const Stranger& caller, std::optional<Stranger>& out, bool wholeAddress);
    bool Waits(Address from, Clock::time_point now) const;
    void TurnAway(const Stranger& caller);
    /// The record of an address, and of its network, the exempt address being a network of its own.
    int StrikesAt(std::uint32_t host) const { return Recorded(host); }
    int StrikesIn(std::uint32_t host) const { return Recorded(NetworkKey(host)); }
    int Recorded(std::uint64_t key) const;
    std::uint64_t NetworkKey(std::uint32_t host) const;
    /// Forgets what ended before `RecordSpan` ago, and the oldest beyond `MostRecorded`.
    void Forget(Clock::time_point now);

    /// A place as it is ordered by age: by when it began, then as the places are walked.
    struct Aged {
        Clock::time_point Since;
        Held::key_type Order;
        Held::iterator At;

        bool operator<(const Aged& other) const {
            return Since != other.Since ? Since < other.Since : Order < other.Order;
        }
    };
    /// Among all, the places are walked in the order of their addresses, and each run of one network's is a group of
    /// its own. So a network is one group, but for the exempt address, which is a network of its own: while it holds a
    /// place, it parts its neighbours in two. Parts are kept for the neighbours below it, for it and for those above
    /// it, each with its places by age and how many of them are ripe.
    struct Part {
        std::set<Aged> Places;
        int Ripe = 0;
    };
    /// What decides whether a group gives way before another among all (`Group::Before`), kept in that order as places
    /// are taken, given back and ripen, so that no caller's choice walks the places: the first that is not the caller's
    /// network gives way, if any does.
    struct Rank {
        int Asked = 0;
        int Ripe = 0;
        Aged Oldest;
        std::uint64_t Group = 0; ///< Of its first part, which is where it comes in the walk.

        bool operator<(const Rank& other) const;
    };
    /// An address's places by port, each port with its places by age and how many of them are ripe, and its ports in
    /// the order in which they give way to another port of the address: by how many ripe places they hold, then by
    /// whose oldest is older (`TakeAtAddress`).
    struct Port {
        std::set<Aged> Places;
        int Ripe = 0;
    };
    struct PortRank {
        int Ripe = 0;
        Aged Oldest;

        bool operator<(const PortRank& other) const {
            return Ripe != other.Ripe ? Ripe > other.Ripe : Oldest < other.Oldest;
        }
    };
    struct Ports {
        std::unordered_map<std::uint16_t, Port> Each;
        std::set<PortRank> Ranked;
        int Ripe = 0;
    };
    /// Keeps the rank of the port of the place `at` while `change` alters it.
    template <class Change>
    void ChangePort(Held::iterator at, Change change);
    std::uint64_t PartOf(std::uint32_t host) const;
    /// The network of a group, as `TakeAmongNetworks` tells networks apart, and the key of its record.
    static std::uint64_t NetworkOfGroup(std::uint64_t group);
    static std::uint64_t RecordOfGroup(std::uint64_t group);
    /// Keep the parts and the ranks as a place is taken or given back.
    void Hold(const Stranger& stranger);
    void Release(Held::iterator at);
    /// Counts as ripe the places that began at `ripeBefore` or before, and only those.
    void Ripen(Clock::time_point ripeBefore);
    /// Since the places of the part `key` have changed, or the record of its network.
    void Rerank(std::uint64_t key);
    /// Ranks the group `key` of those parts, if it holds any place.
    void RankGroup(std::uint64_t key, std::initializer_list<std::uint64_t> parts);
    void Unrank(std::uint64_t key);

    Headcount Heads;
    Held All; ///< By address, then port: a network's and an address's are each together.
    std::unordered_map<std::uint32_t, Ports> Addresses;
    std::uint64_t Counts = 0; ///< How many counts have begun.
    std::unordered_map<std::uint64_t, Part> Parts;
    std::set<Rank> Ranked;
    std::unordered_map<std::uint64_t, std::set<Rank>::iterator> Ranks; ///< By group.
    /// All places by age; those before `Unripe` began at `RipeBefore` or before.
    std::set<Aged> Ages;
    std::set<Aged>::iterator Unripe = Ages.end();
    Clock::time_point RipeBefore = Clock::time_point::min();
    /// Until when those that were made to wait for as long as one another wait, by port or by address. One
    /// entry for each that was made to wait during the last such while, and never more than `MostWaiting`.
    class Pauses {
    public:
        explicit Pauses(Clock::duration length) : Length(length) {}
        void Set(std::uint64_t key, Clock::time_point now);
        bool Holds(std::uint64_t key, Clock::time_point now) const;
        /// Ends those that are over.
        void LetOff(Clock::time_point now);

    private:
        /// Ends the wait that was set first.
        void LetOffFirst();

        Clock::duration Length;
        std::unordered_map<std::uint64_t, Clock::time_point> Until;
        /// The same, in the order they were set, which is the order they end in; one that was set again since is
        /// passed over.
        std::deque<std::pair<Clock::time_point, std::uint64_t>> Ending;
    };
    /// Those that gave way, for `wait`, and those that were turned away.
    Pauses GaveWay;
    Pauses TurnedAway;
    Clock::duration Finishing;
    /// The handshakes that ended unfinished, by address and slice, in the order their slices began; and how many of
    /// them each address and each network has.
    struct Struck {
        Clock::time_point Since;
        std::uint32_t Host = 0;
        int Count = 0;
    };
    std::deque<Struck> Record;
    /// How many were ever forgotten, which tells where in `Record` the slice that `Latest` names lies.
    std::uint64_t ForgottenSlices = 0;
    /// The newest slice of each address, as its place among all that were ever recorded.
    std::unordered_map<std::uint32_t, std::uint64_t> Latest;
    std::unordered_map<std::uint64_t, int> Strikes;
    /// At least the worst record of any network: it is counted again at `Clear` once a strike has been forgotten.
    int WorstNetwork = 0;
    bool Forgotten = false;
};

} // namespace Wire
