#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <array>

namespace Wire {

/// Cookies for callers: a number that only someone who can receive at an address could learn, so that a listener
/// keeps nothing for a caller until it has shown one. Each is good for one to two lifetimes.
class CookieJar {
public:
    static constexpr std::chrono::seconds Lifetime{30};

    CookieJar();

    std::uint32_t Make(Address caller, std::uint16_t peerIndex) const;
    bool Holds(std::uint32_t cookie, Address caller, std::uint16_t peerIndex) const;

private:
    std::uint32_t Make(Address caller, std::uint16_t peerIndex, std::int64_t epoch) const;
    static std::int64_t Epoch();

    std::array<std::uint64_t, 2> Key;
};

} // namespace Wire
