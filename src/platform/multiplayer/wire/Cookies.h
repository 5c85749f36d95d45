#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <array>
#include <functional>

namespace Wire {

/// Cookies for callers: a number that only someone who can receive at an address could learn, so that a listener
/// keeps nothing for a caller until it has shown one. Each is good for one to two lifetimes.
class CookieJar {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds Lifetime{30};

    /// `now` tells the time by which cookies age.
    explicit CookieJar(std::function<Clock::time_point()> now = Clock::now);

    std::uint32_t Make(Address caller, std::uint16_t peerIndex) const;
    bool Holds(std::uint32_t cookie, Address caller, std::uint16_t peerIndex) const;

private:
    std::uint32_t Make(Address caller, std::uint16_t peerIndex, std::int64_t epoch) const;
    std::int64_t Epoch() const;

    std::function<Clock::time_point()> Now;
    std::array<std::uint64_t, 2> Key;
};

} // namespace Wire
