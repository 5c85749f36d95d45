/*
 * Computes one CRC-32 over a list of buffers as if their bytes stood in a row. Tables built at
 * compile time let the main loop fold in eight bytes per step, and a byte loop takes what is left
 * of each buffer. The running remainder passes from one buffer to the next, so where the bytes are
 * split does not change the result.
 */
#include "platform/multiplayer/wire/Checksum.h"

#include <array>
#include <bit>
#include <cstring>

namespace Wire {
namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

/// The remainder of each byte, then of each byte followed by one to seven zero bytes.
constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder & 1 ? remainder >> 1 ^ 0xEDB88320u : remainder >> 1;
        tables[0][byte] = remainder;
    }
    for (std::size_t table = 1; table < tables.size(); ++table)
        for (std::uint32_t byte = 0; byte < 256; ++byte)
            tables[table][byte] = tables[table - 1][byte] >> 8 ^ tables[0][tables[table - 1][byte] & 0xFF];
    return tables;
}

constexpr Tables Remainders = MakeTables();

std::uint32_t Continue(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    for (; size >= 8; data += 8, size -= 8) {
        std::uint32_t low, high;
        std::memcpy(&low, data, 4);
        std::memcpy(&high, data + 4, 4);
        // Little-endian words: the first byte is the lowest.
        low ^= crc;
        // The first byte has seven more behind it in this step and takes table 7; the last has
        // none and takes table 0. The old remainder is 32 bits wide, so it mixes into the first
        // four bytes only.
        crc = Remainders[7][low & 0xFF] ^ Remainders[6][low >> 8 & 0xFF] ^ Remainders[5][low >> 16 & 0xFF] ^
              Remainders[4][low >> 24] ^ Remainders[3][high & 0xFF] ^ Remainders[2][high >> 8 & 0xFF] ^
              Remainders[1][high >> 16 & 0xFF] ^ Remainders[0][high >> 24];
    }
    for (; size > 0; ++data, --size)
        crc = crc >> 8 ^ Remainders[0][(crc ^ *data) & 0xFF];
    return crc;
}

static_assert(std::endian::native == std::endian::little, "the eight-byte steps read words low byte first");

} // namespace

std::uint32_t Checksum(const ENetBuffer* buffers, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const ENetBuffer* buffer = buffers; buffer != buffers + count; ++buffer)
        crc = Continue(crc, static_cast<const std::uint8_t*>(buffer->data), buffer->dataLength);
    // Inverted once, after the last buffer, and then put in network order, so its bytes can be
    // copied into a datagram as they are.
    return ENET_HOST_TO_NET_32(~crc);
}

} // namespace Wire
