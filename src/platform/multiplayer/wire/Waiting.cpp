#include "platform/multiplayer/wire/Waiting.h"

#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Handshake.h"
#include "platform/multiplayer/wire/Pace.h"

#include <dlfcn.h>
#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace Wire {
namespace {

constexpr std::size_t MaxChannels = 8;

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

/// Whether the library would make a packet of the command, for the host's user.
bool IsMessage(const Command& command) {
    switch (command.Number) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        return true;
    default:
        return false;
    }
}

/// A reliable message that the library has taken already: it only acknowledges it again.
bool IsBehind(const Command& command, enet_uint16 last) {
    const enet_uint16 ahead = enet_uint16(command.ReliableSequence - last);
    return command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && (ahead == 0 || ahead >= 0x8000);
}

} // namespace

thread_local Waiting::Place* Waiting::Taking = nullptr;

Waiting::Waiting(std::size_t places) : Places(places) {
    for (std::size_t index = 0; index < places; ++index)
        Places[index] = {this, std::uint16_t(index)};
}

Waiting::Sifted Waiting::Sift(ENetHost& host, std::uint16_t index, std::size_t room, std::size_t budget, bool cut) {
    const std::span<std::uint8_t> datagram(host.receivedData, host.receivedDataLength);
    const ENetPeer& peer = host.peers[index];
    // Whatever the peer's state: the commands that follow the one that finishes a handshake are taken as connected.
    std::array<enet_uint16, MaxChannels> last{};
    const std::size_t channels = std::min<std::size_t>(peer.channelCount, MaxChannels);
    for (std::size_t channel = 0; channel < channels; ++channel)
        last[channel] = peer.channels[channel].incomingReliableSequenceNumber;
    struct Piece {
        std::size_t At;
        std::size_t Bytes;
        bool Dropped;
    };
    // A command takes at least four bytes. Left unset, as only those that the datagram holds are written and read: this
    // runs for every datagram.
    std::array<Piece, ENET_PROTOCOL_MAXIMUM_MTU / 4> pieces;
    std::size_t pieceCount = 0;
    bool dropping = false;
    std::size_t added = 0;
    Sifted sifted;
    bool paced = false, inTurn = false, tookOut = false;
    ForEachCommand(datagram, [&](const Command& command) {
        const bool inChannel = command.Channel < channels;
        const bool message = IsMessage(command) && !(inChannel && IsBehind(command, last[command.Channel]));
        // What the library answers costs the core as a message does, also a copy of one it has taken, which it only
        // acknowledges again, and whatever else asks to be acknowledged.
        const std::size_t cost = message ? Pace::Cost(command.Payload.size()) : command.Answered ? Pace::Cost(0) : 0;
        sifted.Asked += cost;
        // Once one goes, so do all that follow it, which would only wait for it.
        paced |= cost > 0 && sifted.Took + cost > budget;
        bool drop = cost > 0 && paced;
        if (!drop && inChannel) {
            if (Waits(command, last[command.Channel])) {
                // Those that follow one that the pace took out go too, until it comes again.
                drop = cut || added + Cost(command.Payload.size()) > room;
                added += drop ? 0 : Cost(command.Payload.size());
            } else {
                inTurn |= message && command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE;
            }
        }
        sifted.Took += drop ? 0 : cost;
        dropping |= drop;
        tookOut |= message && paced;
        pieces[pieceCount++] = {command.At, command.Bytes, drop};
        return pieceCount < pieces.size();
    });
    sifted.Cut = tookOut || (cut && !inTurn);
    Host = &host;
    Taking = &Places[index];
    if (!dropping)
        return sifted;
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
    return sifted;
}

void Waiting::Settle() {
    if (!Taking)
        return;
    // The library hands a message on by moving it to the end of the peer's list of those to be received, and only
    // the host's user takes them off: those it has handed on since are the last ones that are still counted.
    ENetList& handedOn = Taking->Of->Host->peers[Taking->Index].dispatchedCommands;
    for (ENetListIterator at = enet_list_previous(enet_list_end(&handedOn)); at != enet_list_end(&handedOn);
         at = enet_list_previous(at)) {
        ENetPacket* packet = reinterpret_cast<ENetIncomingCommand*>(at)->packet;
        if (!packet || packet->freeCallback != Release)
            break;
        Forget(*packet);
    }
    Taking = nullptr;
}

void Waiting::Made(ENetPacket& packet) {
    if (!Taking)
        return;
    packet.userData = Taking;
    packet.freeCallback = Release;
    Taking->Held += Cost(packet.dataLength);
    Taking->Of->InAll += Cost(packet.dataLength);
}

void Waiting::Release(ENetPacket* packet) {
    Forget(*packet);
}

void Waiting::Forget(ENetPacket& packet) {
    auto& place = *static_cast<Place*>(packet.userData);
    place.Held -= Cost(packet.dataLength);
    place.Of->InAll -= Cost(packet.dataLength);
    packet.freeCallback = nullptr;
    packet.userData = nullptr;
}

bool Waiting::Counts() {
    return dlsym(RTLD_NEXT, "enet_packet_create") &&
           dlsym(RTLD_DEFAULT, "enet_packet_create") == reinterpret_cast<void*>(&enet_packet_create);
}

} // namespace Wire

// The library makes a packet of each message it takes from a datagram, and frees it, through this one function, which
// the program's own definition here stands in for. The packet is made as the library makes it and only counted.
extern "C" ENetPacket* enet_packet_create(const void* data, std::size_t dataLength, enet_uint32 flags) {
    using Create = ENetPacket* (*)(const void*, std::size_t, enet_uint32);
    static const auto library = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "enet_packet_create"));
    ENetPacket* packet = library(data, dataLength, flags);
    if (packet)
        Wire::Waiting::Made(*packet);
    return packet;
}
