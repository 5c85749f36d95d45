#pragma once

#include "platform/multiplayer/wire/Cookies.h"
#include "platform/multiplayer/wire/Handshake.h"
#include "platform/multiplayer/wire/Headcount.h"
#include "platform/multiplayer/wire/Outbox.h"
#include "platform/multiplayer/wire/Pace.h"
#include "platform/multiplayer/wire/Strangers.h"
#include "platform/multiplayer/wire/Waiting.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

struct _ENetHost;

namespace Wire {

/// The address of a host name or of a dotted number. A name may take seconds.
std::optional<Address> Resolve(const std::string& host, int port);
/// The address of a dotted number, at once.
std::optional<Address> ParseAddress(const std::string& host, int port);
std::string HostText(Address address);

/// One UDP socket and its connections, with checksums, resending and keep-alive. It lives in real time.
///
/// A listener keeps one account for each peer: all that it holds on the peer's behalf, that is what is queued for it,
/// in flight to it, and what it sent that waits for an earlier message, whatever the peer's state. No account holds
/// more than its share, and all together no more than `TotalBytes`. A peer reads only when its acknowledgements free
/// what is held for it fast enough to free all of it within its patience (`FreesEnough`), and its time without reading
/// does not run on while they free what the library is given for it as fast as it is given (`KeepsUp`). What is held
/// for a peer is counted by its cause: the sender of a message, or the peer itself for its own echoes, the answers to
/// what it asked and what it sent that waits. When a peer cannot take more, it answers for it if most of it is its own;
/// else, while it pauses (`Pausing`), its senders count as the `FirstNetworks` /24s that first sent it anything (`Met`)
/// and one crowd of all later ones, with what those who have gone left. Each may always hold one message of the longest
/// for it, and send at its fair part of the rest of the share for each `HoldingPause` (all of it while those here hold
/// no more than the share; beyond twice the share, a /24 of which anyone has gone has its part reckoned with what they
/// left), timed from when it began to hold anything for the peer or from the oldest message held for the peer if that
/// is later; while the /24s that are here hold no more than the share together, with what those of them who have gone
/// left, all they send is taken within twice the share. The one most beyond that (within twice the share, by what those
/// of it here hold) answers, by the one of it here who holds most beyond its own allowance, or else who sent fastest
/// for it: refused if it caused the message (`HasRoom`), let go if it is another (`Send`). What those who have gone
/// left waits, within twice the share, unless a /24 that is here and beyond its allowance holds more; beyond twice, the
/// /24 most beyond is refused, and anyone else's message costs it one of its own; else the peer answers, since it holds
/// more than its share and nobody sent it faster than its part (`Answering`). What a peer causes as it goes is the
/// gone's. So a burst costs the burster, not one who paused, however long it has had something in flight; a crowd of
/// connections counts as the /24s it comes from, and a crowd of /24s as one, whether they stay or go; a few /24s who
/// each send just within what one alone might are beyond their parts together; an honest sender keeps its part however
/// many hold a little; and neither they nor a peer who never reads, or reads a little now and then, can make an honest
/// sender answer for them. While all together hold more than `TotalBytes`, less what those who go for it hold (below),
/// each /24 of those who caused what is held may hold in all an equal part of it, and one of a /24 beyond its part is
/// refused, whoever it sends to, as is anyone once all hold twice the total (`IsBeyondItsPartOfAll`): so a crowd that
/// fills the total answers for it, not the one it holds for. One that does
/// not read goes once that has lasted its patience, and sooner only while it holds more than its share once it no
/// longer pauses, or, having not read for `StallAfter` while all together hold more than the total, if it holds more
/// than its share, or mostly its own, or no longer pauses: those who hold mostly what /24s beyond their parts caused
/// first, and the largest first. One who pauses within its share and holds mostly what others sent it never goes for
/// the total, whoever sent it: those beyond their parts cannot add to it, and it answers for nobody's crowd. A
/// listener's core takes of each peer's messages at most its fair part while it is busy (`Pace`).
class Transport final : public Peers {
public:
    static constexpr int MaxPeers = 4095;
    /// What one peer's account may hold, as it costs in memory. Ten seconds of a match take a few kilobytes.
    static constexpr std::size_t ShareBytes = 64 * 1024;
    /// What all accounts together may hold. Beyond it each /24 may hold what falls to it of the total, and nobody may
    /// add to what all hold beyond twice it.
    static constexpr std::size_t TotalBytes = 32 << 20;
    /// What any account may always have waiting for an earlier message, whatever the others hold. Half the total is set
    /// aside for it, and what waits beyond it comes out of the other half.
    static constexpr std::size_t GuaranteedBytes = TotalBytes / 2 / MaxPeers;
    /// A peer that holds a reliable message and has freed none for this long has stopped reading, for now.
    static constexpr std::chrono::seconds StallAfter{1};
    /// A peer for whom a message has waited this long, or its patience if that is shorter, answers for all it holds:
    /// until then it pauses, and whoever sends it most of what it cannot take answers for that.
    static constexpr std::chrono::seconds HoldingPause{10};
    static constexpr int MaxMessageBytes = 4096;
    /// The /24s of a pausing peer's senders that count as their own, besides the crowd of all later ones: as many as
    /// one message of the longest fits in half a share, as an honest room of eight has.
    static constexpr std::size_t FirstNetworks = ShareBytes / 2 / Outbox::Cost(MaxMessageBytes);
    static constexpr std::chrono::seconds HalfOpenPatience{3};
    /// What an honest handshake may take over a slow line that loses a datagram or two. A stranger's place that is
    /// younger is spared while an older one can give way.
    static constexpr std::chrono::seconds HandshakeTime{1};
    /// Places for those who have shown a cookie but not finished the handshake: a quarter of all places, a few from
    /// one address and somewhat more from one network, so that the rest stay free for those who finish. Where they are
    /// taken, a caller may take the place of one whose address, network or port has asked more (`Strangers`).
    static constexpr int StrangersPerAddress = 4;
    static constexpr int StrangersPerNetwork = 16;

