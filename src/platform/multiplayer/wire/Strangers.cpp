#include "platform/multiplayer/wire/Strangers.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Wire {
namespace {

std::uint64_t Key(Address address) {
    return std::uint64_t(address.Host) << 16 | std::uint64_t(address.Port & 0xFFFF);
}

constexpr std::uint64_t WholeAddress = std::uint64_t(1) << 48;
/// Far more than give way in a wait in any honest count; beyond it, whoever has waited longest is let off first.
constexpr std::size_t MostWaiting = 4096;

} // namespace

void Strangers::Clear() {
    ++Counts;
    const Clock::time_point now = Clock::now();
    GaveWay.LetOff(now);
    TurnedAway.LetOff(now);
    Forget(now);
    // Once a count, not each time a strike is forgotten, which may be at every strike.
    if (!std::exchange(Forgotten, false))
        return;
    WorstNetwork = 0;
    for (const auto& [key, strikes] : Strikes)
        if (key > std::numeric_limits<std::uint32_t>::max())
            WorstNetwork = std::max(WorstNetwork, strikes);
}

void Strangers::Strike(std::uint32_t host, Clock::time_point when) {
    const auto [latest, first] = Latest.try_emplace(host, ForgottenSlices + Record.size());
    if (!first && Record[latest->second - ForgottenSlices].Since > when - RecordSlice) {
        ++Record[latest->second - ForgottenSlices].Count;
    } else {
        latest->second = ForgottenSlices + Record.size();
        Record.push_back({when, host, 1});
    }
    ++Strikes[host];
    WorstNetwork = std::max(WorstNetwork, ++Strikes[NetworkKey(host)]);
    Rerank(PartOf(host));
    Forget(when);
}

void Strangers::Forget(Clock::time_point now) {
    while (!Record.empty() && (Record.size() > MostRecorded || Record.front().Since <= now - RecordSpan)) {
        const auto [since, host, count] = Record.front();
        Record.pop_front();
        if (const auto latest = Latest.find(host); latest != Latest.end() && latest->second == ForgottenSlices)
            Latest.erase(latest);
        ++ForgottenSlices;
        for (const std::uint64_t key : {std::uint64_t(host), NetworkKey(host)})
            if (const auto found = Strikes.find(key); found != Strikes.end() && (found->second -= count) <= 0)
                Strikes.erase(found);
        Rerank(PartOf(host));
        Forgotten = true;
    }
}

int Strangers::Recorded(std::uint64_t key) const {
    const auto found = Strikes.find(key);
    return found == Strikes.end() ? 0 : found->second;
}

std::uint64_t Strangers::NetworkKey(std::uint32_t host) const {
    // Above every address.
    return host == Heads.ExemptAddress() ? std::uint64_t(1) << 32 : std::uint64_t(1) << 33 | NetworkOf(host);
}

void Strangers::Pauses::Set(std::uint64_t key, Clock::time_point now) {
    while (Until.size() >= MostWaiting)
        LetOffFirst();
    Until[key] = now + Length;
    Ending.emplace_back(now + Length, key);
}

bool Strangers::Pauses::Holds(std::uint64_t key, Clock::time_point now) const {
    const auto found = Until.find(key);
    return found != Until.end() && found->second > now;
}

void Strangers::Pauses::LetOff(Clock::time_point now) {
    while (!Ending.empty() && Ending.front().first <= now)
        LetOffFirst();
}

void Strangers::Pauses::LetOffFirst() {
    const auto [until, key] = Ending.front();
    Ending.pop_front();
    if (const auto found = Until.find(key); found != Until.end() && found->second == until)
        Until.erase(found);
}

void Strangers::Count(const Stranger& stranger) {
    const auto held = All.find({Key(stranger.From), stranger.ConnectId});
    if (held == All.end()) {
        Heads.Count(stranger.From.Host);
        return Hold(stranger);
    }
    if (held->second.Since == stranger.Since) {
        held->second.Peer = stranger.Peer;
        held->second.Count = Counts;
        return;
    }
    // Its age as the count tells it, which orders it among the others.
    Release(held);
    Hold(stranger);
}

void Strangers::Counted(Clock::time_point now) {
    std::vector<Held::iterator> ended;
    for (auto at = All.begin(); at != All.end(); ++at)
        if (at->second.Count != Counts)
            ended.push_back(at);
    for (const Held::iterator at : ended) {
        const std::uint32_t host = at->second.From.Host;
        Heads.Uncount(host);
        Release(at);
        Strike(host, now);
    }
}

