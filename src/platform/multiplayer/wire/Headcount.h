#pragma once

#include <cstdint>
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

    /// `exempt` is the one address that counts only towards the whole.
    Headcount(Limits limits, std::uint32_t exempt) : Most(limits), Exempt(exempt) {}

    /// Starts a new count.
    void Clear();
    void Count(std::uint32_t host);
    bool HasRoom(std::uint32_t host) const;

private:
    Limits Most;
    std::uint32_t Exempt;
    int All = 0;
    std::unordered_map<std::uint32_t, int> ByAddress;
    std::unordered_map<std::uint32_t, int> ByNetwork;
};

} // namespace Wire
