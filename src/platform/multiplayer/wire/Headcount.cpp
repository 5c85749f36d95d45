/*
 * Raises and lowers a total, a count per address and a count per /24, and answers from them
 * whether one more place would pass a limit. Count checks no limit itself, so Reached or HasRoom
 * has to be asked first, and an Uncount must match an earlier Count of the same host. Resize keeps
 * a second table, sorted by size, in step with the network counts.
 */
#include "platform/multiplayer/wire/Headcount.h"

#include <algorithm>

namespace Wire {
namespace {

int Find(const std::unordered_map<std::uint32_t, int>& counts, std::uint32_t key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

/// Adds `by` to a count, forgetting it at 0.
void Add(std::unordered_map<std::uint32_t, int>& counts, std::uint32_t key, int by) {
    if (const int count = counts[key] += by; count <= 0)
        counts.erase(key);
}

} // namespace

void Headcount::Clear() {
    All = 0;
    ExemptCount = 0;
    ByAddress.clear();
    ByNetwork.clear();
    NetworksOfSize.clear();
}

void Headcount::Count(std::uint32_t host) {
    ++All;
    if (host == Exempt) {
        ++ExemptCount;
        return;
    }
    Add(ByAddress, host, 1);
    Resize(NetworkOf(host), 1);
}

void Headcount::Uncount(std::uint32_t host) {
    --All;
    if (host == Exempt) {
        --ExemptCount;
        return;
    }
    Add(ByAddress, host, -1);
    Resize(NetworkOf(host), -1);
}

// Moves the network from its old size to its new one: going from 2 to 3 takes one from the entry
// for 2 and adds one to the entry for 3. The old size must be read before Add changes it. Size 0
// gets no entry.
void Headcount::Resize(std::uint32_t network, int by) {
    const int before = Find(ByNetwork, network);
    if (before > 0 && --NetworksOfSize[before] == 0)
        NetworksOfSize.erase(before);
    Add(ByNetwork, network, by);
    if (before + by > 0)
        ++NetworksOfSize[before + by];
}

Headcount::Bound Headcount::Reached(std::uint32_t host) const {
    if (host != Exempt && AtAddress(host) >= Most.PerAddress)
        return Bound::Address;
    if (host != Exempt && InNetwork(host) >= Most.PerNetwork)
        return Bound::Network;
    return All >= Most.All ? Bound::All : Bound::None;
}

int Headcount::AtAddress(std::uint32_t host) const {
    return host == Exempt ? ExemptCount : Find(ByAddress, host);
}

int Headcount::InNetwork(std::uint32_t host) const {
    return host == Exempt ? ExemptCount : Find(ByNetwork, NetworkOf(host));
}

// The last key is the largest size only because Resize erases sizes that no network has any more.
int Headcount::Largest() const {
    return std::max(ExemptCount, NetworksOfSize.empty() ? 0 : NetworksOfSize.rbegin()->first);
}

} // namespace Wire
