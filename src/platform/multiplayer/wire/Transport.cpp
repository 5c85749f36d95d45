#include "platform/multiplayer/wire/Transport.h"

#include "platform/multiplayer/wire/Checksum.h"
#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Fragments.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <enet/time.h>
#include <fcntl.h>

#include <algorithm>
#include <limits>
#include <span>
#include <thread>
#include <tuple>
#include <utility>

using namespace std::chrono_literals;

namespace Wire {
namespace {

constexpr int Channel = 0;
constexpr auto RoundInterval = 100ms;
/// How long a listener gathers datagrams while they keep coming, at most, on their way through it.
constexpr auto BatchInterval = 500us;
/// The library reads no more in one service.
constexpr enet_uint32 DatagramsInOneService = 256;
/// Time in which this side was not polling says nothing about the other side.
constexpr auto LongestRound = 500ms;
constexpr auto FarewellPatience = 2s;
constexpr enet_uint32 FirstRetryMs = 100;
constexpr enet_uint32 RetryCeilingMs = 250;
constexpr enet_uint32 LibraryTimeoutMs = 2 * MaxPatienceSeconds * 1000;
constexpr std::size_t MaxUnreadBytes = 256 * 1024;
constexpr int SocketBufferBytes = 4 * 1024 * 1024;

// The library sends in pieces what is longer than a datagram less the headers of a piece and the checksum.
static_assert(MaxWholeMessageBytes == ENET_HOST_DEFAULT_MTU - sizeof(ENetProtocolHeader) -
                                          sizeof(ENetProtocolSendFragment) - sizeof(enet_uint32));

/// The library's hook for arriving datagrams carries no context.
thread_local Transport* Polled = nullptr;
/// The checksum of the datagram that has just been found intact and handed to the library, which checks it again.
thread_local std::optional<std::uint32_t> Vouched;

ENetAddress ToNative(Address address) {
    return {htonl(address.Host), enet_uint16(address.Port)};
}

Address FromNative(const ENetAddress& address) {
    return {ntohl(address.host), address.port};
}

bool IsHalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
}

/// The library waits twice as long before each retry, without end, so after an outage of some seconds nothing would
/// be said again until long after the way was open. While the peer is unheard, it retries at least this often.
enet_uint32 RetryCeiling(const ENetPeer& peer) {
    return std::max(RetryCeilingMs, 2 * peer.roundTripTime);
}

/// A peer that reads again has at once all that waited for it, rather than each message at its own ever later retry.
void HastenRetries(ENetPeer& peer) {
    ENetList& sent = peer.sentReliableCommands;
    bool hastened = false;
    for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent); at = enet_list_next(at)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        hastened |= command.roundTripTimeout > RetryCeiling(peer);
        command.roundTripTimeout = std::min(command.roundTripTimeout, RetryCeiling(peer));
    }
    if (hastened) {
        const auto& first = *reinterpret_cast<ENetOutgoingCommand*>(enet_list_begin(&sent));
        peer.nextTimeout = first.sentTime + first.roundTripTimeout;
    }
}

/// Whether the datagram carries more than one of a command that must be answered and that an honest peer has only one
/// of at a time, such as a ping: each would have its own answer.
bool AsksAgain(ByteView datagram) {
    std::uint32_t seen = 0;
    bool again = false;
    ForEachCommand(datagram, [&](const Command& command) {
        switch (command.Number) {
        case ENET_PROTOCOL_COMMAND_PING:
        case ENET_PROTOCOL_COMMAND_CONNECT:
        case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
        case ENET_PROTOCOL_COMMAND_DISCONNECT:
        case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT:
        case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE:
            again = seen & 1u << command.Number;
            seen |= 1u << command.Number;
            return !again;
        default:
            return true;
        }
    });
    return again;
}

bool IsPing(const ENetOutgoingCommand& command) {
    return (command.command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_PING;
}

ENetOutgoingCommand* FindPing(ENetList& list) {
    for (ENetListIterator at = enet_list_begin(&list); at != enet_list_end(&list); at = enet_list_next(at))
        if (IsPing(*reinterpret_cast<ENetOutgoingCommand*>(at)))
            return reinterpret_cast<ENetOutgoingCommand*>(at);
    return nullptr;
}

/// What a peer that has acknowledged nothing for a while is sent: everything held for it waits, and only a probe, one
/// small command, goes to it, whose answer shows that the way is open again (`HastenFirst`). A caller sends its probe
/// at least every retry ceiling, whatever comes from its peer, so that it finds the way open as soon as it is. A
/// listener sends its probe only in answer to a datagram from the peer (`AnswerWithProbe`), at most one for each, so
/// that one who never answers is sent nothing, and one who sends without reading is sent no more than it sends; a
/// caller whose way to the listener is open again has its probe answered at once.
void Probe(ENetPeer& peer, bool caller) {
    ENetList& sent = peer.sentReliableCommands;
    // What was sent since the last probe comes last, and a probe that was answered first: where neither is, a listener
    // has held back all that it holds already, as it does every round for every peer that is unheard.
    const auto heldBack = [](ENetListIterator at) {
        return reinterpret_cast<const ENetOutgoingCommand*>(at)->roundTripTimeout >= LibraryTimeoutMs;
    };
    if (!caller && !enet_list_empty(&sent) && heldBack(enet_list_begin(&sent)) &&
        heldBack(static_cast<ENetListIterator>(enet_list_back(&sent)))) {
        const auto& first = *reinterpret_cast<ENetOutgoingCommand*>(enet_list_begin(&sent));
        peer.nextTimeout = first.sentTime + first.roundTripTimeout;
        return;
    }
    ENetOutgoingCommand* probe = nullptr;
    for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent); at = enet_list_next(at)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        if (IsPing(command) && caller)
            probe = &command;
        else
            command.roundTripTimeout = std::max(command.roundTripTimeout, LibraryTimeoutMs);
    }
    if (probe) {
        // The library looks for due retries only once the first is due, and then walks them all; with the probe first
        // it next looks when the probe is due again.
        enet_list_insert(enet_list_begin(&sent), enet_list_remove(&probe->outgoingCommandList));
        probe->roundTripTimeout = std::min(probe->roundTripTimeout, RetryCeiling(peer));
    }
    if (!enet_list_empty(&sent)) {
        const auto& first = *reinterpret_cast<ENetOutgoingCommand*>(enet_list_begin(&sent));
        peer.nextTimeout = first.sentTime + first.roundTripTimeout;
    }
    if (caller && !probe && !FindPing(peer.outgoingCommands))
        enet_peer_ping(&peer);
}