void Strangers::Finish(Address from, std::uint32_t connectId) {
    const auto held = All.find({Key(from), connectId});
    if (held == All.end())
        return;
    Heads.Uncount(from.Host);
    Release(held);
}

bool Strangers::Admit(const Stranger& caller, std::optional<Stranger>& displaced) {
    displaced.reset();
    if (Waits(caller.From, caller.Since))
        return false;
    const Headcount::Bound bound = Heads.Reached(caller.From.Host);
    if (bound == Headcount::Bound::None) {
        Count(caller);
        return true;
    }
    // Where nobody of a wider group gives way to the caller's, it may still take the place of one of its own group by
    // the same rule, so that what its neighbours have asked falls on them: among all, within its network, at its
    // address.
    if ((bound == Headcount::Bound::All && TakeAmongNetworks(caller, displaced)) ||
        (bound >= Headcount::Bound::Network && caller.From.Host != Heads.ExemptAddress() &&
         TakeInNetwork(caller, displaced)) ||
        TakeAtAddress(caller, displaced))
        return true;
    TurnAway(caller);
    return false;
}

void Strangers::TurnAway(const Stranger& caller) {
    // Not the other ports of its address, nor its neighbours: where one of them asks all the time, the others would
    // never be heard. Nor at the exempt address, whose callers are each of their own, and may share a port.
    if (caller.From.Host != Heads.ExemptAddress())
        TurnedAway.Set(Key(caller.From), caller.Since);
}

bool Strangers::TakeAtAddress(const Stranger& caller, std::optional<Stranger>& displaced) {
    Ripen(caller.Since - Finishing);
    const auto address = Addresses.find(caller.From.Host);
    if (address == Addresses.end())
        return false;
    const std::uint16_t port = std::uint16_t(caller.From.Port);
    const auto own = address->second.Each.find(port);
    const int asked = own == address->second.Each.end() ? 0 : own->second.Ripe;
    // The ports of one address share its record, so a port has asked what it holds of places older than a handshake
    // takes. The first port in their order that is not the caller's gives way, if any does: those after it have asked
    // no more.
    for (const PortRank& rank : address->second.Ranked) {
        if (rank.Oldest.At->second.From.Port == caller.From.Port)
            continue;
        if (!Outnumbers(rank.Ripe, asked))
            return false;
        return Take({.Places = 1, .Ripe = rank.Ripe, .Oldest = rank.Oldest.At, .OldestRipe = rank.Oldest.At}, caller,
                    displaced, false);
    }
    return false;
}

bool Strangers::TakeInNetwork(const Stranger& caller, std::optional<Stranger>& displaced) {
    const std::uint32_t host = caller.From.Host;
    // Between the addresses of a network, where each holds a few, a young place asks as an older one does: a newcomer
    // gets in beside neighbours who keep their places young, and they soon have a record that spares its own.
    const int own = Heads.AtAddress(host) + StrikesAt(host);
    return Take(FirstToGiveWay(Range(host & ~0xFFu, host | 0xFFu), own, host, true, caller.Since), caller, displaced,
                true);
}

bool Strangers::TakeAmongNetworks(const Stranger& caller, std::optional<Stranger>& displaced) {
    const std::uint32_t host = caller.From.Host;
    const std::uint32_t exempt = Heads.ExemptAddress();
    // The caller stands as its own address does, not as its network: its neighbours' record is theirs to answer for,
    // and falls on them when they ask again. The exempt address is a network of its own.
    Ripen(caller.Since - Finishing);
    const int own = RipeAt(host) + (host == exempt ? StrikesIn(host) : StrikesAt(host));
    // What the largest network holds is at least what it has asked of places older than a handshake takes.
    if (!Outnumbers(Heads.Largest() + WorstNetwork, own))
        return false;
    // The network that gives way first, among those that would, is the first of the parts in their order that is not
    // the caller's, if that one would: what it has asked only falls from there on. Then its address that does.
    const std::uint64_t network = NetworkOfGroup(PartOf(host));
    const auto first =
        std::ranges::find_if(Ranked, [&](const Rank& rank) { return NetworkOfGroup(rank.Group) != network; });
    if (first == Ranked.end() || !Outnumbers(first->Asked, own))
        return false;
    const std::uint32_t chosen = first->Oldest.At->second.From.Host;
    // Whichever of its addresses comes first. The network answers for what it has asked as a whole: its addresses that
    // hold places answer for those that left handshakes unfinished and hold none just now, or a network could keep its
    // places young at some addresses and its record at others, and never give way.
    return Take(FirstToGiveWay(chosen == exempt ? Range(exempt, exempt) : Range(chosen & ~0xFFu, chosen | 0xFFu),
                               Anyone, host, false, caller.Since),
                caller, displaced, true);
}

