#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <cstdint>

namespace Wire {

/// The CRC-32 that the library puts on every datagram (reflected, 0xEDB88320, sent high byte first), the same value
/// as its own but eight bytes at a time: a relay computes it twice for each datagram it takes and once for each it
/// sends.
std::uint32_t Checksum(const ENetBuffer* buffers, std::size_t count);

} // namespace Wire
