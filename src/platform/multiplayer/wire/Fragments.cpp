#include "platform/multiplayer/wire/Fragments.h"

#include "platform/multiplayer/wire/Commands.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <cstddef>
#include <cstring>

namespace Wire {

bool CarriesFragment(ByteView datagram) {
    return FragmentNumber(datagram).has_value();
}

std::optional<std::uint32_t> FragmentNumber(ByteView datagram) {
    std::optional<std::uint32_t> found;
    ForEachCommand(datagram, [&found](const Command& command) {
        if (command.Number != ENET_PROTOCOL_COMMAND_SEND_FRAGMENT &&
            command.Number != ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
            return true;
        // The piece's header ends just before its payload.
        std::uint32_t number;
        std::memcpy(&number,
                    command.Payload.data() - sizeof(ENetProtocolSendFragment) +
                        offsetof(ENetProtocolSendFragment, fragmentNumber),
                    sizeof number);
        found = ntohl(number);
        return false;
    });
    return found;
}

} // namespace Wire
