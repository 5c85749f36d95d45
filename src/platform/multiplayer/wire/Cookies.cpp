#include "platform/multiplayer/wire/Cookies.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace Wire {

CookieJar::CookieJar() {
    if (RAND_bytes(Key.data(), int(Key.size())) != 1)
        throw std::runtime_error("no strong random numbers for the cookies");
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
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    HMAC(EVP_sha256(), Key.data(), int(Key.size()), reinterpret_cast<const std::uint8_t*>(message), sizeof message,
         digest, &size);
    std::uint32_t cookie;
    std::memcpy(&cookie, digest, sizeof cookie);
    return cookie;
}

std::int64_t CookieJar::Epoch() {
    return std::chrono::steady_clock::now().time_since_epoch() / Lifetime;
}

} // namespace Wire
