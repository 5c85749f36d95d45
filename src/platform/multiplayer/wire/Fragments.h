#pragma once

#include "platform/multiplayer/wire/Codec.h"

#include <optional>

namespace Wire {

/// Whether a datagram carries a piece of a message too long for one datagram. A listener drops such datagrams unread:
/// nothing said to it is that long (`MaxWholeMessageBytes`), and the library would keep the whole of each unfinished
/// message from its first piece on, for as long as the connection lasts.
bool CarriesFragment(ByteView datagram);
/// The number within its message of the first such piece that the datagram carries.
std::optional<std::uint32_t> FragmentNumber(ByteView datagram);

} // namespace Wire
