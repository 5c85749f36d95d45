#pragma once

#include "platform/multiplayer/wire/Cookies.h"
#include "platform/multiplayer/wire/Handshake.h"
#include "platform/multiplayer/wire/Headcount.h"
#include "platform/multiplayer/wire/Outbox.h"
#include "platform/multiplayer/wire/Waiting.h"

#include <memory>
#include <unordered_map>

struct _ENetHost;

namespace Wire {

/// The address of a host name or of a dotted number. A name may take seconds.
std::optional<Address> Resolve(const std::string& host, int port);
/// The address of a dotted number, at once.
std::optional<Address> ParseAddress(const std::string& host, int port);
std::string HostText(Address address);

/// One UDP socket and its connections, with checksums, resending and keep-alive. It lives in real time.
class Transport final : public Peers {
public:
    static constexpr int MaxPeers = 4095;
    static constexpr int MaxMessageBytes = 4096;
    static constexpr std::chrono::seconds HalfOpenPatience{3};
    /// Places for those who have shown a cookie but not finished the handshake: a quarter of all places, a few from
    /// one address and somewhat more from one network, so that the rest stay free for those who finish.
    static constexpr int StrangersPerAddress = 4;
    static constexpr int StrangersPerNetwork = 16;

    /// For calling out, from any of the machine's addresses unless `from` names one. Empty when there is no socket to
    /// be had.
    static std::unique_ptr<Transport> Open(int peers = 1, std::optional<std::uint32_t> from = std::nullopt);
    /// For being called; port 0 takes any free one. Empty when the address is in use. A caller gets a place only once
    /// it has echoed a cookie, and no address but 127.0.0.1 gets more than `peersPerAddress` places, nor any /24 more
    /// than `peersPerNetwork`, finished or not. Unfinished handshakes are kept few and brief (`StrangersPerAddress`,
    /// `HalfOpenPatience`). Nothing reaches the library but admitted connects and datagrams of its connections.
    static std::unique_ptr<Transport> Listen(Address address, int peers, int peersPerAddress, int peersPerNetwork);

    Transport(const Transport&) = delete;
    /// Sends what is waiting and hangs up on everyone.
    ~Transport() override;

    Address LocalAddress() const;
    /// There must be a free place.
    PeerId Connect(Address address, int version = Version);
    /// Sends what is waiting and hands over what has arrived, waiting up to `wait` for the first of it.
    void Poll(PeerListener& listener, std::chrono::milliseconds wait = {});
    /// Sends what is waiting now, rather than at the next poll.
    void Flush();
    /// What the peers have not acknowledged, as it costs in memory. A peer that holds too much is dropped.
    std::size_t HeldBytes() const { return Outgoing.HeldBytes(); }
    /// What the peers have sent that waits for an earlier message, as it costs in memory.
    std::size_t WaitingBytes() const { return Ahead.BytesInAll(); }

    void Send(PeerId peer, ByteView message, Delivery delivery) override;
    void Disconnect(PeerId peer, DisconnectCause cause) override;
    void SetPatience(PeerId peer, std::chrono::milliseconds patience) override;
    /// Also false for one who holds only a little more than its share while all peers together hold too much.
    bool HasRoom(PeerId peer) const override;

private:
    /// Reads what the library holds, for the tools that check it against the bounds.
    friend class Holdings;
    using Clock = std::chrono::steady_clock;

    struct Watch {
        bool Known = false; ///< The listener is owed word of its end.
        std::uint32_t LastHeard = 0;
        Clock::duration Silence{}; ///< Since the peer last acknowledged anything.
        bool Arrived = false;      ///< Something came from the peer since the last round.
        Clock::duration Quiet{};   ///< Since anything at all last came from the peer.
        Clock::duration Patience = std::chrono::seconds(10);
        std::uint32_t Caller = 0;     ///< The connect id of the handshake that is being timed.
        Clock::duration Unfinished{}; ///< Since that handshake began.
        /// The number of the first message it held when it answered after a silence, until it acknowledges that too.
        std::optional<std::uint16_t> Returning;
    };

    /// A peer unheard for this long has lost its way to us for a while, or stopped reading.
    static constexpr std::chrono::seconds StallAfter{1};

    static bool IsStalled(const Watch& watch) { return watch.Silence >= StallAfter; }

    Transport(_ENetHost& host, Headcount::Limits everyone, bool listening);

    /// Deals with the datagram that has just arrived if it belongs to the handshake, and drops it if it is neither an
    /// admitted connect nor one of a connection's; false to leave it to the library.
    bool Screen();
    /// Whether a datagram came intact, from where it should, for the connection in that place.
    bool Holds(std::uint16_t index, ByteView datagram) const;
    /// Whether an address must wait before it begins another handshake.
    bool Lapsed(std::uint32_t host);
    void Answer(const Bytes& datagram);
    void TakeRetry(const Handshake::Retry& retry);
    void Welcome(PeerId peer);
    void DropSilent(PeerListener& listener);
    /// While all peers together hold too much, of those who have stopped reading.
    void LetGoOfTheStalled(std::vector<PeerId>& stalled, PeerListener& listener);
    void LetGo(PeerId id, PeerListener& listener);

    _ENetHost& Host;
    std::optional<CookieJar> Cookies; ///< Only when listening.
    Headcount HalfOpen;
    Headcount Everyone;
    std::unordered_map<std::uint32_t, Clock::time_point> LapsedUntil;
    Waiting Ahead;
    std::vector<Watch> Watches;
    Clock::time_point LastRound = Clock::now();
    Outbox Outgoing;
    std::size_t HeldInAll = 0; ///< As of the last round.
};

} // namespace Wire
