#pragma once

#include "BrambleFramework/crypto/Base64.h"

/// Bit i goes to byte i / 8, at place i % 8 from the least significant.
inline Bytes PackBits(const std::vector<bool>& bits) {
    Bytes bytes((bits.size() + 7) / 8);
    for (std::size_t i = 0; i < bits.size(); ++i)
        bytes[i / 8] |= bits[i] << i % 8;
    return bytes;
}

inline std::vector<bool> UnpackBits(std::span<const std::uint8_t> bytes) {
    std::vector<bool> bits(bytes.size() * 8);
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = bytes[i / 8] >> i % 8 & 1;
    return bits;
}
