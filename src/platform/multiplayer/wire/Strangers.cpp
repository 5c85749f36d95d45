#include "platform/multiplayer/wire/Strangers.h"

#include <algorithm>

namespace Wire {
namespace {

std::uint64_t Key(Address address) {
    return std::uint64_t(address.Host) << 16 | std::uint64_t(address.Port & 0xFFFF);
}

std::uint64_t PortOf(const Strangers::Stranger& stranger) {
    return Key(stranger.From);
}

std::uint64_t AddressOf(const Strangers::Stranger& stranger) {
    return stranger.From.Host;
}

constexpr std::uint64_t WholeAddress = std::uint64_t(1) << 48;
/// Far more than give way in a wait in any honest count; beyond it, whoever has waited longest is let off first.
constexpr std::size_t MostWaiting = 4096;

} // namespace

void Strangers::Clear() {
    Heads.Clear();
    All.clear();
    std::erase_if(Waiting, [now = Clock::now()](const auto& waiting) { return waiting.second <= now; });
}

void Strangers::Count(const Stranger& stranger) {
    Heads.Count(stranger.From.Host);
    All.emplace(Key(stranger.From), stranger);
}

bool Strangers::Admit(const Stranger& caller, std::optional<Stranger>& displaced) {
    displaced.reset();
    const std::uint32_t host = caller.From.Host;
    const std::uint32_t exempt = Heads.ExemptAddress();
    if (Waits(caller.From, caller.Since))
        return false;
    switch (Heads.Reached(host)) {
    case Headcount::Bound::None:
        Count(caller);
        return true;
    case Headcount::Bound::Address: {
        const auto [begin, end] = Range(host, host);
        int own = 0;
        for (auto at = begin; at != end; ++at)
            own += at->second.From.Port == caller.From.Port;
        const auto [oldest, most] = OldestOfLargest(begin, end, PortOf, exempt);
        if (!GivesWay(most, own))
            return false;
        Take(oldest, caller, displaced, false);
        return true;
    }
    case Headcount::Bound::Network: {
        const auto [begin, end] = Range(host & ~0xFFu, host | 0xFFu);
        const auto [oldest, most] = OldestOfLargest(begin, end, AddressOf, exempt);
        if (!GivesWay(most, Heads.AtAddress(host)))
            return false;
        Take(oldest, caller, displaced, true);
        return true;
    }
    case Headcount::Bound::All: {
        const int most = Heads.Largest();
        if (!GivesWay(most, Heads.InNetwork(host)))
            return false;
        // Rare, as each such move leaves the networks more alike: a walk finds one that holds most.
        const auto largest =
            std::ranges::find_if(All, [&](const auto& held) { return Heads.InNetwork(held.second.From.Host) == most; });
        const std::uint32_t first = largest->second.From.Host;
        const auto [begin, end] = first == exempt ? Range(exempt, exempt) : Range(first & ~0xFFu, first | 0xFFu);
        Take(OldestOfLargest(begin, end, AddressOf, first == exempt ? 0 : exempt).first, caller, displaced, true);
        return true;
    }
    }
    return false;
}

std::pair<Strangers::Held::iterator, Strangers::Held::iterator> Strangers::Range(std::uint32_t firstHost,
                                                                                 std::uint32_t lastHost) {
    return {All.lower_bound(Key({firstHost, 0})), All.upper_bound(Key({lastHost, 0xFFFF}))};
}

std::pair<Strangers::Held::iterator, int> Strangers::OldestOfLargest(Held::iterator begin, Held::iterator end,
                                                                     std::uint64_t (*group)(const Stranger&),
                                                                     std::uint32_t skipped) {
    // The groups are each together, and a range that is full holds few.
    Held::iterator best = end;
    int most = 0;
    for (auto at = begin; at != end;) {
        const std::uint64_t id = group(at->second);
        Held::iterator oldest = end;
        int count = 0;
        for (; at != end && group(at->second) == id; ++at) {
            if (at->second.From.Host == skipped)
                continue;
            ++count;
            if (oldest == end || at->second.Since < oldest->second.Since)
                oldest = at;
        }
        if (count > most) {
            most = count;
            best = oldest;
        }
    }
    return {best, most};
}

void Strangers::Take(Held::iterator displaced, const Stranger& caller, std::optional<Stranger>& out,
                     bool wholeAddress) {
    out = displaced->second;
    const Address from = displaced->second.From;
    // The exempt address is bounded only in all, and so never made to wait as a whole.
    if (!wholeAddress || from.Host != Heads.ExemptAddress()) {
        if (Waiting.size() >= MostWaiting)
            Waiting.erase(std::ranges::min_element(Waiting, {}, [](const auto& waiting) { return waiting.second; }));
        Waiting[wholeAddress ? (WholeAddress | from.Host) : Key(from)] = caller.Since + Wait;
    }
    Heads.Uncount(displaced->second.From.Host);
    All.erase(displaced);
    Count(caller);
}

bool Strangers::Waits(Address from, Clock::time_point now) const {
    for (const std::uint64_t key : {Key(from), WholeAddress | from.Host})
        if (const auto found = Waiting.find(key); found != Waiting.end() && found->second > now)
            return true;
    return false;
}

} // namespace Wire
