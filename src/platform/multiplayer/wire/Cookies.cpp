#include "platform/multiplayer/wire/Cookies.h"

#include <sys/random.h>

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Wire {
namespace {

/// SipHash-2-4 of whole 64-bit words: a keyed hash that is quick for short inputs, and whose output cannot be
/// foretold without the key.
std::uint64_t SipHash(const std::array<std::uint64_t, 2>& key, std::span<const std::uint64_t> words) {
    std::uint64_t v0 = key[0] ^ 0x736f6d6570736575, v1 = key[1] ^ 0x646f72616e646f6d;
    std::uint64_t v2 = key[0] ^ 0x6c7967656e657261, v3 = key[1] ^ 0x7465646279746573;
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
            v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
        }
    };
    const auto take = [&](std::uint64_t word) {
        v3 ^= word;
        rounds(2);
        v0 ^= word;
    };
    for (const std::uint64_t word : words)
        take(word);
    take(std::uint64_t(words.size() * sizeof(std::uint64_t)) << 56);
    v2 ^= 0xff;
    rounds(4);
    return v0 ^ v1 ^ v2 ^ v3;
}

} // namespace

CookieJar::CookieJar(std::function<Clock::time_point()> now) : Now(std::move(now)) {
    if (getrandom(Key.data(), sizeof Key, 0) != ssize_t(sizeof Key))
        throw std::runtime_error("no random numbers for the cookies");
}

std::uint32_t CookieJar::Make(Address caller, std::uint16_t peerIndex) const {
    return Make(caller, peerIndex, Epoch());
}

bool CookieJar::Holds(std::uint32_t cookie, Address caller, std::uint16_t peerIndex) const {
    const std::int64_t epoch = Epoch();
    return cookie == Make(caller, peerIndex, epoch) || cookie == Make(caller, peerIndex, epoch - 1);
}

std::uint32_t CookieJar::Make(Address caller, std::uint16_t peerIndex, std::int64_t epoch) const {
    // The caller's number for its connection goes in too, so that many connections from one socket differ.
    const std::uint64_t message[] = {std::uint64_t(epoch),
                                     std::uint64_t(caller.Host) << 32 | std::uint32_t(caller.Port), peerIndex};
    return std::uint32_t(SipHash(Key, message));
}

std::int64_t CookieJar::Epoch() const {
    return Now().time_since_epoch() / Lifetime;
}

} // namespace Wire