    /// For calling out, from any of the machine's addresses unless `from` names one. Empty when there is no socket to
    /// be had.
    static std::unique_ptr<Transport> Open(int peers = 1, std::optional<std::uint32_t> from = std::nullopt);
    /// For being called; port 0 takes any free one. Empty when the address is in use. A caller gets a place only once
    /// it has echoed a cookie, and no address but 127.0.0.1 gets more than `peersPerAddress` places, nor any /24 more
    /// than `peersPerNetwork`, finished or not. Unfinished handshakes are kept few and brief (`StrangersPerAddress`,
    /// `HalfOpenPatience`). Nothing reaches the library but admitted connects and datagrams of its connections.
    /// `handshakeTime` is for tests of how strangers give way, which would otherwise depend on how fast they run.
    static std::unique_ptr<Transport> Listen(Address address, int peers, int peersPerAddress, int peersPerNetwork,
                                             std::chrono::milliseconds handshakeTime = HandshakeTime);

    Transport(const Transport&) = delete;
    /// Sends what is waiting and hangs up on everyone.
    ~Transport() override;

    Address LocalAddress() const;
    /// There must be a free place.
    PeerId Connect(Address address, int version = Version);
    /// Sends what is waiting and hands over what has arrived, waiting up to `wait` for the first of it. A listener that
    /// may wait also gathers what keeps coming for half a millisecond after its last poll.
    void Poll(PeerListener& listener, std::chrono::milliseconds wait = {});
    /// Sends what is waiting now, rather than at the next poll.
    void Flush();
    /// What the peers have not acknowledged, as it costs in memory.
    std::size_t HeldBytes() const { return Outgoing.HeldBytes(); }
    /// What the peers have sent that waits for an earlier message, as it costs in memory.
    std::size_t WaitingBytes() const { return Ahead.BytesInAll(); }
    /// All that is held on the peer's behalf.
    std::size_t Account(PeerId peer) const { return Outgoing.Held(peer) + Ahead.Held(std::size_t(peer)); }

    void Send(PeerId peer, ByteView message, Delivery delivery, PeerId cause) override;
    /// For a caller, whose one peer causes all it holds.
    void Send(PeerId peer, ByteView message, Delivery delivery) { Send(peer, message, delivery, peer); }
    void Disconnect(PeerId peer, DisconnectCause cause) override;
    void SetPatience(PeerId peer, std::chrono::milliseconds patience) override;
    bool HasRoom(PeerId peer, std::size_t bytes, PeerId cause) const override;

private:
    /// Reads what the library holds, for the tools that check it against the bounds.
    friend class Holdings;
    using Clock = std::chrono::steady_clock;

