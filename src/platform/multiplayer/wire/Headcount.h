#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

namespace Wire {

/// Keeps count of the places that callers hold, in all, from each address and from each network (the addresses that
/// share their first 24 bits), and keeps each count within its limit.
class Headcount {
public:
    struct Limits {
        int All = 0;
        int PerAddress = 0;
        int PerNetwork = 0;
    };

    /// The first bound that one more from an address would exceed.
    enum class Bound { None, Address, Network, All };

    /// `exempt` is the one address that counts only towards the whole.
    Headcount(Limits limits, std::uint32_t exempt) : Most(limits), Exempt(exempt) {}

    /// Starts a new count.
    void Clear();
    void Count(std::uint32_t host);
    void Uncount(std::uint32_t host);
    bool HasRoom(std::uint32_t host) const { return Reached(host) == Bound::None; }
    Bound Reached(std::uint32_t host) const;

    int InAll() const { return All; }
    int AtAddress(std::uint32_t host) const;
    /// For the exempt address, its own count: it is a network of its own.
    int InNetwork(std::uint32_t host) const;
    /// The most that any network holds, the exempt address counting as one.
    int Largest() const;
    std::uint32_t ExemptAddress() const { return Exempt; }

private:
    void Resize(std::uint32_t network, int by);

    Limits Most;
    std::uint32_t Exempt;
    int All = 0;
    int ExemptCount = 0;
    std::unordered_map<std::uint32_t, int> ByAddress;
    std::unordered_map<std::uint32_t, int> ByNetwork;
    std::map<int, int> NetworksOfSize; ///< How many networks hold each number of places.
};

/// The network that an address is counted in.
inline std::uint32_t NetworkOf(std::uint32_t host) {
    return host >> 8;
}

} // namespace Wire
