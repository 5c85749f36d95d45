#include "platform/multiplayer/wire/Transport.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace Wire {
namespace {

constexpr int Channel = 0;
constexpr auto RoundInterval = 100ms;
/// Time in which this side was not polling says nothing about the other side.
constexpr auto LongestRound = 500ms;
constexpr auto FarewellPatience = 2s;
constexpr enet_uint32 FirstRetryMs = 100;
constexpr enet_uint32 LibraryTimeoutMs = 2 * MaxPatienceSeconds * 1000;
constexpr std::size_t MaxUnreadBytes = 256 * 1024;
constexpr int SocketBufferBytes = 4 * 1024 * 1024;

/// The limit of the transport that is being polled; the library's hook carries no context.
thread_local int PolledPeersPerAddress = Transport::MaxPeers;

ENetAddress ToNative(Address address) {
    return {htonl(address.Host), enet_uint16(address.Port)};
}

Address FromNative(const ENetAddress& address) {
    return {ntohl(address.host), address.port};
}

int ApplyAddressLimit(ENetHost* host, ENetEvent*) {
    host->duplicatePeers = FromNative(host->receivedAddress).IsLoopback() ? Transport::MaxPeers : PolledPeersPerAddress;
    return 0;
}

ENetHost* MakeHost(const ENetAddress* address, int peers) {
    static const bool ready = enet_initialize() == 0;
    return ready ? enet_host_create(address, std::size_t(peers), Channel + 1, 0, 0) : nullptr;
}

} // namespace

std::optional<Address> Resolve(const std::string& host, int port) {
    ENetAddress native{};
    if (enet_address_set_host(&native, host.c_str()) != 0)
        return std::nullopt;
    return Address{ntohl(native.host), port};
}

std::optional<Address> ParseAddress(const std::string& host, int port) {
    in_addr native{};
    if (inet_pton(AF_INET, host.c_str(), &native) != 1)
        return std::nullopt;
    return Address{ntohl(native.s_addr), port};
}

std::string HostText(Address address) {
    const in_addr native{htonl(address.Host)};
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &native, text, sizeof text);
}

std::unique_ptr<Transport> Transport::Open(int peers) {
    ENetHost* host = MakeHost(nullptr, peers);
    return std::unique_ptr<Transport>(host ? new Transport(*host, 0) : nullptr);
}

std::unique_ptr<Transport> Transport::Listen(Address address, int peers, int peersPerAddress) {
    const ENetAddress native = ToNative(address);
    ENetHost* host = MakeHost(&native, peers);
    return std::unique_ptr<Transport>(host ? new Transport(*host, peersPerAddress) : nullptr);
}

Transport::Transport(ENetHost& host, int peersPerAddress)
    : Host(host), PeersPerAddress(peersPerAddress), Watches(host.peerCount), Outgoing(host) {
    Host.checksum = enet_crc32;
    Host.intercept = ApplyAddressLimit;
    Host.maximumPacketSize = MaxMessageBytes;
    Host.maximumWaitingData = MaxUnreadBytes;
    enet_socket_set_option(Host.socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
    enet_socket_set_option(Host.socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    fcntl(Host.socket, F_SETFD, FD_CLOEXEC);
}

Transport::~Transport() {
    Flush();
    for (ENetPeer& peer : std::span(Host.peers, Host.peerCount))
        enet_peer_disconnect_now(&peer, enet_uint32(DisconnectCause::Closed));
    enet_host_destroy(&Host);
}

Address Transport::LocalAddress() const {
    return FromNative(Host.address);
}

PeerId Transport::Connect(Address address, int version) {
    const ENetAddress native = ToNative(address);
    ENetPeer* peer = enet_host_connect(&Host, &native, Channel + 1, enet_uint32(version));
    peer->roundTripTime = FirstRetryMs;
    const PeerId id = PeerId(peer - Host.peers);
    Welcome(id);
    return id;
}

void Transport::Welcome(PeerId id) {
    Watches[id] = {.Known = true};
    // The library notices a loss only at its ever rarer retries, so `DropSilent` does the timing.
    enet_peer_timeout(&Host.peers[id], 0, LibraryTimeoutMs, LibraryTimeoutMs);
}

void Transport::Poll(PeerListener& listener, std::chrono::milliseconds wait) {
    PolledPeersPerAddress = PeersPerAddress;
    ENetEvent event;
    // A service call visits every peer, so it is made once for a whole batch of events.
    for (int found = enet_host_service(&Host, &event, enet_uint32(wait.count())); found > 0;
         found = enet_host_check_events(&Host, &event)) {
        const PeerId id = PeerId(event.peer - Host.peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (!Watches[id].Known)
                Welcome(id);
            // One slow frame would otherwise make the library thin out the positions for seconds.
            event.peer->packetThrottleDeceleration = 0;
            listener.OnConnect(id, FromNative(event.peer->address), int(event.data));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            if (Watches[id].Known)
                listener.OnMessage(id, {packet->data, packet->dataLength});
        } else if (std::exchange(Watches[id], {}).Known) {
            listener.OnDisconnect(id, DisconnectCause(event.data));
        }
    }
    Outgoing.MoveOn();
    // Any new connection has the library tell every peer, in a reliable message each, the host's bandwidth, of which
    // there is no limit to tell; a peer that reads nothing would hold one more of them a second.
    Host.recalculateBandwidthLimits = 0;
    DropSilent(listener);
}

void Transport::DropSilent(PeerListener& listener) {
    const Clock::time_point now = Clock::now();
    if (now - LastRound < RoundInterval)
        return;
    const Clock::duration elapsed = std::min<Clock::duration>(now - std::exchange(LastRound, now), LongestRound);

    for (PeerId id = 0; id < PeerId(Watches.size()); ++id) {
        ENetPeer& peer = Host.peers[id];
        Watch& watch = Watches[id];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED && !watch.Known) {
            watch = {};
            continue;
        }
        const bool heard = std::exchange(watch.LastHeard, peer.lastReceiveTime) != peer.lastReceiveTime;
        watch.Silence = heard ? Clock::duration() : watch.Silence + elapsed;
        if (watch.Silence <= watch.Patience && !Outgoing.Overfull(id))
            continue;
        enet_peer_disconnect_now(&peer, enet_uint32(DisconnectCause::Timeout));
        if (std::exchange(watch, {}).Known)
            listener.OnDisconnect(id, DisconnectCause::Timeout);
    }
}

void Transport::Flush() {
    enet_host_flush(&Host);
}

void Transport::Send(PeerId peer, ByteView message, Delivery delivery) {
    Outgoing.Send(peer, message, delivery);
}

void Transport::Disconnect(PeerId peer, DisconnectCause cause) {
    Watches[peer] = {.Patience = FarewellPatience};
    enet_peer_disconnect(&Host.peers[peer], enet_uint32(cause));
}

void Transport::SetPatience(PeerId peer, std::chrono::milliseconds patience) {
    Watches[peer].Patience = patience;
}

} // namespace Wire