    struct Watch {
        bool Known = false; ///< The listener is owed word of its end.
        std::uint32_t LastHeard = 0;
        Clock::duration Silence{}; ///< Since the peer last acknowledged anything, even what was never sent.
        std::uint64_t Freed = 0;   ///< What its acknowledgements have freed, as of the last time it read.
        Clock::duration Unread{};  ///< Since then, while it holds a reliable message.
        bool Doomed = false;       ///< It could not take what was sent to it, and did not read: it goes.
        DisconnectCause DoomedFor = DisconnectCause::Timeout; ///< Or for what it filled itself with.
        Clock::duration Patience = std::chrono::seconds(10);
        std::uint32_t Caller = 0;     ///< The connect id of the handshake that is being timed.
        Clock::duration Unfinished{}; ///< Since that handshake began.
        /// The number of the first message it held when it answered after a silence, until it acknowledges that too.
        std::optional<std::uint16_t> Returning;
        /// The /24s that first sent it anything in this connection, each with when it last did (`Met`).
        struct First {
            std::uint32_t Network = 0;
            Clock::time_point Last;
        };
        std::array<First, FirstNetworks> Firsts{};
        std::size_t FirstsMet = 0;
    };
    /// Notes that a sender of the /24 sends the peer something: one of its first /24s, while it has a place, or one
    /// that takes the place of a first /24 that has sent it nothing for `HoldingPause`.
    static void Met(Watch& watch, std::uint32_t network, Clock::time_point now);
    /// Whether the /24 is among the peer's first, or, for the one that sends now, would take a place as it sends.
    static bool IsFirst(const Watch& watch, std::uint32_t network, bool sends, Clock::time_point now);

    /// A peer that has acknowledged nothing for this long has lost its way to us for a while, or stopped reading. It is
    /// sent nothing but probes: a caller's at least every retry ceiling, a listener's only in answer to what it sends.
    static bool IsUnheard(const Watch& watch) { return watch.Silence >= StallAfter; }
    /// Whether what the peer's acknowledgements have freed since it last read, at the rate they freed it, would free
    /// all that is held for it within its patience: a few bytes a second, freed by one real acknowledgement among many,
    /// are not reading, while an honest reader on a slow link frees at the link's rate.
    bool FreesEnough(PeerId peer) const;
    /// Whether it acknowledges what the library is given for it within `StallAfter`, as a reader on a long line does
    /// who reads all it can be sent, the library's share a round trip: however much waits behind, it keeps up, and its
    /// time without reading does not run on while it does.
    bool KeepsUp(PeerId peer) const;
    /// How long the oldest message that the library has for the peer has gone unacknowledged, if it has any.
    std::optional<Clock::duration> Unacknowledged(PeerId peer) const;
    bool Stalled(PeerId peer) const;
    /// How long the oldest message held for the peer has waited. Freeing some of what it holds, however fast, does not
    /// end its sitting on the rest.
    Clock::duration Waited(PeerId peer) const;
    /// Whether nothing held for it has yet waited for `HoldingPause`, or its patience.
    bool Pausing(PeerId peer) const;
    /// Lets go of it after this service.
    void Doom(PeerId peer, DisconnectCause cause);
    /// Who answers for what is held for the peer beyond its share: whoever caused most of it, with `cost` more counted
    /// as `cause`'s, and the peer itself on a tie; `Gone` if that one has gone, when nobody does.
    PeerId Answerable(PeerId peer, std::size_t cost, PeerId cause) const;
    /// Who answers for what the peer cannot take: the peer itself for what it caused most of, once it no longer
    /// pauses, or where no /24 of its senders has sent it more than a share in a pause; else the one of the largest /24
    /// that has who holds most beyond its own allowance, or else sent fastest for it; `Gone` while those who have gone
    /// hold more, or the /24s that are here hold no more than its share, and the peer holds no more than twice it.
    PeerId Answering(PeerId peer, std::size_t cost, PeerId cause) const;
    static constexpr PeerId Gone = -1;

    /// Listening if it has a handshake time.
    Transport(_ENetHost& host, Headcount::Limits everyone, std::optional<std::chrono::milliseconds> listening);