/// A listener's answer to a datagram from a peer that is unheard: its probe goes again in this service, or a first one.
/// Once the service has sent it, `Probe` holds it back again.
void AnswerWithProbe(ENetPeer& peer, enet_uint32 now) {
    ENetList& sent = peer.sentReliableCommands;
    if (ENetOutgoingCommand* probe = FindPing(sent)) {
        enet_list_insert(enet_list_begin(&sent), enet_list_remove(&probe->outgoingCommandList));
        probe->roundTripTimeout = std::max<enet_uint32>(ENET_TIME_DIFFERENCE(now, probe->sentTime), 1);
        peer.nextTimeout = now;
    } else if (!FindPing(peer.outgoingCommands)) {
        enet_peer_ping(&peer);
    }
}

/// A peer that answers a probe has the oldest of what it holds at once, and the rest only once it has acknowledged that
/// (`Transport::Watch::Returning`): one who answers only probes is sent one message for each answer, not all it holds.
/// The oldest is the one the peer waits for, and the only one that it takes while it has no room for those ahead of it
/// (`Waiting`); a message that went again stands behind those sent after it.
std::optional<std::uint16_t> HastenFirst(ENetPeer& peer) {
    ENetList& sent = peer.sentReliableCommands;
    const enet_uint16 newest = peer.channels[Channel].outgoingReliableSequenceNumber;
    ENetOutgoingCommand* oldest = nullptr;
    for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent); at = enet_list_next(at)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        if (command.command.header.channelID == Channel &&
            (!oldest || enet_uint16(newest - command.reliableSequenceNumber) >
                            enet_uint16(newest - oldest->reliableSequenceNumber)))
            oldest = &command;
    }
    if (!oldest)
        return std::nullopt;
    oldest->roundTripTimeout = std::min(oldest->roundTripTimeout, RetryCeiling(peer));
    const enet_uint32 due = oldest->sentTime + oldest->roundTripTimeout;
    if (ENET_TIME_LESS(due, peer.nextTimeout))
        peer.nextTimeout = due;
    return oldest->reliableSequenceNumber;
}

bool StillHolds(ENetPeer& peer, std::uint16_t sequence) {
    ENetList& sent = peer.sentReliableCommands;
    for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent); at = enet_list_next(at)) {
        const auto& command = *reinterpret_cast<const ENetOutgoingCommand*>(at);
        if (command.command.header.channelID == Channel && command.reliableSequenceNumber == sequence)
            return true;
    }
    return false;
}

