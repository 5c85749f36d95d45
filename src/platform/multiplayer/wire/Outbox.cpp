/*
 * Puts a limit on how much ENet holds for each peer and accounts for all of it by line, by cause
 * and by network. Send wraps a message in a packet, counts it, and either hands it to ENet or
 * leaves it at the end of the line's list. When a packet is destroyed, by ENet or here, its free
 * callback Release takes the same amounts off again and marks a line that still has messages
 * waiting. MoveOn then hands on more for the marked lines, so it has to be called regularly for
 * waiting messages to leave.
 */
#include "platform/multiplayer/wire/Outbox.h"

#include "platform/multiplayer/wire/Headcount.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace Wire {
namespace {

constexpr int Channel = 0;

std::size_t PacketCost(const ENetPacket& packet) {
    return Outbox::Cost(packet.dataLength);
}

bool IsReliable(const ENetPacket& packet) {
    return packet.flags & ENET_PACKET_FLAG_RELIABLE;
}

} // namespace

Outbox::Outbox(ENetHost& host, std::uint32_t firstRetryMs)
    : Host(host), FirstRetryMs(firstRetryMs), Lines(host.peerCount) {
    // Lines gets its full size here and is not resized later, since parts keep pointers to their
    // lines and Release finds the Outbox through them.
    for (PeerId peer = 0; peer < PeerId(Lines.size()); ++peer) {
        Lines[peer].Box = this;
        Lines[peer].Peer = peer;
    }
}

Outbox::~Outbox() {
    for (Line& line : Lines)
        DropWaiting(line);
}

// Undoes what Send counted, for a packet that was delivered, refused or dropped alike. The order
// matters: the network is looked up through the part before the part may be erased, and the
// message record goes last because Unhold deletes it.
void Outbox::Release(ENetPacket* packet) {
    auto& message = *static_cast<Message*>(packet->userData);
    Part& part = *message.Of;
    Line& line = *part.Of;
    Outbox& box = *line.Box;
    line.Held -= PacketCost(*packet);
    box.HeldInLines -= PacketCost(*packet);
    if (const auto network = box.ByNetwork.find(part.Network); (network->second -= PacketCost(*packet)) == 0)
        box.ByNetwork.erase(network);
    if ((part.Held -= PacketCost(*packet)) == 0)
        line.Parts.erase(part.By);
    if (IsReliable(*packet)) {
        --line.Reliable;
        line.Freed += PacketCost(*packet);
    }
    box.Unhold(line, message);
    // What waits may have room now, or its connection has ended.
    if (line.HasWaiting() && !std::exchange(line.Ready, true))
        box.Ready.push_back(line.Peer);
}

void Outbox::Send(PeerId peer, ByteView message, Delivery delivery, PeerId cause) {
    Line& line = Lines[peer];
    if (line.HasWaiting() && !IsCurrent(peer, line))
        DropWaiting(line);
    if (line.HasWaiting() && delivery == Delivery::Droppable)
        return;

    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    if (!packet)
        return;
    const Clock::time_point now = Clock::now();
    // An existing part is left as it is, so its Since stays at the time when the cause began to
    // hold something. Pointers to parts stay valid as others come and go, because a std::map does
    // not move its elements.
    Part& part = line.Parts
                     .try_emplace(CauseOf(cause), Part{&line, CauseOf(cause), ntohl(Host.peers[cause].address.host),
                                                       NetworkOfCause(cause), now})
                     .first->second;
    Message& held = Hold(line, part, *packet, now);
    packet->userData = &held;
    packet->freeCallback = Release;
    // Taken before this message is added, so the share may be passed by one message. With 8000
    // bytes in the library, a 40-byte message costs 200 and is still handed over, making 8200; the
    // next reliable one waits, as 8200 is not below 8192.
    const std::size_t inLibrary = line.Held - line.Waiting;
    line.Held += PacketCost(*packet);
    part.Held += PacketCost(*packet);
    HeldInLines += PacketCost(*packet);
    ByNetwork[part.Network] += PacketCost(*packet);
    line.Reliable += IsReliable(*packet);
    // A droppable message is sent and freed at the next service, so it never piles up in the library.
    if (!line.HasWaiting() && (delivery == Delivery::Droppable || inLibrary < LibraryShareBytes))
        return Hand(peer, *packet);
    // Destroying the packet calls Release, which takes back the counts added above, so they must
    // be complete by now.
    if (Host.peers[peer].state != ENET_PEER_STATE_CONNECTED)
        return enet_packet_destroy(packet);
    // Only the first message to wait sets these. Later ones join the list behind it and are
    // reached through Newer.
    if (!line.HasWaiting()) {
        line.Connection = Host.peers[peer].connectID;
        line.Waits = &held;
    }
    line.Waiting += PacketCost(*packet);
}

void Outbox::MoveOn() {
    // Only a line that the library has freed something of can move on: the library holds its share of every other
    // line that has messages waiting.
    std::swap(Ready, Moving);
    // Handing over or dropping a packet can call Release, which may add to Ready. The swap keeps
    // that from changing the list being walked.
    for (const PeerId peer : Moving) {
        Line& line = Lines[peer];
        line.Ready = false;
        if (!IsCurrent(peer, line))
            DropWaiting(line);
        while (line.HasWaiting() && line.Held - line.Waiting < LibraryShareBytes) {
            // Waits moves on and Waiting shrinks before Hand, because a refused packet is
            // destroyed there along with its record. Held would otherwise drop while Waiting still
            // included it, and their unsigned difference could wrap.
            ENetPacket& packet = *std::exchange(line.Waits, line.Waits->Newer)->Packet;
            line.Waiting -= PacketCost(packet);
            Hand(peer, packet);
        }
    }
    Moving.clear();
}