    /// Deals with the datagram that has just arrived if it belongs to the handshake, and drops it if it is neither an
    /// admitted connect nor one of a connection's; false to leave it to the library.
    bool Screen();
    /// Whether the datagram that has just arrived goes on to the library, once it has dealt with what it must.
    bool Admits();
    /// Whether a datagram came intact, from where it should, for the connection in that place.
    bool Holds(std::uint16_t index, ByteView datagram) const;
    /// What more the peer may have waiting for an earlier message.
    std::size_t RoomToWait(PeerId peer) const;
    void Answer(const Bytes& datagram);
    void TakeRetry(const Handshake::Retry& retry);
    void Welcome(PeerId peer);
    /// One service of the library, which sends what waits and takes all the datagrams that have come, and then what it
    /// has to tell. The library walks every place twice in each, so it is done once for a batch of datagrams. Whether
    /// it told the listener anything.
    bool Service(PeerListener& listener);
    /// Lets go of the strangers whose places were taken since the last service.
    void LetGoOfTheDisplaced(PeerListener& listener);
    void DropSilent(PeerListener& listener);
    /// While all peers together hold too much, of those who hold more than the share and have stopped reading.
    void LetGoOfTheStalled(std::vector<PeerId>& stalled, std::vector<PeerId>& going);
    /// Whether, with `cost` more, all together hold more than `TotalBytes`, less what the stalled who go for it hold
    /// (`LettingGo`), and the /24 `network` more than its part of it, the total divided among the /24s that caused
    /// anything held (`Outbox::NetworkOfCause`), or all together, counting everyone, more than twice the total.
    bool IsBeyondItsPartOfAll(std::uint64_t network, std::size_t cost) const;
    void LetGoOfTheDoomed(PeerListener& listener);
    /// Hangs up on them all at once: the library walks every place to send a farewell, so once for them all.
    void LetGo(const std::vector<PeerId>& ids, PeerListener& listener,
               DisconnectCause cause = DisconnectCause::Timeout);

    /// While it lasts, the library walks only the places in use and as many more as one service may fill: it walks all
    /// its places in every service and flush, and gives a new connection the first that is free, so those in use come
    /// first.
    class Walk {
    public:
        explicit Walk(Transport& transport);
        Walk(const Walk&) = delete;
        ~Walk();

    private:
        Transport& Over;
        std::size_t All;
    };

    _ENetHost& Host;
    /// Beyond the last of them every place is free, as of the last walk.
    std::size_t PlacesInUse = 0;
    std::optional<CookieJar> Cookies; ///< Only when listening.
    Strangers HalfOpen;
    Headcount Everyone;
    /// The connections that hold a place, as the connects that asked for them: a connect sent again is the library's to
    /// throw away, and must take no second place. In order, counted again every round.
    struct Connection {
        std::uint32_t Host = 0;
        int Port = 0;
        std::uint32_t Id = 0;
        /// Where it is held, once a round or the end of its handshake has told.
        std::optional<PeerId> Peer;

        auto operator<=>(const Connection& other) const {
            return std::tie(Host, Port, Id) <=> std::tie(other.Host, other.Port, other.Id);
        }
        bool operator==(const Connection& other) const { return (*this <=> other) == 0; }
    };
    std::vector<Connection> Placed;
    void Place(const Connection& connection);
    /// Whether the connect is a copy of one whose connection still holds its place. A caller that hangs up and calls
    /// again from the same port and number shows the same cookie: where its last connection is known to have ended,
    /// the connect is a new call at once. Else each of its echoes would be turned away as a copy until the next round
    /// counts the places anew, and all who called again during a round would be let in together as the next began.
    bool IsPlaced(const Connection& connection);
    /// Notes where a connection that has finished its handshake is held.
    void Located(const Connection& connection, PeerId peer);
    std::vector<Strangers::Stranger> Displaced;
    Waiting Ahead;
    /// What of each peer's messages the listener's core may take.
    Pace Core;
    std::vector<Watch> Watches;
    Clock::time_point LastRound = Clock::now();
    Clock::time_point LastService;
    bool Behind = false; ///< The last service left datagrams unread.
    Outbox Outgoing;
    std::size_t HeldInAll = 0;    ///< As of the last round.
    std::size_t HeldOutgoing = 0; ///< Of it, what is held for the peers to read.
    /// Of it, what is held for the stalled who go for the total once all hold more, as the last round left them.
    std::size_t LettingGo = 0;
    std::vector<PeerId> Doomed;
    /// The unheard peers whose datagrams were answered with a probe in this service.
    std::vector<PeerId> Answered;
};

} // namespace Wire