/// Silence beyond the patience that says nothing yet: the keep-alive that went unanswered may have been sent up to a
/// ping interval before the outage began, and the first retry to get through comes up to a ceiling after it ended.
std::chrono::milliseconds NoticeGrace(const ENetPeer& peer) {
    // The round trip is as the peer's acknowledgements make it seem, which a peer may make as long as it likes.
    const enet_uint32 roundTrip = std::min(peer.roundTripTime, RetryCeilingMs);
    return std::chrono::milliseconds(peer.pingInterval + std::max(RetryCeilingMs, 2 * roundTrip) + 2 * roundTrip) +
           RoundInterval;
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

std::unique_ptr<Transport> Transport::Open(int peers, std::optional<std::uint32_t> from) {
    const ENetAddress native = ToNative({from.value_or(0), 0});
    ENetHost* host = MakeHost(from ? &native : nullptr, peers);
    return std::unique_ptr<Transport>(host ? new Transport(*host, {}, std::nullopt) : nullptr);
}

std::unique_ptr<Transport> Transport::Listen(Address address, int peers, int peersPerAddress, int peersPerNetwork,
                                             std::chrono::milliseconds handshakeTime) {
    const ENetAddress native = ToNative(address);
    ENetHost* host = MakeHost(&native, peers);
    return std::unique_ptr<Transport>(
        host ? new Transport(*host, {peers, peersPerAddress, peersPerNetwork}, handshakeTime) : nullptr);
}

Transport::Transport(ENetHost& host, Headcount::Limits everyone, std::optional<std::chrono::milliseconds> listening)
    : Host(host), HalfOpen({int(host.peerCount) / 4, StrangersPerAddress, StrangersPerNetwork}, Loopback,
                           HalfOpenPatience, listening.value_or(HandshakeTime)),
      Everyone(everyone, Loopback), Ahead(host.peerCount), Core(host.peerCount), Watches(host.peerCount),
      Outgoing(host, listening ? RetryCeilingMs : 0) {
    if (listening)
        Cookies.emplace();
    // The library checks an arriving datagram as one buffer of what it has received, with the checksum in it replaced
    // by the seed, only once `Screen` has found that same datagram intact.
    Host.checksum = [](const ENetBuffer* buffers, std::size_t count) {
        if (count == 1 && Vouched && Polled && buffers->data == Polled->Host.receivedData)
            return *std::exchange(Vouched, std::nullopt);
        return Checksum(buffers, count);
    };
    Host.duplicatePeers = 0;
    // What arrives while no transport is polled, or another one, goes unread.
    Host.intercept = [](ENetHost* host, ENetEvent*) {
        return Polled && &Polled->Host == host && !Polled->Screen() ? 0 : 1;
    };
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
    PlacesInUse = std::max(PlacesInUse, std::size_t(id) + 1);
    Welcome(id);
    return id;
}

bool Transport::Screen() {
    Waiting::Settle();
    Vouched.reset();
    if (Admits()) {
        Vouched = Handshake::SealOf({Host.receivedData, Host.receivedDataLength});
        return false;
    }
    return true;
}

bool Transport::Admits() {
    // The library takes a connect only when it is the datagram that has been admitted below.
    Host.duplicatePeers = 0;
    const ByteView datagram(Host.receivedData, Host.receivedDataLength);
    if (const std::optional<std::uint16_t> index = Handshake::PeerIndexOf(datagram)) {
        // A listener takes no message in pieces, and keeps few waiting for their turn. Nobody answers what a datagram
        // longer than was agreed brings, nor a second ping in one: the answers would outweigh what asked for them.
        if (!Holds(*index, datagram) || (Cookies && CarriesFragment(datagram)) || AsksAgain(datagram))
            return false;
        if (Cookies) {
            const std::size_t budget = Core.Holds() ? Core.Room(*index, Clock::now()) : SIZE_MAX;
            const Waiting::Sifted sifted = Ahead.Sift(Host, *index, RoomToWait(*index), budget, Core.Cut(*index));
            Core.Took(*index, sifted.Asked, sifted.Took, sifted.Cut);
        }
        // What a listener sends one who does not answer is paid for by what that one sends (`Probe`).
        const Watch& watch = Watches[*index];
        ENetPeer& peer = Host.peers[*index];
        if (Cookies && watch.Known && IsUnheard(watch) && peer.state == ENET_PEER_STATE_CONNECTED) {
            AnswerWithProbe(peer, Host.serviceTime);
            Answered.push_back(*index);
        }
        return true;
    }
    if (const std::optional<Handshake::Retry> retry = Handshake::ReadRetry(datagram)) {
        TakeRetry(*retry);
        return false;
    }
    const std::optional<Handshake::Connect> connect = Cookies ? Handshake::ReadConnect(datagram) : std::nullopt;
    if (!connect)
        return false;

    const Address from = FromNative(Host.receivedAddress);
    if (connect->Data != Version) {
        // Told at once, since a game of another version may not know the cookie.
        Answer(Handshake::Refusal(*connect, DisconnectCause::WrongVersion));
        return false;
    }
    if (!Cookies->Holds(connect->ConnectId, from, connect->PeerIndex)) {
        Answer(Handshake::Write(
            Handshake::Retry{connect->PeerIndex, connect->ConnectId, Cookies->Make(from, connect->PeerIndex)}));
        return false;
    }
    // A copy of a connect that holds a place already: the library would throw it away.
    const Connection connection{from.Host, from.Port, connect->ConnectId};
    if (IsPlaced(connection))
        return false;
    // One that is turned away for now tries again soon, and its cookie still holds.
    std::optional<Strangers::Stranger> displaced;
    if (!Everyone.HasRoom(from.Host) || !HalfOpen.Admit({from, connect->ConnectId, Clock::now()}, displaced))
        return false;
    if (displaced)
        Displaced.push_back(*displaced);
    Everyone.Count(from.Host);
    Place(connection);
    Host.duplicatePeers = MaxPeers;
    return true;
}

bool Transport::Holds(std::uint16_t index, ByteView datagram) const {
    if (index >= Host.peerCount)
        return false;
    const ENetPeer& peer = Host.peers[index];
    // The library checks the same, but only once this hook has noted an arrival: a forged datagram must not count.
    // It would take a datagram of any size that it can read, and agrees to as large a one as the caller asks for.
    return datagram.size() <= std::min(peer.mtu, Host.mtu) && peer.state != ENET_PEER_STATE_DISCONNECTED &&
           peer.state != ENET_PEER_STATE_ZOMBIE && peer.address.host == Host.receivedAddress.host &&
           peer.address.port == Host.receivedAddress.port &&
           (peer.outgoingPeerID == ENET_PROTOCOL_MAXIMUM_PEER_ID ||
            Handshake::SessionOf(datagram) == peer.incomingSessionID) &&
           Handshake::IsSealed(datagram, peer.connectID);
}

std::size_t Transport::RoomToWait(PeerId peer) const {
    const std::size_t account = Account(peer);
    // Counted as it stands, since a datagram may bring a peer many messages at once.
    const std::size_t total = HeldOutgoing + Ahead.BytesInAll();
    // What is set aside for every account to have waiting is not for any one of them to take.
    constexpr std::size_t shared = TotalBytes - MaxPeers * GuaranteedBytes;
    const std::size_t room =
        std::min(account < ShareBytes ? ShareBytes - account : 0, total < shared ? shared - total : 0);
    return std::max(room, account < GuaranteedBytes ? GuaranteedBytes - account : 0);
}

void Transport::Answer(const Bytes& datagram) {
    const ENetBuffer buffer{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    enet_socket_send(Host.socket, &Host.receivedAddress, &buffer, 1);
}

void Transport::TakeRetry(const Handshake::Retry& retry) {
    if (retry.PeerIndex >= Host.peerCount)
        return;
    ENetPeer& peer = Host.peers[retry.PeerIndex];
    if (peer.state != ENET_PEER_STATE_CONNECTING || peer.connectID != retry.EchoedId ||
        peer.address.host != Host.receivedAddress.host || peer.address.port != Host.receivedAddress.port)
        return;
    peer.connectID = retry.Cookie;
    // The connect waits, sent or not, to be acknowledged: it goes again at once, with the cookie.
    for (ENetList* list : {&peer.sentReliableCommands, &peer.outgoingCommands})
        for (ENetListIterator at = enet_list_begin(list); at != enet_list_end(list); at = enet_list_next(at)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
            if ((command.command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT)
                continue;
            command.command.connect.connectID = retry.Cookie;
            if (list == &peer.sentReliableCommands) {
                command.sentTime = Host.serviceTime - FirstRetryMs;
                command.roundTripTimeout = FirstRetryMs;
                peer.nextTimeout = Host.serviceTime;
            }
        }
}

void Transport::Welcome(PeerId id) {
    Watches[id] = {.Known = true, .Freed = Outgoing.Freed(id)};
    Core.Welcome(std::size_t(id));
    // The library notices a loss only at its ever rarer retries, so `DropSilent` does the timing.
    enet_peer_timeout(&Host.peers[id], 0, LibraryTimeoutMs, LibraryTimeoutMs);
}

void Transport::Poll(PeerListener& listener, std::chrono::milliseconds wait) {
    Polled = this;
    // The library walks every place twice in each service, and once more to send what the listener said: while
    // datagrams keep coming, a listener gathers them for a while, so that it walks its places a few times for each
    // batch, however many datagrams and peers there are, rather than for each datagram.
    // One that took as many as the library takes in one service goes on at once, and so does a poll that may not wait.
    if (Cookies && wait > 0ms && !Behind)
        std::this_thread::sleep_until(LastService + BatchInterval);
    // What was said since the last service goes before any wait.
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    if (wait > 0ms && enet_socket_wait(Host.socket, &condition, 0) == 0 && !(condition & ENET_SOCKET_WAIT_RECEIVE)) {
        Flush();
        condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(Host.socket, &condition, enet_uint32(wait.count()));
    }
    const enet_uint32 received = Host.totalReceivedPackets;
    const Clock::time_point began = Clock::now();
    if (Service(listener))
        Flush();
    Behind = Host.totalReceivedPackets - received >= DatagramsInOneService;
    LastService = Clock::now();
    Outgoing.MoveOn();
    // Any new connection has the library tell every peer, in a reliable message each, the host's bandwidth, of which
    // there is no limit to tell; a peer that reads nothing would hold one more of them a second.
    Host.recalculateBandwidthLimits = 0;
    DropSilent(listener);
    if (Cookies) {
        const Clock::time_point now = Clock::now();
        Core.Measure(now, now - began, Behind);
    }
}

bool Transport::Service(PeerListener& listener) {
    // Without an event to fill, the library takes every datagram that has come rather than stopping at the first
    // connection that it completes, and keeps what it has to tell for the calls below, which walk no places.
    if (Cookies && Core.Holds())
        Core.Begin(Clock::now());
    {
        const Walk walk(*this);
        enet_host_service(&Host, nullptr, 0);
    }
    Waiting::Settle();
    for (const PeerId id : std::exchange(Answered, {}))
        if (Host.peers[id].state == ENET_PEER_STATE_CONNECTED)
            Probe(Host.peers[id], false);
    LetGoOfTheDisplaced(listener);
    bool told = false;
    for (ENetEvent event; enet_host_check_events(&Host, &event) > 0; told = true) {
        const PeerId id = PeerId(event.peer - Host.peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // A handshake has finished only once the library tells of its connection: one whose caller hangs up
            // before that, however soon after its acknowledgement, is counted as unfinished, and so is one whose
            // acknowledgement came behind a command the library stopped at.
            if (!Watches[id].Known) {
                const Address from = FromNative(event.peer->address);
                HalfOpen.Finish(from, event.peer->connectID);
                Located({from.Host, from.Port, event.peer->connectID}, id);
                Welcome(id);
            }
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
    LetGoOfTheDoomed(listener);
    return told;
}

void Transport::LetGoOfTheDisplaced(PeerListener& listener) {
    if (Displaced.empty())
        return;
    std::vector<PeerId> going;
    for (const Strangers::Stranger& stranger : Displaced) {
        // Still unfinished, in the place where it was found or, if it came since the last round, wherever it is.
        const auto held = [&](PeerId id) {
            const ENetPeer& peer = Host.peers[id];
            return !Watches[id].Known && IsHalfOpen(peer) && peer.connectID == stranger.ConnectId &&
                   FromNative(peer.address).Host == stranger.From.Host && peer.address.port == stranger.From.Port;
        };
        if (stranger.Peer && held(*stranger.Peer))
            going.push_back(*stranger.Peer);
        else if (!stranger.Peer)
            for (PeerId id = 0; id < PeerId(Host.peerCount); ++id)
                if (held(id)) {
                    going.push_back(id);
                    break;
                }
    }
    Displaced.clear();
    LetGo(going, listener, DisconnectCause::TooManyFromAddress);
}

void Transport::DropSilent(PeerListener& listener) {
    const Clock::time_point now = Clock::now();
    if (now - LastRound < RoundInterval)
        return;
    const Clock::duration elapsed = std::min<Clock::duration>(now - std::exchange(LastRound, now), LongestRound);

    HalfOpen.Clear();
    Everyone.Clear();
    Placed.clear();
    HeldInAll = 0;
    HeldOutgoing = 0;
    std::vector<PeerId> stalled, going;
    for (PeerId id = 0; id < PeerId(Watches.size()); ++id) {
        ENetPeer& peer = Host.peers[id];
        Watch& watch = Watches[id];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED && !watch.Known) {
            watch = {};
            continue;
        }
        const std::uint32_t host = ntohl(peer.address.host);
        const bool heard = std::exchange(watch.LastHeard, peer.lastReceiveTime) != peer.lastReceiveTime;
        const bool returned = heard && IsUnheard(watch);
        watch.Silence = heard ? Clock::duration() : watch.Silence + elapsed;
        // Acknowledgements of what was never sent free nothing, and so do not count as reading; nor do a few real
        // ones that free too little too slowly.
        if (FreesEnough(id)) {
            watch.Freed = Outgoing.Freed(id);
            watch.Unread = {};
        } else if (Outgoing.HoldsReliable(id)) {
            // While it acknowledges what the library is given as it is given, its time without reading stands still;
            // else it is at least how long the oldest of that has gone unacknowledged.
            if (!KeepsUp(id))
                watch.Unread = std::max(watch.Unread + elapsed, Unacknowledged(id).value_or(Clock::duration()));
        } else {
            watch.Freed = Outgoing.Freed(id);
            watch.Unread = {};
        }
        // Not for strangers, whose answers would only multiply a flood.
        if (watch.Known && returned) {
            watch.Returning = HastenFirst(peer);
        } else if (watch.Known && watch.Returning && !StillHolds(peer, *watch.Returning)) {
            HastenRetries(peer);
            watch.Returning.reset();
        } else if (watch.Known && IsUnheard(watch)) {
            // A caller's connect is all it has to say, and no ping can go before it: it is its own probe.
            if (peer.state == ENET_PEER_STATE_CONNECTING)
                HastenRetries(peer);
            else
                Probe(peer, !Cookies);
        }
        const bool halfOpen = !watch.Known && IsHalfOpen(peer);
        // A handshake is timed from its start: what the caller sends meanwhile, even acknowledgements of messages
        // that were never sent, may make it seem alive without bringing it any nearer its end.
        if (halfOpen)
            watch.Unfinished = std::exchange(watch.Caller, peer.connectID) == peer.connectID
                                   ? watch.Unfinished + elapsed
                                   : Clock::duration();
        const Clock::duration patience = watch.Patience + NoticeGrace(peer);
        const bool patient =
            halfOpen ? watch.Unfinished <= HalfOpenPatience : watch.Silence <= patience && watch.Unread <= patience;
        // One who holds more than its share yet keeps reading stays: its senders are refused instead (`HasRoom`).
        const std::size_t account = Account(id);
        if (patient && !(account > ShareBytes && !Pausing(id))) {
            Everyone.Count(host);
            const Address from = FromNative(peer.address);
            Placed.push_back({from.Host, from.Port, peer.connectID, id});
            if (halfOpen)
                HalfOpen.Count({from, peer.connectID, now - watch.Unfinished, id});
            HeldInAll += account;
            HeldOutgoing += Outgoing.Held(id);
            if (Stalled(id) && account > 0)
                stalled.push_back(id);
            continue;
        }
        going.push_back(id);
    }
    std::ranges::sort(Placed);
    HalfOpen.Counted(now);
    LetGoOfTheStalled(stalled, going);
    LetGo(going, listener);
}

void Transport::Place(const Connection& connection) {
    Placed.insert(std::ranges::lower_bound(Placed, connection), connection);
}

bool Transport::IsPlaced(const Connection& connection) {
    const auto at = std::ranges::lower_bound(Placed, connection);
    if (at == Placed.end() || *at != connection)
        return false;
    if (!at->Peer)
        return true;
    // Still there, also once it has ended but the library has yet to tell of it, when the library throws a copy away
    // itself.
    const ENetPeer& peer = Host.peers[*at->Peer];
    if (peer.state != ENET_PEER_STATE_DISCONNECTED && peer.connectID == connection.Id &&
        FromNative(peer.address).Host == connection.Host && peer.address.port == connection.Port)
        return true;
    Placed.erase(at);
    return false;
}

void Transport::Located(const Connection& connection, PeerId peer) {
    if (const auto at = std::ranges::lower_bound(Placed, connection); at != Placed.end() && *at == connection)
        at->Peer = peer;
}

void Transport::LetGoOfTheStalled(std::vector<PeerId>& stalled, std::vector<PeerId>& going) {
    // One who pauses, holds no more than its share and holds mostly what others sent it never goes for the total,
    // whoever sent it: the /24s beyond their parts are refused instead (`HasRoom`), so that what they hold cannot grow,
    // and neither a crowd that fills the total nor one who fills the reader beyond its /24's part can make the reader
    // answer for them. The others go for it, and what they hold is theirs, not their senders', to answer for: until the
    // next round lets them go, nobody is refused for it (`IsBeyondItsPartOfAll`). Whether one pauses moves on with the
    // clock, so each is weighed once.
    std::vector<PeerId> unspared;
    LettingGo = 0;
    for (const PeerId id : stalled) {
        const std::size_t account = Account(id);
        if (Pausing(id) && account <= ShareBytes && Answerable(id, 0, id) != id)
            continue;
        unspared.push_back(id);
        LettingGo += account;
    }
    if (HeldInAll <= TotalBytes)
        return;
    // Those who hold mostly what /24s beyond their parts caused go first, and then those who hold most: a peer in a
    // short outage holds a few kilobytes.
    std::vector<std::tuple<bool, std::size_t, PeerId>> order;
    for (const PeerId id : unspared) {
        const std::size_t account = Account(id);
        const std::size_t beyond =
            Outgoing.HeldFrom(id, [this](std::uint64_t network) { return IsBeyondItsPartOfAll(network, 0); });
        order.emplace_back(2 * beyond < account, ~account, id);
    }
    std::ranges::sort(order);
    for (const auto& [within, most, id] : order) {
        if (HeldInAll <= TotalBytes)
            return;
        HeldInAll -= Account(id);
        LettingGo -= Account(id);
        going.push_back(id);
    }
}

bool Transport::IsBeyondItsPartOfAll(std::uint64_t network, std::size_t cost) const {
    // Counted as it stands, since a message may come at any time between rounds.
    const std::size_t held = Outgoing.HeldInAll() + Ahead.BytesInAll() + cost;
    // /24s that come one after another while the total is passed each bring a part of their own, but however many
    // they are, and whoever is about to go, nothing is added beyond twice the total.
    if (held > 2 * TotalBytes)
        return true;
    // What those whom the total lets go hold is theirs to answer for first.
    if (held - std::min(held, LettingGo) <= TotalBytes)
        return false;
    const std::size_t networks = Outgoing.Networks() + (Outgoing.HeldByNetwork(network) == 0);
    return Outgoing.HeldByNetwork(network) + cost > TotalBytes / networks;
}

void Transport::LetGoOfTheDoomed(PeerListener& listener) {
    std::vector<PeerId> stalled, filled;
    for (const PeerId id : std::exchange(Doomed, {}))
        if (Watches[id].Doomed)
            (Watches[id].DoomedFor == DisconnectCause::Timeout ? stalled : filled).push_back(id);
    LetGo(stalled, listener, DisconnectCause::Timeout);
    LetGo(filled, listener, DisconnectCause::TooManyMessages);
}

void Transport::LetGo(const std::vector<PeerId>& ids, PeerListener& listener, DisconnectCause cause) {
    if (ids.empty())
        return;
    // As the library hangs up at once, but with one send for all.
    for (const PeerId id : ids) {
        ENetPeer& peer = Host.peers[id];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE ||
            peer.state == ENET_PEER_STATE_DISCONNECTING)
            continue;
        enet_peer_reset_queues(&peer);
        ENetProtocol farewell{};
        farewell.header.command = int(ENET_PROTOCOL_COMMAND_DISCONNECT) | int(ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED);
        farewell.header.channelID = 0xFF;
        farewell.disconnect.data = htonl(enet_uint32(cause));
        enet_peer_queue_outgoing_command(&peer, &farewell, nullptr, 0, 0);
    }
    Flush();
    for (const PeerId id : ids) {
        enet_peer_reset(&Host.peers[id]);
        if (std::exchange(Watches[id], {}).Known)
            listener.OnDisconnect(id, cause);
    }
}

void Transport::Flush() {
    const Walk walk(*this);
    enet_host_flush(&Host);
}

Transport::Walk::Walk(Transport& transport) : Over(transport), All(transport.Host.peerCount) {
    ENetHost& host = Over.Host;
    // It gives a new connection the first free place, so only a service's worth of them can come beyond the last.
    std::size_t last = std::min<std::size_t>(All, Over.PlacesInUse + DatagramsInOneService);
    while (last > 0 && host.peers[last - 1].state == ENET_PEER_STATE_DISCONNECTED)
        --last;
    Over.PlacesInUse = last;
    host.peerCount = std::min<std::size_t>(All, last + DatagramsInOneService);
}

Transport::Walk::~Walk() {
    Over.Host.peerCount = All;
    // What it filled in the walk.
    while (Over.PlacesInUse < All && Over.Host.peers[Over.PlacesInUse].state != ENET_PEER_STATE_DISCONNECTED)
        ++Over.PlacesInUse;
}

void Transport::Send(PeerId peer, ByteView message, Delivery delivery, PeerId cause) {
    // A caller has one peer, the listener, and holds whatever it says for it.
    if (!Cookies)
        return Outgoing.Send(peer, message, delivery, cause);
    Watch& watch = Watches[peer];
    if (cause != peer)
        Met(watch, NetworkOf(ntohl(Host.peers[cause].address.host)), Clock::now());
    const std::size_t cost = Outbox::Cost(message.size());
    // One who does not answer is sent nothing but probes, and a position would be stale by the time it answers.
    if (watch.Doomed ||
        (delivery == Delivery::Droppable && (Account(peer) + cost > ShareBytes || (watch.Known && IsUnheard(watch)) ||
                                             IsBeyondItsPartOfAll(Outgoing.NetworkOfCause(cause), cost))))
        return;
    if (cause != peer && Account(peer) + cost > ShareBytes) {
        const PeerId answers = Answering(peer, cost, cause);
        if (answers == peer) {
            Doom(peer,
                 Answerable(peer, cost, cause) == peer ? DisconnectCause::TooManyMessages : DisconnectCause::Timeout);
            return;
        }
        // `HasRoom` has refused the cause if it was the one.
        if (answers != cause && answers != Gone)
            Doom(answers, DisconnectCause::TooManyMessages);
    }
    Outgoing.Send(peer, message, delivery, cause);
}

PeerId Transport::Answering(PeerId peer, std::size_t cost, PeerId cause) const {
    const PeerId most = Answerable(peer, cost, cause);
    if (most == peer || !Pausing(peer))
        return peer;
    // While it pauses, its senders are weighed by /24, and what those who have gone left stays their /24's. Each /24
    // may always hold one message of the longest for it, and send at its fair part of the rest of its share in a
    // pause (below). So all together may not send it more than its share in a pause: neither a crowd of connections
    // or of /24s, nor one who comes late and sends at once, nor a few who each pace themselves just within what one
    // alone might send, fits within the allowance of one who has sent at an honest rate all along, and an honest
    // sender keeps its part however many others hold a little.
    struct Sender {
        std::uint32_t Network = 0;
        PeerId Who = Gone;
        std::size_t Held = 0;
        Clock::time_point Since;
    };
    std::vector<Sender> senders;
    std::size_t gone = 0;
    bool counted = false;
    Outgoing.ForEachCause(
        peer, [&](std::optional<PeerId> who, std::uint32_t from, std::size_t held, Clock::time_point since) {
            // One who is going is gone already. What those who have gone left stays their /24's, which answers for it
            // by those of it who are here.
            const bool here = who && !Watches[*who].Doomed;
            const std::size_t more = who == cause ? cost : 0;
            if (!here)
                gone += held + more;
            if (who != peer)
                senders.push_back(
                    {.Network = NetworkOf(from), .Who = here ? *who : Gone, .Held = held + more, .Since = since});
            counted |= who == cause;
        });
    const Clock::time_point now = Clock::now();
    if (!counted && cause != peer) {
        const bool here = Host.peers[cause].state == ENET_PEER_STATE_CONNECTED && !Watches[cause].Doomed;
        if (!here)
            gone += cost;
        senders.push_back({.Network = NetworkOf(ntohl(Host.peers[cause].address.host)),
                           .Who = here ? cause : Gone,
                           .Held = cost,
                           .Since = now});
    }
    struct Network {
        std::span<const Sender> Senders;
        std::size_t Held = 0;
        std::size_t Present = 0; ///< What those of it who are here hold.
        Clock::time_point Since;
    };
    std::vector<Network> networks;
    const auto group = [&] {
        std::ranges::sort(senders, {}, &Sender::Network);
        networks.clear();
        for (std::size_t first = 0, last = 0; first < senders.size(); first = last) {
            Network network{.Since = now};
            for (last = first; last < senders.size() && senders[last].Network == senders[first].Network; ++last) {
                network.Held += senders[last].Held;
                network.Present += senders[last].Who != Gone ? senders[last].Held : 0;
                network.Since = std::min(network.Since, senders[last].Since);
            }
            network.Senders = std::span(senders).subspan(first, last - first);
            networks.push_back(network);
        }
    };
    group();
    // As many /24s as one message of the longest fits in half the share, those who first sent it anything, whether any
    // of them is here still or not, count as their own, each while it has sent it anything within a pause; all later
    // /24s count as one, so that a crowd from ever more of them, staying or going, has no more than a room of honest
    // players would, and a few who pass through as it pauses cannot push those who have been sending all along into it.
    constexpr std::uint32_t Crowd = ~std::uint32_t(0);
    const std::uint32_t causes = NetworkOf(ntohl(Host.peers[cause].address.host));
    bool crowded = false;
    for (Sender& sender : senders)
        if (!IsFirst(Watches[peer], sender.Network, sender.Network == causes, now)) {
            sender.Network = Crowd;
            crowded = true;
        }
    if (crowded)
        group();
    // A /24 of which nobody is here cannot answer, and what it left is the gone's.
    std::erase_if(networks, [](const Network& network) {
        return std::ranges::none_of(network.Senders, [](const Sender& sender) { return sender.Who != Gone; });
    });
    // Where the /24s that are here hold no more than the share together, with what those of them who have gone left,
    // it is what the /24s that have gone altogether left that filled the peer: that waits within twice the share, and
    // whatever those who are here send it is taken.
    const bool withinTwice = Account(peer) + cost <= 2 * ShareBytes;
    std::size_t theirs = 0;
    for (const Network& network : networks)
        theirs += network.Held;
    if (withinTwice && theirs <= ShareBytes)
        return Gone;
    // What the gone left is not what those of their /24 who are here send, so it is weighed apart: it waits within
    // twice the share, unless one of the /24 who is here is beyond its own allowance.
    // Each /24 may send at its fair part of a share in a pause: what those within one message hold is theirs, and of
    // the rest of the share, those who send slower than an equal part of what is left keep all they send, and the
    // others divide what remains. It is timed from when each began to hold anything for the peer, or from the oldest
    // message held for the peer if that is later, so one who has always had something in flight on a long line earned
    // nothing while the peer read. So all together may not send more than the share in a pause, and a /24 keeps its
    // part however many others hold a little.
    const double floor = double(Outbox::Cost(MaxMessageBytes));
    const Clock::time_point paused = Outgoing.HeldSince(peer).value_or(now);
    const auto age = [&](Clock::time_point since) {
        return std::chrono::duration<double>(now - std::max(since, paused)).count();
    };
    const double shareRate = double(ShareBytes) / std::chrono::duration<double>(HoldingPause).count();
    // The fair part, of what those here hold, or with what those who have gone left too.
    const auto fairPart = [&](bool withGone) {
        const auto weighed = [&](const Network& network) { return double(withGone ? network.Held : network.Present); };
        double left = shareRate;
        std::vector<double> rates;
        for (const Network& network : networks)
            if (weighed(network) <= floor)
                left -= weighed(network) / std::chrono::duration<double>(HoldingPause).count();
            else
                rates.push_back(weighed(network) / age(network.Since));
        std::ranges::sort(rates);
        // Where those here hold no more than the share together, what the gone left filled it, and each may send what
        // one alone may.
        std::size_t here = 0;
        for (const Network& network : networks)
            here += network.Present;
        if (!withGone && here <= ShareBytes)
            return shareRate;
        for (std::size_t next = 0; next < rates.size(); ++next)
            if (const double equal = left / double(rates.size() - next); rates[next] > equal)
                return equal;
            else
                left -= rates[next];
        // Where all who send more than one message are within their parts, what is left may go to any one of them.
        return std::max(rates.empty() ? 0.0 : rates.back(), left);
    };
    // Beyond twice the share, what those who have gone left divides the share with what those here send, for the /24s
    // they are of: however many come and go, those /24s together may not have sent it more than the share in a pause.
    // A /24 of which nobody has gone keeps its part of what those here send.
    const double fairHere = fairPart(false), fairAll = withinTwice ? fairHere : fairPart(true);
    const auto allowed = [&](const Network& network, Clock::time_point since) {
        return (network.Held > network.Present ? fairAll : fairHere) * age(since);
    };
    // The /24 most beyond its allowance, and who of it answers: the one of it beyond its own allowance who holds most,
    // or else the one who sent fastest for it.
    struct Beyond {
        double By = 0;
        std::size_t Held = 0;
        PeerId Answers = Gone;
        bool Cause = false;    ///< The message's sender is of it, and beyond its own allowance or the one who answers.
        bool HasCause = false; ///< The message's sender is of it.
    };
    std::optional<Beyond> over;
    std::size_t goneHere = 0; ///< What those who have gone left of /24s that are here.
    for (const Network& network : networks) {
        const bool crowd = network.Senders.front().Network == Crowd;
        PeerId fastest = Gone, largest = Gone;
        double fastestPace = -1;
        std::size_t largestHeld = 0;
        bool causeBeyond = false, hasCause = false;
        for (const Sender& sender : network.Senders) {
            if (sender.Who == Gone) {
                goneHere += sender.Held;
                continue;
            }
            const double allowance = allowed(network, sender.Since);
            const double pace =
                allowance > 0 ? double(sender.Held) / allowance : std::numeric_limits<double>::infinity();
            if (pace > fastestPace)
                std::tie(fastest, fastestPace) = std::pair(sender.Who, pace);
            if (pace > 1 && sender.Held > largestHeld)
                std::tie(largest, largestHeld) = std::pair(sender.Who, sender.Held);
            causeBeyond |= sender.Who == cause && pace > 1;
            hasCause |= sender.Who == cause;
        }
        const double allowance = std::max(floor, allowed(network, network.Since));
        const double by = double(network.Held) - allowance;
        // Those here answer for what those of their /24 who have gone left only by one who is beyond its own allowance.
        const bool presentBeyond = double(network.Present) > allowance;
        // Within twice the share, what they left is the gone's and waits: it does not put their /24 ahead of one whose
        // senders here are further beyond.
        const double rank = withinTwice ? std::min(by, double(network.Present) - allowance) : by;
        if (by > 0 && (largest != Gone || presentBeyond) && (!over || rank > over->By)) {
            const PeerId answers = largest != Gone ? largest : fastest;
            // One of the crowd, who may be an honest sender who has been quiet, is refused only as the one it picks.
            over = Beyond{.By = rank,
                          .Held = network.Held,
                          .Answers = answers,
                          .Cause = (causeBeyond && !crowd) || answers == cause,
                          .HasCause = hasCause};
        }
    }
    // The /24 beyond answers for what its sender would add if that sender too is beyond its own allowance or is the one
    // it would pick, whatever those who have gone left: the message is refused. Else the one it picks is let go, and
    // the message is taken. What the gone left is nobody's to answer for while the peer pauses, within twice its share,
    // unless a /24 that is here and beyond its allowance holds more. Beyond twice its share, one of the /24 most beyond
    // is refused, and any other's message costs it one of its own.
    if (over && (over->Cause || (!withinTwice && over->HasCause)))
        return cause;
    if (over && (over->Held >= gone - goneHere || !withinTwice))
        return over->Answers;
    return gone > 0 || !withinTwice ? Gone : peer;
}

void Transport::Met(Watch& watch, std::uint32_t network, Clock::time_point now) {
    const auto met = std::span(watch.Firsts).first(watch.FirstsMet);
    if (const auto known = std::ranges::find(met, network, &Watch::First::Network); known != met.end()) {
        known->Last = now;
    } else if (watch.FirstsMet < watch.Firsts.size()) {
        watch.Firsts[watch.FirstsMet++] = {network, now};
    } else if (Watch::First& stalest = *std::ranges::min_element(met, {}, &Watch::First::Last);
               now - stalest.Last >= HoldingPause) {
        stalest = {network, now};
    }
}

bool Transport::IsFirst(const Watch& watch, std::uint32_t network, bool sends, Clock::time_point now) {
    const auto met = std::span(watch.Firsts).first(watch.FirstsMet);
    if (std::ranges::find(met, network, &Watch::First::Network) != met.end())
        return true;
    return sends && (watch.FirstsMet < watch.Firsts.size() ||
                     now - std::ranges::min(met, {}, &Watch::First::Last).Last >= HoldingPause);
}

void Transport::Doom(PeerId peer, DisconnectCause cause) {
    Watch& watch = Watches[peer];
    if (std::exchange(watch.Doomed, true))
        return;
    watch.DoomedFor = cause;
    Doomed.push_back(peer);
}

Transport::Clock::duration Transport::Waited(PeerId peer) const {
    const std::optional<Clock::time_point> since = Outgoing.HeldSince(peer);
    return since ? Clock::now() - *since : Clock::duration();
}

bool Transport::Pausing(PeerId peer) const {
    return Waited(peer) < std::min<Clock::duration>(Watches[peer].Patience, HoldingPause);
}

void Transport::Disconnect(PeerId peer, DisconnectCause cause) {
    Watches[peer] = {.Patience = FarewellPatience};
    enet_peer_disconnect(&Host.peers[peer], enet_uint32(cause));
}

void Transport::SetPatience(PeerId peer, std::chrono::milliseconds patience) {
    Watches[peer].Patience = patience;
}

bool Transport::FreesEnough(PeerId peer) const {
    const Watch& watch = Watches[peer];
    const std::uint64_t freed = Outgoing.Freed(peer) - watch.Freed;
    if (freed == 0)
        return false;
    const Clock::duration took = std::max<Clock::duration>(watch.Unread + (Clock::now() - LastRound), RoundInterval);
    // Whatever is held once the peer has freed it all is to be freed within the patience at the same rate.
    return double(freed) * std::chrono::duration<double>(watch.Patience).count() >=
           double(Outgoing.Held(peer)) * std::chrono::duration<double>(took).count();
}

std::optional<Transport::Clock::duration> Transport::Unacknowledged(PeerId peer) const {
    const std::optional<Clock::time_point> handed = Outgoing.HandedSince(peer);
    return handed ? std::optional(Clock::now() - *handed) : std::nullopt;
}

bool Transport::KeepsUp(PeerId peer) const {
    const std::optional<Clock::duration> waited = Unacknowledged(peer);
    return waited && *waited < StallAfter;
}

bool Transport::Stalled(PeerId peer) const {
    return Watches[peer].Unread >= StallAfter && !FreesEnough(peer) && !KeepsUp(peer);
}

PeerId Transport::Answerable(PeerId peer, std::size_t cost, PeerId cause) const {
    const Outbox::Most most = Outgoing.MostHeldBy(peer, cause, cost);
    const std::size_t own = Outgoing.HeldFor(peer, peer) + (cause == peer ? cost : 0) + Ahead.Held(peer);
    return own >= most.Held ? peer : most.Who.value_or(Gone);
}

bool Transport::HasRoom(PeerId peer, std::size_t bytes, PeerId cause) const {
    const std::size_t cost = Outbox::Cost(bytes);
    if (!Cookies)
        return true;
    // While all together hold more than the total, a /24 that holds more than its part of it is refused, whoever it
    // sends to: a crowd of /24s that fills the total answers for it, not a reader who holds what others sent it.
    if (IsBeyondItsPartOfAll(Outgoing.NetworkOfCause(cause), cost))
        return false;
    if (Account(peer) + cost <= ShareBytes)
        return true;
    // What a peer asked for itself is its own to answer for, unless others sent it more of what it holds: a reader who
    // hears its own call as it reads again, after a pause in which others filled it, is not filling itself.
    if (cause == peer)
        return Answerable(peer, cost, peer) != peer;
    // A cause that answers for it is refused; the peer or another who answers goes (`Send`).
    return Answering(peer, cost, cause) != cause;
}

} // namespace Wire
