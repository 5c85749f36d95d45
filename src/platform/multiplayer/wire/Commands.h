#pragma once

#include "platform/multiplayer/wire/Codec.h"

#include <functional>

namespace Wire {

/// One command of a datagram, as the library reads it.
struct Command {
    std::uint8_t Number = 0; ///< Without its flags.
    bool Answered = false;   ///< It asks to be acknowledged, as the library does for each that asks.
    std::uint8_t Channel = 0;
    std::uint16_t ReliableSequence = 0; ///< For an unreliable one, the reliable message that it follows.
    ByteView Payload;
    std::size_t At = 0;    ///< Where the command begins in the datagram.
    std::size_t Bytes = 0; ///< With its payload.
};

/// Visits the commands of a datagram in order, as the library walks them, stopping at the first it cannot read or
/// where the visitor returns false. Every host of ours sends a checksum after the header.
void ForEachCommand(ByteView datagram, const std::function<bool(const Command&)>& visit);

} // namespace Wire
