/*
 * Walks the ENet commands packed in one datagram and hands each to a visitor with its place, its
 * sequence number and its payload. A command's fixed part and then its payload are checked against
 * the end of the datagram before the visitor sees it, so a truncated one ends the walk. The
 * payload is a view into the datagram and is valid only while those bytes are.
 */
#include "platform/multiplayer/wire/Commands.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <cstddef>
#include <cstring>

namespace Wire {
namespace {

// Copied out because a field may stand at an odd address. The caller must have made sure that both
// bytes are there.
std::uint16_t Read16(ByteView bytes, std::size_t at) {
    std::uint16_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return ntohs(value);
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
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        return Read16(datagram, at + offsetof(ENetProtocolSendFragment, dataLength));
    default:
        return 0;
    }
}

} // namespace

void ForEachCommand(ByteView datagram, const std::function<bool(const Command&)>& visit) {
    if (datagram.size() < sizeof(std::uint16_t))
        return;
    const bool timed = Read16(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    // The sent time is present only when its flag is set, so the first command begins at byte 8
    // with it and at byte 6 without, counting the four of the checksum.
    std::size_t at = (timed ? sizeof(ENetProtocolHeader) : sizeof(std::uint16_t)) + sizeof(std::uint32_t);
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const std::uint8_t number = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        // The number is checked before the library looks up its size, and a size of 0 ends the
        // walk.
        const std::size_t size = number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(number) : 0;
        if (size == 0 || at + size > datagram.size())
            return;
        const std::size_t payload = PayloadBytes(number, datagram, at);
        if (at + size + payload > datagram.size())
            return;
        const Command command{number,
                              (datagram[at] & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) != 0,
                              datagram[at + offsetof(ENetProtocolCommandHeader, channelID)],
                              Read16(datagram, at + offsetof(ENetProtocolCommandHeader, reliableSequenceNumber)),
                              datagram.subspan(at + size, payload),
                              at,
                              size + payload};
        if (!visit(command))
            return;
        at += size + payload;
    }
}

} // namespace Wire
