#include "platform/multiplayer/wire/Checksum.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <random>
#include <vector>

namespace {

// Every peer checks the sum that the other side's library made, so ours must be the library's to the bit, however a
// datagram is split into buffers and wherever its pieces begin.
TEST(Checksum, IsTheLibrarysForEveryLengthSplitAndAlignment) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(1500 + 8);
    for (std::uint8_t& byte : bytes)
        byte = std::uint8_t(random());
    for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1391, 1400, 1500})
        for (std::size_t offset = 0; offset < 8; ++offset)
            for (std::size_t split : {std::size_t(0), length / 3, length}) {
                std::uint8_t* data = bytes.data() + offset;
                const ENetBuffer buffers[] = {{data, split}, {data + split, length - split}};
                EXPECT_EQ(Wire::Checksum(buffers, 2), enet_crc32(buffers, 2))
                    << length << " bytes from " << offset << ", split at " << split;
            }
}

} // namespace