int Strangers::RipeAt(std::uint32_t host) const {
    const auto found = Addresses.find(host);
    return found == Addresses.end() ? 0 : found->second.Ripe;
}

void Strangers::Group::Add(Held::iterator at, Clock::time_point ripeBefore) {
    const Clock::time_point since = at->second.Since;
    if (Places++ == 0 || since < Oldest->second.Since)
        Oldest = at;
    if (since <= ripeBefore && (Ripe++ == 0 || since < OldestRipe->second.Since))
        OldestRipe = at;
}

std::array<Strangers::Span, 2> Strangers::Range(std::uint32_t firstHost, std::uint32_t lastHost) {
    const auto from = [this](std::uint32_t host) { return All.lower_bound({Key({host, 0}), 0}); };
    const auto to = [this](std::uint32_t host) { return All.lower_bound({Key({host, 0xFFFF}) + 1, 0}); };
    const std::uint32_t exempt = Heads.ExemptAddress();
    if (firstHost == lastHost || exempt < firstHost || exempt > lastHost)
        return {Span{from(firstHost), to(lastHost)}, Span{All.end(), All.end()}};
    // However many places the exempt address holds, the range's walk does not pass them.
    return {Span{from(firstHost), from(exempt)}, Span{to(exempt), to(lastHost)}};
}

bool Strangers::Rank::operator<(const Rank& other) const {
    if (Asked != other.Asked || Ripe != other.Ripe)
        return Asked != other.Asked ? Asked > other.Asked : Ripe > other.Ripe;
    return Oldest.Since != other.Oldest.Since ? Oldest.Since < other.Oldest.Since : Group < other.Group;
}

std::uint64_t Strangers::PartOf(std::uint32_t host) const {
    // In the order of the walk.
    const std::uint32_t exempt = Heads.ExemptAddress();
    const std::uint64_t network = std::uint64_t(NetworkOf(host)) << 2;
    if (NetworkOf(host) != NetworkOf(exempt) || host < exempt)
        return network;
    return network | (host == exempt ? 1 : 2);
}

std::uint64_t Strangers::NetworkOfGroup(std::uint64_t group) {
    return (group & 3) == 1 ? std::uint64_t(1) << 32 : group >> 2;
}

std::uint64_t Strangers::RecordOfGroup(std::uint64_t group) {
    // As `NetworkKey` has it.
    return (group & 3) == 1 ? std::uint64_t(1) << 32 : std::uint64_t(1) << 33 | group >> 2;
}

void Strangers::Hold(const Stranger& stranger) {
    const Held::iterator at =
        All.emplace(Held::key_type{Key(stranger.From), stranger.ConnectId}, Kept{stranger, Counts}).first;
    const Aged aged{stranger.Since, at->first, at};
    ChangePort(at, [&](Port& port) {
        port.Places.insert(aged);
        port.Ripe += aged.Since <= RipeBefore;
    });
    const std::uint64_t key = PartOf(stranger.From.Host);
    Part& part = Parts[key];
    part.Places.insert(aged);
    const auto in = Ages.insert(aged).first;
    if (aged.Since <= RipeBefore)
        ++part.Ripe;
    else if (Unripe == Ages.end() || aged < *Unripe)
        Unripe = in;
    Rerank(key);
}

void Strangers::Release(Held::iterator at) {
    const Aged aged{at->second.Since, at->first, at};
    const std::uint64_t key = PartOf(at->second.From.Host);
    const auto part = Parts.find(key);
    part->second.Places.erase(aged);
    part->second.Ripe -= aged.Since <= RipeBefore;
    if (part->second.Places.empty())
        Parts.erase(part);
    const auto in = Ages.find(aged);
    if (in == Unripe)
        ++Unripe;
    Ages.erase(in);
    ChangePort(at, [&](Port& port) {
        port.Places.erase(aged);
        port.Ripe -= aged.Since <= RipeBefore;
    });
    All.erase(at);
    Rerank(key);
}

void Strangers::Ripen(Clock::time_point ripeBefore) {
    RipeBefore = ripeBefore;
    for (; Unripe != Ages.end() && Unripe->Since <= ripeBefore; ++Unripe) {
        const std::uint64_t key = PartOf(Unripe->At->second.From.Host);
        ++Parts.at(key).Ripe;
        Rerank(key);
        ChangePort(Unripe->At, [](Port& port) { ++port.Ripe; });
    }
    while (Unripe != Ages.begin() && std::prev(Unripe)->Since > ripeBefore) {
        --Unripe;
        const std::uint64_t key = PartOf(Unripe->At->second.From.Host);
        --Parts.at(key).Ripe;
        Rerank(key);
        ChangePort(Unripe->At, [](Port& port) { --port.Ripe; });
    }
}

