#include "wire-by-hand/Holdings.h"

#include <enet/enet.h>

#include <span>

namespace Wire {

std::vector<Holding> Holdings::Of(const Transport& transport) {
    const ENetHost& host = transport.Host;
    std::vector<Holding> holdings(host.peerCount);
    for (std::size_t index = 0; index < host.peerCount; ++index) {
        const ENetPeer& peer = host.peers[index];
        Holding& holding = holdings[index];
        const auto count = [&holding](const ENetList& list) {
            for (ENetListIterator at = enet_list_begin(&list); at != enet_list_end(&list); at = enet_list_next(at)) {
                const auto& command = *reinterpret_cast<const ENetIncomingCommand*>(at);
                ++holding.MessagesFrom;
                holding.BytesFrom += command.packet ? command.packet->dataLength : 0;
            }
        };
        for (const ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
            count(channel.incomingReliableCommands);
            count(channel.incomingUnreliableCommands);
        }
        count(peer.dispatchedCommands);
        holding.BytesTo = transport.Outgoing.Held(PeerId(index));
    }
    return holdings;
}

} // namespace Wire