std::optional<Outbox::Clock::time_point> Outbox::HeldSince(PeerId peer) const {
    const Message* oldest = Lines[peer].Oldest;
    return oldest ? std::optional(oldest->At) : std::nullopt;
}

std::optional<Outbox::Clock::time_point> Outbox::HandedSince(PeerId peer) const {
    // What the library has is the oldest part of the list, before what waits.
    const Line& line = Lines[peer];
    // Where the oldest message is also the first that waits, the library has nothing for this
    // peer.
    return line.Oldest && line.Oldest != line.Waits ? std::optional(line.Oldest->Handed) : std::nullopt;
}

Outbox::Message& Outbox::Hold(Line& line, Part& part, ENetPacket& packet, Clock::time_point now) {
    // Each record lives and dies with its message, so nothing that a crowd held outlives it.
    auto* message = new Message{.Of = &part, .Packet = &packet, .At = now, .Older = line.Newest};
    (line.Newest ? line.Newest->Newer : line.Oldest) = message;
    line.Newest = message;
    return *message;
}

// Leaves Waits alone, so a waiting message must be passed over there before its packet is
// destroyed.
void Outbox::Unhold(Line& line, Message& message) {
    // Acknowledgements may come in any order.
    (message.Older ? message.Older->Newer : line.Oldest) = message.Newer;
    (message.Newer ? message.Newer->Older : line.Newest) = message.Older;
    delete &message;
}

std::size_t Outbox::HeldFor(PeerId peer, PeerId cause) const {
    const auto found = Lines[peer].Parts.find(CauseOf(cause));
    return found == Lines[peer].Parts.end() ? 0 : found->second.Held;
}

Outbox::Most Outbox::MostHeldBy(PeerId peer, PeerId cause, std::size_t bytes) const {
    // The asking cause starts in the lead and keeps it on a tie. If it holds 300 and adds 200,
    // another cause needs more than 500 to replace it.
    Most most{cause, HeldFor(peer, cause) + bytes};
    for (const auto& [by, part] : Lines[peer].Parts)
        if (part.Held > most.Held)
            most = {Who(by), part.Held};
    return most;
}

std::size_t Outbox::HeldByNetwork(std::uint64_t network) const {
    const auto found = ByNetwork.find(network);
    return found == ByNetwork.end() ? 0 : found->second;
}

std::uint64_t Outbox::NetworkOfCause(PeerId cause) const {
    const std::uint32_t host = ntohl(Host.peers[cause].address.host);
    if (host != Loopback)
        return NetworkOf(host);
    // Above every /24.
    const auto [place, connection] = CauseOf(cause);
    // A /24 fits in 24 bits, so bit 56 keeps these keys apart from real networks. Place 3 with
    // connection 7 gives 2^56 + 3 * 2^32 + 7.
    return std::uint64_t(1) << 56 | std::uint64_t(place) << 32 | connection;
}

std::size_t Outbox::HeldBytes() const {
    return std::transform_reduce(Lines.begin(), Lines.end(), std::size_t(0), std::plus(),
                                 [](const Line& line) { return line.Held; });
}

void Outbox::Hand(PeerId peer, ENetPacket& packet) {
    ENetPeer& native = Host.peers[peer];
    // ENet does not take over a packet that it refuses, so it is destroyed here, and Release
    // corrects the counts.
    if (enet_peer_send(&native, Channel, &packet) != 0)
        return enet_packet_destroy(&packet);
    static_cast<Message*>(packet.userData)->Handed = Clock::now();
    if (FirstRetryMs == 0 || !IsReliable(packet))
        return;
    // The library times a command's first retry as it sends it, unless it has a time already; it queues the pieces of
    // a message last.
    const enet_uint32 wait = std::max(FirstRetryMs, native.roundTripTime + 4 * native.roundTripTimeVariance);
    ENetList& queued = native.outgoingCommands;
    // Walks back from the end of the queue and stops at the first command of another packet, so
    // only the pieces just queued get the new time.
    for (ENetListIterator at = enet_list_previous(enet_list_end(&queued)); at != enet_list_end(&queued);
         at = enet_list_previous(at)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        if (command.packet != &packet)
            break;
        command.roundTripTimeout = wait;
    }
}

void Outbox::DropWaiting(Line& line) {
    while (line.HasWaiting()) {
        // The next message is read before the packet is destroyed, since Release deletes the
        // record that links to it.
        ENetPacket* packet = std::exchange(line.Waits, line.Waits->Newer)->Packet;
        line.Waiting -= PacketCost(*packet);
        enet_packet_destroy(packet);
    }
}

Outbox::Cause Outbox::CauseOf(PeerId cause) const {
    return {cause, Host.peers[cause].connectID};
}

std::optional<PeerId> Outbox::Who(const Cause& by) const {
    const ENetPeer& native = Host.peers[by.first];
    // What a peer causes as it goes, such as the word of its leaving, is the gone's from the first.
    if (native.state != ENET_PEER_STATE_CONNECTED || native.connectID != by.second)
        return std::nullopt;
    return by.first;
}

// Connection is set when a line starts to wait, so the answer means something only while messages
// wait. MoveOn may ask without any, and DropWaiting then does nothing.
bool Outbox::IsCurrent(PeerId peer, const Line& line) const {
    const ENetPeer& native = Host.peers[peer];
    return native.state == ENET_PEER_STATE_CONNECTED && native.connectID == line.Connection;
}

} // namespace Wire