template <class Change>
void Strangers::ChangePort(Held::iterator at, Change change) {
    const Address from = at->second.From;
    Ports& address = Addresses[from.Host];
    const auto [entry, added] = address.Each.try_emplace(std::uint16_t(from.Port));
    Port& port = entry->second;
    if (!added)
        address.Ranked.erase({port.Ripe, *port.Places.begin()});
    address.Ripe -= port.Ripe;
    change(port);
    address.Ripe += port.Ripe;
    if (!port.Places.empty())
        address.Ranked.insert({port.Ripe, *port.Places.begin()});
    else if (address.Each.erase(std::uint16_t(from.Port)) && address.Each.empty())
        Addresses.erase(from.Host);
}

void Strangers::Rerank(std::uint64_t key) {
    if (key >> 2 != NetworkOf(Heads.ExemptAddress()))
        return RankGroup(key, {key});
    // The exempt address's neighbours are one group while it holds no place.
    const std::uint64_t below = key >> 2 << 2, exempt = below | 1, above = below | 2;
    if (!Parts.contains(exempt)) {
        Unrank(exempt);
        Unrank(above);
        return RankGroup(below, {below, above});
    }
    for (const std::uint64_t group : {below, exempt, above})
        RankGroup(group, {group});
}

void Strangers::RankGroup(std::uint64_t key, std::initializer_list<std::uint64_t> parts) {
    Unrank(key);
    int ripe = 0;
    std::optional<Aged> oldest;
    for (const std::uint64_t of : parts)
        if (const auto part = Parts.find(of); part != Parts.end()) {
            ripe += part->second.Ripe;
            if (!oldest || *part->second.Places.begin() < *oldest)
                oldest = *part->second.Places.begin();
        }
    if (!oldest)
        return;
    // The exempt address's callers are each of their own, so its record is not one caller's: among all it asks only by
    // its places older than a handshake takes. Else one of them who hung up straight after its acknowledgement would
    // have each of the others that are still shaking hands give way in turn to callers who have asked nothing, and
    // each that gave way would add to the record.
    const int recorded = (key & 3) == 1 ? 0 : Recorded(RecordOfGroup(key));
    Ranks.emplace(key, Ranked.insert({ripe + recorded, ripe, *oldest, key}).first);
}

void Strangers::Unrank(std::uint64_t key) {
    if (const auto found = Ranks.find(key); found != Ranks.end()) {
        Ranked.erase(found->second);
        Ranks.erase(found);
    }
}

Strangers::Group Strangers::FirstToGiveWay(const std::array<Span, 2>& range, int own, std::uint32_t ownHost, bool young,
                                           Clock::time_point now) const {
    // The addresses are each together, and a range that is full holds few.
    Group first{.Oldest = range[0].second, .OldestRipe = range[0].second};
    for (const auto& [begin, end] : range)
        for (auto at = begin; at != end;) {
            const std::uint32_t host = at->second.From.Host;
            Group one{.Strikes = StrikesAt(host), .Oldest = end, .OldestRipe = end, .Young = young};
            for (; at != end && at->second.From.Host == host; ++at)
                one.Add(at, now - Finishing);
            if (host != ownHost && one.GivesWayTo(own) && one.Before(first))
                first = one;
        }
    return first;
}

bool Strangers::Take(const Group& giving, const Stranger& caller, std::optional<Stranger>& out, bool wholeAddress) {
    if (giving.Places == 0)
        return false;
    const Held::iterator displaced = giving.Giving();
    out = displaced->second;
    const Address from = displaced->second.From;
    Strike(from.Host, caller.Since);
    // The exempt address is bounded only in all, and so never made to wait as a whole.
    if (!wholeAddress || from.Host != Heads.ExemptAddress())
        GaveWay.Set(wholeAddress ? (WholeAddress | from.Host) : Key(from), caller.Since);
    Heads.Uncount(displaced->second.From.Host);
    Release(displaced);
    Count(caller);
    return true;
}

bool Strangers::Waits(Address from, Clock::time_point now) const {
    for (const Pauses* pauses : {&GaveWay, &TurnedAway})
        if (pauses->Holds(Key(from), now) || pauses->Holds(WholeAddress | from.Host, now))
            return true;
    return false;
}

} // namespace Wire
