#include "platform/multiplayer/wire/Waiting.h"

#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Handshake.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace Wire {
namespace {

/// Those who had messages waiting are counted again this often, for connections that have ended.
constexpr enet_uint32 RecountMs = 100;
constexpr std::size_t MaxChannels = 8;

/// What the library keeps for the peer, waiting for its turn.
std::size_t Kept(const ENetPeer& peer) {
    std::size_t kept = 0;
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE)
        return kept;
    for (const ENetChannel& channel : std::span(peer.channels, peer.channelCount))
        for (const ENetList* list : {&channel.incomingReliableCommands, &channel.incomingUnreliableCommands})
            for (ENetListIterator at = enet_list_begin(list); at != enet_list_end(list); at = enet_list_next(at)) {
                const auto& command = *reinterpret_cast<const ENetIncomingCommand*>(at);
                kept += Waiting::Cost(command.packet ? command.packet->dataLength : 0);
            }
    return kept;
}

/// Whether the command would wait, as the library takes it after all before it; `last` is the channel's last reliable
/// message taken, and moves on with those that come next.
bool Waits(const Command& command, enet_uint16& last) {
    // How far ahead of the last one taken; the library drops those behind it, as duplicates.
    const enet_uint16 ahead = enet_uint16(command.ReliableSequence - last);
    if (command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && ahead == 1) {
        ++last;
        return false;
    }
    // An unreliable one that follows a reliable message not yet taken waits for it too.
    const bool sequenced = command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE ||
                           command.Number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE;
    return sequenced && ahead != 0 && ahead < 0x8000;
}

} // namespace

void Waiting::Sift(ENetHost& host, std::uint16_t index, std::size_t room) {
    Settle(host);
    if (ENET_TIME_DIFFERENCE(host.serviceTime, CountedAt) >= RecountMs) {
        for (const std::size_t holding : std::vector(Holding))
            Recount(host, holding);
        CountedAt = host.serviceTime;
    }
    const std::span<std::uint8_t> datagram(host.receivedData, host.receivedDataLength);
    const ENetPeer& peer = host.peers[index];
    // Whatever the peer's state: the commands that follow the one that finishes a handshake are taken as connected.
    std::array<enet_uint16, MaxChannels> last{};
    const std::size_t channels = std::min<std::size_t>(peer.channelCount, MaxChannels);
    for (std::size_t channel = 0; channel < channels; ++channel)
        last[channel] = peer.channels[channel].incomingReliableSequenceNumber;
    struct Piece {
        std::size_t At = 0;
        std::size_t Bytes = 0;
        bool Dropped = false;
    };
    // A command takes at least four bytes.
    std::array<Piece, ENET_PROTOCOL_MAXIMUM_MTU / 4> pieces;
    std::size_t pieceCount = 0;
    bool dropping = false;
    std::size_t added = 0;
    ForEachCommand(datagram, [&](const Command& command) {
        bool drop = false;
        if (command.Channel < channels && Waits(command, last[command.Channel])) {
            const std::size_t cost = Cost(command.Payload.size());
            drop = added + cost > room;
            added += drop ? 0 : cost;
        }
        dropping |= drop;
        pieces[pieceCount++] = {command.At, command.Bytes, drop};
        return pieceCount < pieces.size();
    });
    if (added > 0) {
        // Counted as if kept until the library has taken the datagram.
        Counts.resize(host.peerCount);
        if (Counts[index] == 0)
            Holding.push_back(index);
        Counts[index] += added;
        InAll += added;
    }
    if (added > 0 || Held(index) > 0)
        Unsettled = index;
    if (!dropping)
        return;
    std::size_t end = pieces[0].At;
    for (const Piece& piece : std::span(pieces.data(), pieceCount))
        if (!piece.Dropped) {
            std::memmove(datagram.data() + end, datagram.data() + piece.At, piece.Bytes);
            end += piece.Bytes;
        }
    // What follows the last command that can be read goes too, for the library to stop at as it would have.
    const std::size_t rest = pieces[pieceCount - 1].At + pieces[pieceCount - 1].Bytes;
    std::memmove(datagram.data() + end, datagram.data() + rest, datagram.size() - rest);
    end += datagram.size() - rest;
    host.receivedDataLength = end;
    Handshake::Reseal(datagram.first(end), peer.connectID);
}

void Waiting::Settle(ENetHost& host) {
    if (const std::optional<std::size_t> index = std::exchange(Unsettled, std::nullopt))
        Recount(host, *index);
}

void Waiting::Recount(ENetHost& host, std::size_t index) {
    Counts.resize(host.peerCount);
    const std::size_t kept = Kept(host.peers[index]);
    if (Counts[index] > 0 && kept == 0)
        std::erase(Holding, index);
    else if (Counts[index] == 0 && kept > 0)
        Holding.push_back(index);
    InAll = InAll - Counts[index] + kept;
    Counts[index] = kept;
}

} // namespace Wire
