#include "platform/multiplayer/wire/Fragments.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <cstddef>
#include <cstring>

namespace Wire {
namespace {

template <class Value>
Value Read(ByteView bytes, std::size_t at) {
    Value value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t Read16(ByteView bytes, std::size_t at) {
    return ntohs(Read<std::uint16_t>(bytes, at));
}

/// The bytes that follow a command of the given number, which begins at `at` and is whole.
std::size_t PayloadBytes(std::uint8_t number, ByteView datagram, std::size_t at) {
    switch (number) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        return Read16(datagram, at + offsetof(ENetProtocolSendReliable, dataLength));
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        return Read16(datagram, at + offsetof(ENetProtocolSendUnreliable, dataLength));
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        return Read16(datagram, at + offsetof(ENetProtocolSendUnsequenced, dataLength));
    default:
        return 0;
    }
}

} // namespace

bool CarriesFragment(ByteView datagram) {
    return FragmentNumber(datagram).has_value();
}

std::optional<std::uint32_t> FragmentNumber(ByteView datagram) {
    if (datagram.size() < sizeof(std::uint16_t))
        return std::nullopt;
    // Every host of ours sends a checksum after the header.
    const bool timed = Read16(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    std::size_t at = (timed ? sizeof(ENetProtocolHeader) : sizeof(std::uint16_t)) + sizeof(std::uint32_t);
    // The commands are walked as the library walks them, which stops at the first it cannot read.
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const std::uint8_t number = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size = number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(number) : 0;
        if (size == 0 || at + size > datagram.size())
            return std::nullopt;
        if (number == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
            return ntohl(Read<std::uint32_t>(datagram, at + offsetof(ENetProtocolSendFragment, fragmentNumber)));
        at += size + PayloadBytes(number, datagram, at);
    }
    return std::nullopt;
}

} // namespace Wire
