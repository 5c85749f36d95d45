#include "platform/multiplayer/wire/Waiting.h"

#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Handshake.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace Wire {
namespace {

/// Those who had messages waiting are looked at this often, for connections that have ended or moved on.
constexpr enet_uint32 RecountMs = 100;
using Tally = Waiting::Tally;
constexpr std::size_t MaxChannels = Waiting::MaxChannels;

/// What the peer has waiting, counted only until it is more than its share.
Tally Held(const ENetPeer& peer) {
    Tally held;
    for (const ENetChannel& channel : std::span(peer.channels, peer.channelCount))
        for (const ENetList* list : {&channel.incomingReliableCommands, &channel.incomingUnreliableCommands})
            for (ENetListIterator at = enet_list_begin(list);
                 at != enet_list_end(list) && held.Messages <= Waiting::MaxMessagesPerPeer; at = enet_list_next(at)) {
                const auto& command = *reinterpret_cast<const ENetIncomingCommand*>(at);
                ++held.Messages;
                held.Bytes += command.packet ? command.packet->dataLength : 0;
            }
    return held;
}

/// The library's checksum of the datagram, computed with the connection's id in its place, as the sender did.
std::uint32_t Checksum(std::span<std::uint8_t> datagram, std::size_t at, std::uint32_t connectId) {
    std::uint32_t sent;
    std::memcpy(&sent, datagram.data() + at, sizeof sent);
    std::memcpy(datagram.data() + at, &connectId, sizeof connectId);
    const ENetBuffer buffer{datagram.data(), datagram.size()};
    const std::uint32_t checksum = enet_crc32(&buffer, 1);
    std::memcpy(datagram.data() + at, &sent, sizeof sent);
    return checksum;
}

/// Whether the command waits, as the library takes it after all before it; `last` is the channel's last reliable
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

void Waiting::Sift(ENetHost& host) {
    if (ENET_TIME_DIFFERENCE(host.serviceTime, CountedAt) >= RecountMs)
        Recount(host);
    const std::span<std::uint8_t> datagram(host.receivedData, host.receivedDataLength);
    const std::optional<std::uint16_t> index = Handshake::PeerIndexOf(datagram);
    if (!index || *index >= host.peerCount)
        return;
    const ENetPeer& peer = host.peers[*index];
    if (peer.address.host != host.receivedAddress.host || peer.address.port != host.receivedAddress.port ||
        peer.state != ENET_PEER_STATE_CONNECTED)
        return;

    std::array<enet_uint16, MaxChannels> last{};
    const std::size_t channels = std::min<std::size_t>(peer.channelCount, MaxChannels);
    for (std::size_t channel = 0; channel < channels; ++channel)
        last[channel] = peer.channels[channel].incomingReliableSequenceNumber;
    std::optional<std::reference_wrapper<Count>> count;
    struct Piece {
        std::size_t At = 0;
        std::size_t Bytes = 0;
        bool Dropped = false;
    };
    // A command takes at least four bytes.
    std::array<Piece, ENET_PROTOCOL_MAXIMUM_MTU / 4> pieces;
    std::size_t pieceCount = 0;
    bool dropping = false;
    ForEachCommand(datagram, [&](const Command& command) {
        bool drop = false;
        if (command.Channel < channels && Waits(command, last[command.Channel])) {
            if (!count)
                count = Counted(host, *index);
            Tally& held = count->get().Held;
            const Tally added{1, command.Payload.size()};
            drop = held.Messages + 1 > MaxMessagesPerPeer || held.Bytes + added.Bytes > MaxBytesPerPeer ||
                   InAll + added.Cost() > MaxBytesInAll;
            if (!drop) {
                ++held.Messages;
                held.Bytes += added.Bytes;
                InAll += added.Cost();
            }
        }
        dropping |= drop;
        pieces[pieceCount++] = {command.At, command.Bytes, drop};
        return pieceCount < pieces.size();
    });
    if (!dropping)
        return;
    const std::size_t checksumAt = pieces[0].At - sizeof(std::uint32_t);
    std::uint32_t sent;
    std::memcpy(&sent, datagram.data() + checksumAt, sizeof sent);
    if (Checksum(datagram, checksumAt, peer.connectID) != sent)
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
    const std::uint32_t resealed = Checksum(datagram.first(end), checksumAt, peer.connectID);
    std::memcpy(datagram.data() + checksumAt, &resealed, sizeof resealed);
}

Waiting::Count& Waiting::Counted(ENetHost& host, std::size_t index) {
    Counts.resize(host.peerCount);
    Count& count = Counts[index];
    const ENetPeer& peer = host.peers[index];
    const bool connected = peer.state == ENET_PEER_STATE_CONNECTED || peer.state == ENET_PEER_STATE_DISCONNECT_LATER;
    std::array<enet_uint16, MaxChannels> taken{};
    for (std::size_t channel = 0; channel < std::min<std::size_t>(peer.channelCount, MaxChannels); ++channel)
        taken[channel] = peer.channels[channel].incomingReliableSequenceNumber;
    if (connected && count.Connection == peer.connectID && count.Taken == taken)
        return count;
    InAll -= count.Held.Cost();
    count = {connected ? Held(peer) : Tally{}, peer.connectID, taken};
    InAll += count.Held.Cost();
    return count;
}

void Waiting::Recount(ENetHost& host) {
    for (std::size_t index = 0; index < Counts.size(); ++index)
        if (Counts[index].Held.Messages > 0)
            Counted(host, index);
    CountedAt = host.serviceTime;
}

} // namespace Wire
