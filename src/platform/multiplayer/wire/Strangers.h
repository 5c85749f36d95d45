#pragma once

#include <cstdint>
#include <unordered_map>

namespace Wire {

/// Keeps count of the connections that have shown a cookie but not yet finished their handshake, and keeps them few:
/// a few from one address, somewhat more from one /24, and a quarter of all places, so that the rest stay free for
/// those who finish.
class Strangers {
public:
    static constexpr int PerAddress = 4;
    static constexpr int PerBlock = 16; ///< Addresses that share their first 24 bits.

    /// `exempt` is the one address that counts only towards the whole.
    Strangers(int places, std::uint32_t exempt) : Most(places / 4), Exempt(exempt) {}

    /// Starts a new count.
    void Clear();
    void Count(std::uint32_t host);
    /// Counts it too if there is room.
    bool Admit(std::uint32_t host);

private:
    int Most;
    std::uint32_t Exempt;
    int All = 0;
    std::unordered_map<std::uint32_t, int> ByAddress;
    std::unordered_map<std::uint32_t, int> ByBlock;
};

} // namespace Wire
